#include "transfer/logica/FilasTransferencia.h"

const QString FilaEnvio::PENDIENTE = QStringLiteral("E");
const QString FilaEnvio::PRIMERA_LLEGADA = QStringLiteral("K");
const QString FilaEnvio::SEGUNDA_LLEGADA = QStringLiteral("R");
const QString FilaRecepcion::LLEGADA = QStringLiteral("X");

QString FilaEnvio::columna(int i) const
{
    switch (i) {
    case TEXTO:
        return texto;
    case ESTADO:
        return Estado;
    case ICONO:
        return Icono;
    case RUTAPRE:
        return RutaPre;
    case RUTAVAL:
        return RutaVal;
    default:
        return {};
    }
}

QString FilaRecepcion::columna(int i) const
{
    switch (i) {
    case TEXTO:
        return texto;
    case ESTADOPREV:
        return EstadoPrev;
    case ESTADOVAL:
        return EstadoVal;
    case HORAENVIO:
        return HoraEnvio;
    case RUTAPREV:
        return RutaPrev;
    case RUTAVAL:
        return RutaVal;
    case ARCHIVOPREV:
        return ArchivoPrev;
    case ARCHIVOVAL:
        return ArchivoVal;
    case RUTADEST:
        return RutaDest;
    case ICONO:
        return Icono;
    default:
        return {};
    }
}
