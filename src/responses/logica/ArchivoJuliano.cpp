#include "responses/logica/ArchivoJuliano.h"

#include "platform/archivos/ListaArchivos.h"

QString ArchivoJuliano::patronDelDia(const ArchivoRespuesta& respuesta)
{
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
