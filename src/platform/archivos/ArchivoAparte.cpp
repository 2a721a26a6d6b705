/*
 * Writes a file under a temporary name beside its destination and renames it once complete, so the
 * destination is never seen half written. The order is abre, the writing, then ponEnSuSitio;
 * without that last success the destructor deletes the temporary file. The two free functions at
 * the end give existing files the same disk flush and rename.
 */
#include "platform/archivos/ArchivoAparte.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace
{
constexpr int INTENTOS = 16;

bool aDisco(int descriptor)
{
#ifdef Q_OS_WIN
    return _commit(descriptor) == 0;
#else
    return ::fsync(descriptor) == 0;
#endif
}

bool sincroniza(QFile& archivo)
{
    // Qt's buffer must reach the system first, or the disk flush would miss the last bytes.
    return archivo.flush() && aDisco(archivo.handle());
}

// The file takes the destination's name, replacing what is there, in one step.
std::error_code renombra(const QString& origen, const QString& destino)
{
    std::error_code error;
    std::filesystem::rename(origen.toStdU16String(), destino.toStdU16String(), error);
    return error;
}
} // namespace

ArchivoAparte::ArchivoAparte(QString destino) : m_destino(std::move(destino)) {}

ArchivoAparte::~ArchivoAparte()
{
    // After the rename, or when abre failed and cleared the name, there is nothing to delete.
    if (m_puesto || m_archivo.fileName().isEmpty())
        return;
    m_archivo.close();
    m_archivo.remove();
}

bool ArchivoAparte::abre()
{
    // The temporary file shares the destination's folder, as a one-step rename needs both on the
    // same filesystem.
    const QFileInfo destino(m_destino);
    // Hidden, so that no file list shows it while it is written.
    const QString base = destino.absolutePath() + QStringLiteral("/.") + destino.fileName() + QLatin1Char('.');
    for (int i = 0; i < INTENTOS; ++i) {
        const QString nombre =
            base + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".zvtmp");
        m_archivo.setFileName(nombre);
        // NewOnly: the system creates the file for this call alone, or fails.
        if (m_archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        // Only a name already taken is worth another try; other failures would repeat.
        if (!QFileInfo::exists(nombre))
            break;
    }
    m_error = m_archivo.errorString();
    m_archivo.setFileName(QString());
    return false;
}

bool ArchivoAparte::ponEnSuSitio(Disco disco, std::optional<QFileDevice::Permissions> permisos)
{
    const bool escrito = disco == Disco::Asegurado ? sincroniza(m_archivo) : m_archivo.flush();
    if (!escrito) {
        m_error = m_archivo.errorString();
        return false;
    }
    m_archivo.close();
    // Done before the rename, so the destination does not appear with other permissions even
    // briefly.
    if (permisos && !m_archivo.setPermissions(*permisos)) {
        m_error = m_archivo.errorString();
        return false;
    }
    if (const std::error_code error = renombra(m_archivo.fileName(), m_destino)) {
        m_error = QString::fromStdString(error.message());
        return false;
    }
    m_puesto = true;
    return true;
}

bool aseguraEnDisco(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) && aDisco(archivo.handle());
}

bool mueveAsegurado(const QString& origen, const QString& destino)
{
    // An empty error code means success, hence the negation. If the flush fails, nothing is
    // renamed.
    return aseguraEnDisco(origen) && !renombra(origen, destino);
}
