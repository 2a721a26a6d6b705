/*
 * Names, writes and reads the one-line password file. contenido and lee mirror each other, flag
 * first and scrambled password after it, and neither unscrambles it.
 */
#include "transfer/logica/ArchivoClave.h"

#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"

QString ArchivoClave::carpetaRemota()
{
    return QStringLiteral("/update");
}

QString ArchivoClave::nombre(qint64 patente)
{
    // Zeros fill up to four digits: 87 gives cfps0087.rgs, while 12345 stays whole.
    return QStringLiteral("cfps%1.rgs").arg(patente, 4, 10, QLatin1Char('0'));
}

QString ArchivoClave::exigeSinArchivo()
{
    return QStringLiteral("N");
}

QByteArray ArchivoClave::contenido(const QString& exige, const QString& claveCifrada)
{
    const QString bandera = exige.size() == 1 ? exige : exigeSinArchivo();
    return CodigoWindows::codifica(bandera + claveCifrada) + QByteArray("\r\n");
}

Resultado<ArchivoClave::Contenido> ArchivoClave::lee(const QByteArray& bytes)
{
    const QList<QByteArray> lineas = separaLineas(bytes);
    if (lineas.isEmpty())
        return Error{LECTURA_TRAS_EL_FINAL, QStringLiteral("Se leyó más allá del final del archivo.")};
    const QString linea = CodigoWindows::decodifica(lineas.front());
    // An empty first line gives two empty fields, not an error.
    return Contenido{linea.left(1), linea.mid(1)};
}
