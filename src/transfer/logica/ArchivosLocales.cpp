#include "transfer/logica/ArchivosLocales.h"

#include "platform/archivos/ArchivoAparte.h"
#include "shell/logica/Ayudas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace
{
QString nativo(const QString& ruta)
{
    return QDir::toNativeSeparators(ruta);
}

// A folder that is not there (a share not mounted, a folder moved away) is the platform's 68, so that
// the user can put it back and try again; a missing file in a folder that is there stays 53.
Fallo carpetaDisponible(const QFileInfo& archivo)
{
    if (archivo.filePath().isEmpty())
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE, QStringLiteral("No hay ninguna carpeta configurada.")};
    if (!archivo.absoluteDir().exists())
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                     QStringLiteral("No se encuentra la ruta o directorio '%1'").arg(nativo(archivo.absolutePath()))};
    return std::nullopt;
}

bool vuelca(QFile& entrada, ArchivoAparte& salida)
{
    constexpr qint64 BLOQUE = 256 * 1024;
    while (!entrada.atEnd()) {
        const QByteArray bytes = entrada.read(BLOQUE);
        if (bytes.isEmpty() || !salida.escribe(bytes))
            return false;
    }
    return entrada.error() == QFile::NoError;
}
} // namespace

bool mismoArchivo(const QString& a, const QString& b)
{
    // One file on the disk, however it is reached: compared by the system, not by resolving paths.
    std::error_code error;
    return !a.isEmpty() && !b.isEmpty() &&
           std::filesystem::equivalent(a.toStdU16String(), b.toStdU16String(), error) && !error;
}

Fallo ArchivosLocales::copia(const QString& origen, const QString& destino, Copia para)
{
    const QFileInfo fuente(origen);
    if (Fallo f = carpetaDisponible(fuente))
        return f;
    if (origen.isEmpty() || !fuente.isFile())
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO, QStringLiteral("No se encontró el archivo '%1'").arg(nativo(origen))};
    const QFileInfo meta(destino);
    if (Fallo f = carpetaDisponible(meta))
        return f;
    const ArchivoAparte::Disco disco =
        para == Copia::Guardada ? ArchivoAparte::Disco::Asegurado : ArchivoAparte::Disco::SinEsperar;
    if (mismoArchivo(origen, destino)) {
        if (disco == ArchivoAparte::Disco::Asegurado && !aseguraEnDisco(destino))
            return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo escribir el archivo '%1'").arg(nativo(destino))};
        return std::nullopt;
    }

    if (disco == ArchivoAparte::Disco::Asegurado && mueveAsegurado(origen, destino))
        return std::nullopt;

    // Written beside the destination under a passing name of its own and renamed once whole, so a
    // failure never leaves half a file under the real name; the copy keeps the source's permissions.
    QFile entrada(origen);
    ArchivoAparte salida(destino);
    const auto sinCopia = [&](const QString& razon) {
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo copiar el archivo '%1': %2").arg(nativo(origen), razon)};
    };
    if (!entrada.open(QIODevice::ReadOnly))
        return sinCopia(entrada.errorString());
    if (!salida.abre())
        return sinCopia(salida.error());
    if (!vuelca(entrada, salida)) {
        if (salida.discoLleno())
            return errorDiscoLleno(destino);
        return sinCopia(entrada.error() != QFile::NoError ? entrada.errorString() : salida.error());
    }
    if (Fallo f = Borra_Archivo(destino))
        return f;
    if (!salida.ponEnSuSitio(disco, fuente.permissions())) {
        if (salida.discoLleno())
            return errorDiscoLleno(destino);
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo escribir el archivo '%1'").arg(nativo(destino))};
    }
    return std::nullopt;
}

Fallo ArchivosLocales::borra(const QString& ruta)
{
    if (Fallo f = carpetaDisponible(QFileInfo(ruta)))
        return f;
    return Borra_Archivo(ruta);
}

std::optional<qint64> ArchivosLocales::longitud(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}
