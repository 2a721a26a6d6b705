#include "transfer/logica/ArchivosLocales.h"

#include "shell/logica/Ayudas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
} // namespace

bool mismoArchivo(const QString& a, const QString& b)
{
    const QFileInfo primero(a);
    const QFileInfo segundo(b);
    return primero.exists() && segundo.exists() && primero.canonicalFilePath() == segundo.canonicalFilePath();
}

Fallo ArchivosLocales::copia(const QString& origen, const QString& destino)
{
    const QFileInfo fuente(origen);
    if (Fallo f = carpetaDisponible(fuente))
        return f;
    if (origen.isEmpty() || !fuente.isFile())
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO, QStringLiteral("No se encontró el archivo '%1'").arg(nativo(origen))};
    const QFileInfo meta(destino);
    if (Fallo f = carpetaDisponible(meta))
        return f;
    if (mismoArchivo(origen, destino))
        return std::nullopt;

    // Written beside the destination under a passing name and renamed once whole, so a failure never
    // leaves half a file under the real name.
    const QString temporal = destino + QStringLiteral(".zvtmp");
    QFile::remove(temporal);
    QFile entrada(origen);
    if (!entrada.copy(temporal)) {
        QFile::remove(temporal);
        return Error{NumeroError::PERMISO_DENEGADO,
                     QStringLiteral("No se pudo copiar el archivo '%1': %2").arg(nativo(origen), entrada.errorString())};
    }
    if (Fallo f = Borra_Archivo(destino)) {
        QFile::remove(temporal);
        return f;
    }
    if (!QFile::rename(temporal, destino)) {
        QFile::remove(temporal);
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
