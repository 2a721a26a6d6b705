/*
 * Runs a Python FTP server as a child process and gives tests access to its files and login log.
 * The constructor creates the root folder, inicia() passes the options on the command line and
 * waits for the port the script prints, and detiene() kills the process. File helpers work
 * directly on the temporary folder, so they do not need the server to be running.
 */
#include "ServidorFtp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace
{
// Limits each single wait, not the whole start.
constexpr int MILISEGUNDOS_ARRANQUE = 15000;

// Gives the word the script expects after --falla. Ninguna has no word, and inicia() leaves the
// option out for it.
QString nombreFalla(FallaServidorFtp falla)
{
    switch (falla) {
    case FallaServidorFtp::RechazaAcceso:
        return QStringLiteral("rechaza");
    case FallaServidorFtp::EstancaDescarga:
        return QStringLiteral("estanca");
    case FallaServidorFtp::CortaDescarga:
        return QStringLiteral("corta");
    case FallaServidorFtp::AbortaDescarga:
        return QStringLiteral("aborta");
    case FallaServidorFtp::Ninguna:
        break;
    }
    return {};
}
} // namespace

ServidorFtp::ServidorFtp(OpcionesServidorFtp opciones) : m_opciones(std::move(opciones))
{
    QDir().mkpath(raiz());
}

ServidorFtp::~ServidorFtp()
{
    // The process has to be gone before the members are destroyed, because m_dir deletes the
    // folder it is serving.
    detiene();
}

QString ServidorFtp::raiz() const
{
    return m_dir.filePath(QStringLiteral("raiz"));
}

QString ServidorFtp::ruta(const QString& rutaRemota) const
{
    // Outer slashes are dropped before joining, so "/update/x" and "update/x" name the same file
    // under raiz().
    return raiz() + QLatin1Char('/') + rutaRemota.section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);
}

void ServidorFtp::ponArchivo(const QString& rutaRemota, const QByteArray& contenido) const
{
    const QString destino = ruta(rutaRemota);
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << destino.toStdString();
    ASSERT_EQ(f.write(contenido), contenido.size());
}

QByteArray ServidorFtp::archivo(const QString& rutaRemota) const
{
    QFile f(ruta(rutaRemota));
    // A missing file and an empty one both read as empty bytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList ServidorFtp::accesos() const
{
    // While the log does not exist, for instance before the server has started, the list is empty.
    QFile f(m_dir.filePath(QStringLiteral("accesos.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool ServidorFtp::inicia()
{
    QStringList argumentos{QStringLiteral(ZV_DIR_PRUEBAS "/ayudas/servidor_ftp.py"),
                           raiz(),
                           QStringLiteral("--patente"),
                           m_opciones.patente,
                           QStringLiteral("--clave"),
                           m_opciones.clave,
                           QStringLiteral("--usuario-actualizacion"),
                           m_opciones.usuarioActualizacion,
                           QStringLiteral("--clave-actualizacion"),
                           m_opciones.claveActualizacion,
                           QStringLiteral("--accesos"),
                           m_dir.filePath(QStringLiteral("accesos.txt"))};
    // The option is repeated once per address; an empty list adds none.
    for (const QString& servidor : m_opciones.servidores)
        argumentos << QStringLiteral("--servidor") << servidor;
    if (m_opciones.falla != FallaServidorFtp::Ninguna)
        argumentos << QStringLiteral("--falla") << nombreFalla(m_opciones.falla);

    m_proceso.setProgram(QStringLiteral(ZV_PYTHON3));
    m_proceso.setArguments(argumentos);
    m_proceso.start();
    if (!m_proceso.waitForStarted(MILISEGUNDOS_ARRANQUE)) {
        ADD_FAILURE() << "the FTP server did not start: " << m_proceso.errorString().toStdString();
        return false;
    }
    // Output can arrive in pieces, so it keeps waiting until a whole line is there; reading sooner
    // could take "40" from "40123". The wait also fails if the process exits, and its error output
    // then explains why.
    while (!m_proceso.canReadLine()) {
        if (!m_proceso.waitForReadyRead(MILISEGUNDOS_ARRANQUE)) {
            ADD_FAILURE() << "the FTP server gave no port: " << m_proceso.readAllStandardError().toStdString();
            detiene();
            return false;
        }
    }
    bool ok = false;
    m_puerto = m_proceso.readLine().trimmed().toInt(&ok);
    // Text that is not a number leaves ok false. The process is stopped on this path too, so a
    // failed start leaves no server behind.
    if (!ok || m_puerto <= 0) {
        ADD_FAILURE() << "the FTP server gave no port";
        detiene();
        return false;
    }
    return true;
}

void ServidorFtp::detiene()
{
    // Does nothing when the process is not running, so it can be called again, as the destructor
    // does. The wait after kill() lets the process end before control returns. The login log stays
    // readable afterwards.
    if (m_proceso.state() != QProcess::NotRunning) {
        m_proceso.kill();
        m_proceso.waitForFinished(MILISEGUNDOS_ARRANQUE);
    }
}

int ServidorFtp::puertoSinServidor()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to pick a free one, and getsockname() then tells which. The socket is
    // bound but never listens, and closing it gives the port back. The result is 0 if either call
    // fails.
    direccion.sin_port = 0;
    socklen_t largo = sizeof direccion;
    int puerto = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&direccion), &largo) == 0)
        puerto = ntohs(direccion.sin_port);
    ::close(s);
    return puerto;
}
