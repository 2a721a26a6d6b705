/*
 * Writes a file under a passing name in its destination's folder and renames it over the
 * destination once it is complete. The order is abre, then escribe as often as needed, then
 * ponEnSuSitio; after a failed step the object keeps the reason, and its destructor deletes the
 * passing file unless the rename took place. The free functions share the same sync, rename and
 * naming steps, and leftovers of earlier runs are cleared once for each folder.
 */
#include "platform/archivos/ArchivoAparte.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace
{
constexpr int INTENTOS = 16;
// A passing file nobody has written for this long belongs to a run that ended without it.
constexpr qint64 SEGUNDOS_RESTO = 10 * 60;
const QString SUFIJO = QStringLiteral(".zvtmp");

bool aDisco(int descriptor)
{
#ifdef Q_OS_WIN
    return _commit(descriptor) == 0;
#else
    return ::fsync(descriptor) == 0;
#endif
}

// The file takes the destination's name, replacing what is there, in one step.
std::error_code renombra(const QString& origen, const QString& destino)
{
    std::error_code error;
    // QFile::rename refuses a destination that exists; this one replaces it, and reports failure
    // in error without throwing.
    std::filesystem::rename(origen.toStdU16String(), destino.toStdU16String(), error);
    return error;
}

// ".<destination's name>.<random>.zvtmp"
bool esNombreDePaso(const QString& nombre)
{
    // Must follow the form nombreDePaso builds: ".Zuvuzo.conf.1x9k2.zvtmp" matches, "notas.zvtmp"
    // does not and is left alone.
    static const QRegularExpression patron(QStringLiteral("^\\..+\\.[0-9a-z]+\\.zvtmp$"));
    return patron.match(nombre).hasMatch();
}

void borraRestos(const QString& carpeta)
{
#ifndef Q_OS_WIN
    const QDir dir(carpeta);
    // On the same scale as st_mtime: a file last written 599 seconds ago stays, as another process
    // may still be at it; at 600 it goes.
    const qint64 ahora = QDateTime::currentSecsSinceEpoch();
    const QStringList nombres = dir.entryList({QLatin1Char('*') + SUFIJO}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nombre : nombres) {
        if (!esNombreDePaso(nombre))
            continue;
        const QByteArray ruta = QFile::encodeName(dir.filePath(nombre));
        struct stat info;
        // Only a plain file of this user's, untouched for a while; unlink takes the name, never a target.
        if (::lstat(ruta.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            ahora - qint64(info.st_mtime) < SEGUNDOS_RESTO)
            continue;
        ::unlink(ruta.constData());
    }
#else
    Q_UNUSED(carpeta);
#endif
}
} // namespace

ArchivoAparte::ArchivoAparte(QString destino) : m_destino(std::move(destino)) {}

ArchivoAparte::~ArchivoAparte()
{
    // The name is empty when abre was not called or failed, so there is nothing of this object's
    // to remove.
    if (m_puesto || m_archivo.fileName().isEmpty())
        return;
    m_archivo.close();
    m_archivo.remove();
}

void ArchivoAparte::fallaDelSistema(int numero)
{
    m_lleno = esDiscoLleno(numero);
    m_error = QString::fromLocal8Bit(std::strerror(numero));
}

bool ArchivoAparte::abre(std::optional<QFileDevice::Permissions> permisos)
{
    const QFileInfo destino(m_destino);
    limpiaRestos(destino.absolutePath());
    for (int i = 0; i < INTENTOS; ++i) {
        const QString nombre = nombreDePaso(destino.absolutePath(), destino.fileName());
        m_archivo.setFileName(nombre);
        // NewOnly is O_CREAT|O_EXCL: the system creates the file for this call alone, or fails, and
        // never opens through a link that stands at the name.
        constexpr QIODevice::OpenMode MODO = QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered;
        if (permisos ? m_archivo.open(MODO, *permisos) : m_archivo.open(MODO))
            return true;
        // Another name helps only when this one is taken; isSymLink also catches a link whose
        // target is missing, which exists() does not see. Otherwise the folder itself is the
        // trouble, and trying again is useless.
        if (!QFileInfo::exists(nombre) && !QFileInfo(nombre).isSymLink())
            break;
    }
    m_error = m_archivo.errorString();
    // The last name tried may belong to someone else's file; without a name the destructor leaves
    // it alone.
    m_archivo.setFileName(QString());
    return false;
}

bool ArchivoAparte::escribe(const char* datos, qint64 largo)
{
#ifdef Q_OS_WIN
    if (m_archivo.write(datos, largo) == largo)
        return true;
    m_error = m_archivo.errorString();
    return false;
#else
    // Straight to the descriptor: a short write is retried, so that the system says why it stopped.
    while (largo > 0) {
        const ssize_t n = ::write(m_archivo.handle(), datos, size_t(largo));
        if (n < 0 && errno == EINTR)
            continue;
        // If 6000 of 10000 bytes go in, the next turn asks for the other 4000 and gets the
        // system's reason. A write of zero bytes sets no error number, so it counts as a full
        // disk.
        if (n <= 0) {
            fallaDelSistema(n < 0 ? errno : ENOSPC);
            return false;
        }
        datos += n;
        largo -= n;
    }
    return true;
#endif
}

bool ArchivoAparte::ponEnSuSitio(Disco disco, std::optional<QFileDevice::Permissions> permisos)
{
    if (!m_archivo.flush()) {
        m_lleno = m_archivo.error() == QFileDevice::ResourceError;
        m_error = m_archivo.errorString();
        return false;
    }
    // Needs the descriptor still open, so it comes before close(); the permissions then come
    // before the rename, so that the real name never shows the file with others.
    if (disco == Disco::Asegurado && !aDisco(m_archivo.handle())) {
        fallaDelSistema(errno);
        return false;
    }
    m_archivo.close();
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

bool esDiscoLleno(int numeroSistema)
{
    // EDQUOT, the user's quota, is not defined on every platform.
    return numeroSistema == ENOSPC || numeroSistema == EFBIG
#ifdef EDQUOT
           || numeroSistema == EDQUOT
#endif
        ;
}

Error errorDiscoLleno(const QString& ruta)
{
    return Error{NumeroError::DISCO_LLENO,
                 QStringLiteral("Disco lleno: no cabe el archivo '%1'").arg(QDir::toNativeSeparators(ruta))};
}

bool sinEspacioPara(const QString& carpeta, qint64 bytes)
{
#ifdef Q_OS_WIN
    Q_UNUSED(carpeta);
    Q_UNUSED(bytes);
    return false;
#else
    struct statvfs disco;
    // When the system cannot tell, the answer is false, and the caller reports its general error
    // instead of a full disk.
    if (::statvfs(QFile::encodeName(carpeta).constData(), &disco) != 0)
        return false;
    // With 100 free blocks of 4096 bytes, 409600 bytes fit and 409601 do not; widened before
    // multiplying, so that large disks do not overflow.
    return qint64(disco.f_bavail) * qint64(disco.f_frsize) < bytes;
#endif
}

bool aseguraEnDisco(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) && aDisco(archivo.handle());
}

bool mueveAsegurado(const QString& origen, const QString& destino)
{
    limpiaRestos(QFileInfo(destino).absolutePath());
    // The rename is tried only after the bytes are on the disk; its error code is true on failure,
    // hence the negation.
    return aseguraEnDisco(origen) && !renombra(origen, destino);
}

// The passing file shares the destination's folder, because a rename cannot cross from one file
// system to another.
QString nombreDePaso(const QString& carpeta, const QString& nombre)
{
    // Hidden, so that no file list shows it while it is written.
    return carpeta + QStringLiteral("/.") + nombre + QLatin1Char('.') +
           QString::number(QRandomGenerator::global()->generate(), 36) + SUFIJO;
}

void limpiaRestos(const QString& carpeta)
{
    static std::mutex candado;
    static std::set<QString> limpias;
    // One key for each folder, however it is written: "datos" and "./datos/" count as the same.
    const QString clave = QDir::cleanPath(QDir(carpeta).absolutePath());
    {
        const std::lock_guard<std::mutex> bloqueo(candado);
        // The folder is marked under the lock but cleaned outside it, so other threads do not wait
        // for the deletions.
        if (!limpias.insert(clave).second)
            return;
    }
    borraRestos(clave);
}
