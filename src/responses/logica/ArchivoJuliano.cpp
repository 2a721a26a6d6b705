/*
 * Works out which sent file an answer belongs to, either by composing its name or by searching a
 * folder. nombreGeneral only builds text, while masReciente reads the disk: it takes the names
 * that candidatos lists with the wildcards of patronDelDia, drops those whose ending is not
 * exactly three digits, and compares modification times.
 */
#include "responses/logica/ArchivoJuliano.h"

#include "platform/archivos/ListaArchivos.h"
#include "responses/logica/Numeros.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString ArchivoJuliano::patronDelDia(const ArchivoRespuesta& respuesta)
{
    // The base keeps its dot, so m0123001.err asks for "m0123001.0*" to "m0123001.3*".
    const QString base = respuesta.sinExtension();
    return base + QStringLiteral("0*;") + base + QStringLiteral("1*;") + base + QStringLiteral("2*;") + base +
           QStringLiteral("3*");
}

QStringList ArchivoJuliano::candidatos(const QString& carpeta, const ArchivoRespuesta& respuesta)
{
    return listaArchivos(carpeta, patronDelDia(respuesta));
}

QString ArchivoJuliano::nombreGeneral(TipoRespuesta tipo, const ArchivoRespuesta& respuesta)
{
    const QChar letra = TiposRespuesta::datos(tipo).letraEnvio;
    return letra.isNull() ? QString() : letra + respuesta.resto();
}

QString ArchivoJuliano::masReciente(const QString& carpeta, const ArchivoRespuesta& respuesta)
{
    constexpr qsizetype CIFRAS_DIA = 3;
    const qsizetype largo = respuesta.sinExtension().size() + CIFRAS_DIA;
    const QDir dir(carpeta);
    QString elegido;
    QDateTime fechaElegido;
    // The list comes by name, so a later name of the same time replaces an earlier one.
    for (const QString& nombre : candidatos(carpeta, respuesta)) {
        // The wildcards also let longer names through: for m0123001.err the length must be 9 + 3 =
        // 12, so m0123001.0451 is dropped. This test also guarantees the three bytes indexed
        // below.
        if (nombre.size() != largo)
            continue;
        const QByteArray dia = nombre.right(CIFRAS_DIA).toLatin1();
        if (!Numeros::esDigito(dia[0]) || !Numeros::esDigito(dia[1]) || !Numeros::esDigito(dia[2]))
            continue;
        const QDateTime fecha = QFileInfo(dir.filePath(nombre)).lastModified();
        if (elegido.isEmpty() || fecha >= fechaElegido) {
            elegido = nombre;
            fechaElegido = fecha;
        }
    }
    return elegido;
}
