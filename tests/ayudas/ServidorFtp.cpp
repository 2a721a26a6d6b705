/*
 * Runs an FTP server as a child process for a test and stops it again. inicia() first turns down
 * options that the chosen server cannot honour, then starts either the Python script, which prints
 * its port, or proftpd, which gets a configuration, user files and a port chosen here. Both serve
 * the same temporary folder, so a test can place and read files natively while a client works over
 * FTP. Both also write accesos.txt in that folder's parent, which accesos() turns into one format.
 * detiene() serves the destructor and the failed starts alike. A separate small class holds a raw
 * connection open to use up one of the server's places.
 */
#include "ServidorFtp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <crypt.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>
#include <utility>

namespace
{
// Bounds each single wait: process start, first output, proftpd listening, its log catching up,
// the end after a kill, and the greeting that ConexionOcupante reads.
constexpr int MILISEGUNDOS_ARRANQUE = 15000;
// A port from puertoSinServidor() is released before proftpd binds it, so another process can take
// it in between; each further attempt picks a new one.
constexpr int INTENTOS_PUERTO = 3;
const char* const PROFTPD = "/usr/sbin/proftpd";

// Gives the word that servidor_ftp.py takes after --falla. Ninguna gives a null string, and
// iniciaPyftpdlib() leaves the option out in that case.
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
    case FallaServidorFtp::CortaSubida:
        return QStringLiteral("corta-subida");
    case FallaServidorFtp::EstancaSubida:
        return QStringLiteral("estanca-subida");
    case FallaServidorFtp::DescargaSinFin:
        return QStringLiteral("sin-fin");
    case FallaServidorFtp::Ninguna:
        break;
    }
    return {};
}

// The process listens on 127.0.0.1 at that port; seen without connecting, which would take one of the
// server's places for a while.
bool escuchaEn(int puerto, qint64 proceso)
{
    QFile tabla(QStringLiteral("/proc/net/tcp"));
    if (!tabla.open(QIODevice::ReadOnly))
        return false;
    const QByteArray local = "0100007F:" + QByteArray::number(puerto, 16).toUpper().rightJustified(4, '0');
    QByteArray nodo;
    for (const QByteArray& linea : tabla.readAll().split('\n')) {
        const QList<QByteArray> campos = linea.simplified().split(' ');
        // After simplified(), field 1 is the local address, field 3 the state (0A is listening)
        // and field 9 the socket's inode. The size check comes first because the text's last line
        // is empty and would have no such fields.
        if (campos.size() > 9 && campos[1] == local && campos[3] == "0A")
            nodo = "socket:[" + campos[9] + ']';
    }
    if (nodo.isEmpty())
        return false;
    // Its socket, not one that someone else took on that port meanwhile.
    const QString carpeta = QStringLiteral("/proc/%1/fd").arg(proceso);
    // The entries are links to names such as "socket:[12345]" that exist in no folder; QDir lists
    // such dangling links only with the System filter.
    for (const QString& fd : QDir(carpeta).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char destino[64] = {};
        const QByteArray enlace = QFile::encodeName(carpeta + QLatin1Char('/') + fd);
        // readlink() adds no terminator. The zeroed buffer and the byte held back keep destino a
        // valid C string for the comparison.
        if (::readlink(enlace.constData(), destino, sizeof destino - 1) > 0 && nodo == destino)
            return true;
    }
    return false;
}

// Hashes a password in the crypt(3) form that proftpd's user file holds: "$6$" selects SHA-512,
// followed by 16 random salt characters. The alphabet has exactly 64 characters, so bounded(64)
// reaches each of them and never the terminator.
QByteArray cifra(const QString& clave)
{
    static const char alfabeto[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QByteArray sal = "$6$";
    for (int i = 0; i < 16; ++i)
        sal.append(alfabeto[QRandomGenerator::global()->bounded(64)]);
    // crypt_r() needs its work area zeroed before the first use. The result may point into it, so
    // it is copied into a QByteArray before datos goes.
    crypt_data datos{};
    const char* cifrada = crypt_r(clave.toUtf8().constData(), sal.constData(), &datos);
    return cifrada ? QByteArray(cifrada) : QByteArray();
}

// The permissions are narrowed while the file is still empty, so the password hashes are never in
// it under wider ones. A failed step skips those after it and gives false.
bool escribePrivado(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
           && f.write(contenido) == contenido.size();
}
} // namespace

// An unset variable or any other value gives pyftpdlib. OpcionesServidorFtp calls this for its
// default tipo, so the variable is read anew for each options object that does not set it.
TipoServidorFtp tipoServidorFtpPredeterminado()
{
    return qgetenv("ZV_SERVIDOR_FTP") == "proftpd" ? TipoServidorFtp::Proftpd : TipoServidorFtp::Pyftpdlib;
}

const char* nombreTipoServidorFtp(TipoServidorFtp tipo)
{
    return tipo == TipoServidorFtp::Proftpd ? "proftpd" : "pyftpdlib";
}

// Gives the first reason found, so options with several unsupported requests report just one. The
// Python server is taken to support everything.
std::optional<QString> ServidorFtp::noAdmite(const OpcionesServidorFtp& opciones)
{
    if (opciones.tipo != TipoServidorFtp::Proftpd)
        return std::nullopt;
    if (opciones.activoAjeno)
        return QStringLiteral("proftpd cannot connect back from another address");
    if (opciones.sinBorrado)
        return QStringLiteral("proftpd here allows every DELE");
    switch (opciones.falla) {
    case FallaServidorFtp::EstancaDescarga:
        return QStringLiteral("proftpd cannot stall a download on purpose");
    case FallaServidorFtp::CortaDescarga:
        return QStringLiteral("proftpd cannot drop a download on purpose");
    case FallaServidorFtp::AbortaDescarga:
        return QStringLiteral("proftpd cannot abort a download with 426 on purpose");
    case FallaServidorFtp::CortaSubida:
        return QStringLiteral("proftpd cannot drop an upload on purpose");
    case FallaServidorFtp::EstancaSubida:
        return QStringLiteral("proftpd cannot stall an upload on purpose");
    case FallaServidorFtp::DescargaSinFin:
        return QStringLiteral("proftpd cannot send a download without end");
    // A refused login needs no help from proftpd: iniciaProftpd() stores passwords that do not
    // match those in the options.
    case FallaServidorFtp::RechazaAcceso:
    case FallaServidorFtp::Ninguna:
        break;
    }
    return std::nullopt;
}

ServidorFtp::ServidorFtp(OpcionesServidorFtp opciones) : m_opciones(std::move(opciones))
{
    // Made here and not in inicia(), so the root already exists for a test that prepares files
    // before the server starts.
    QDir().mkpath(raiz());
}

ServidorFtp::~ServidorFtp()
{
    // QProcess's own destructor would kill only the main process; detiene() also takes proftpd's
    // sessions, and it must do so while the process id is still known.
    detiene();
}

QString ServidorFtp::raiz() const
{
    return m_dir.filePath(QStringLiteral("raiz"));
}

QString ServidorFtp::ruta(const QString& rutaRemota) const
{
    // Drops the leading slash that a server path carries: "/update/x" and "update/x" both give
    // raiz() + "/update/x".
    return raiz() + QLatin1Char('/') + rutaRemota.section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);
}

// Creates missing parent folders and replaces an existing file. The ASSERT macros return only from
// this method: the test is marked as failed, but its caller goes on unless it checks.
void ServidorFtp::ponArchivo(const QString& rutaRemota, const QByteArray& contenido) const
{
    const QString destino = ruta(rutaRemota);
    QDir().mkpath(QFileInfo(destino).absolutePath());
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << destino.toStdString();
    ASSERT_EQ(f.write(contenido), contenido.size());
}

// A missing or unreadable file and an empty one give the same empty result; a test that must tell
// them apart has to check ruta() itself.
QByteArray ServidorFtp::archivo(const QString& rutaRemota) const
{
    QFile f(ruta(rutaRemota));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList ServidorFtp::accesos() const
{
    const auto lee = [this] {
        QFile f(m_dir.filePath(QStringLiteral("accesos.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    // The Python server's lines are returned as they stand; only proftpd's need translating and
    // waiting for.
    if (m_opciones.tipo != TipoServidorFtp::Proftpd)
        return lee();

    // proftpd logs each USER and PASS with its reply code after replying: a user name taken (331) is followed
    // by the password's line.
    QDeadlineTimer plazo(MILISEGUNDOS_ARRANQUE);
    for (;;) {
        // Both counts start afresh on each pass, since lee() reads the whole log again. With only
        // "ag1234 331" logged, one name stands against no result, so it reads again; once "ag1234
        // 230" follows, the result is "ag1234 ok".
        QStringList accesos;
        int nombres = 0;
        for (const QString& linea : lee()) {
            // Cut at the last space, so that a user name with spaces in it stays whole.
            const QString usuario = linea.section(QLatin1Char(' '), 0, -2);
            const QString codigo = linea.section(QLatin1Char(' '), -1);
            if (codigo == QLatin1String("331"))
                ++nombres;
            else if (codigo == QLatin1String("230"))
                accesos << usuario + QStringLiteral(" ok");
            else if (codigo.startsWith(QLatin1Char('5')) && codigo != QLatin1String("501"))
                accesos << usuario + QStringLiteral(" rechazado");
        }
        // A refusal can come without a 331 before it, so there may be more results than names. A
        // name whose password never came would hold this loop forever; the deadline ends it and
        // returns what the log has.
        if (accesos.size() >= nombres || plazo.hasExpired())
            return accesos;
        QThread::msleep(20);
    }
}

bool ServidorFtp::inicia()
{
    // Never a server without the fault its test was written for.
    if (const std::optional<QString> motivo = noAdmite(m_opciones)) {
        ADD_FAILURE() << motivo->toStdString() << " (skip such a test with ZV_SALTA_SI_NO_ADMITE)";
        return false;
    }
    return m_opciones.tipo == TipoServidorFtp::Proftpd ? iniciaProftpd() : iniciaPyftpdlib();
}

bool ServidorFtp::iniciaPyftpdlib()
{
    // Folder and credentials are passed every time; the options after these are added only where
    // they differ from their defaults, so their absence leaves the script to its own defaults.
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
    for (const QString& servidor : m_opciones.servidores)
        argumentos << QStringLiteral("--servidor") << servidor;
    if (m_opciones.falla != FallaServidorFtp::Ninguna)
        argumentos << QStringLiteral("--falla") << nombreFalla(m_opciones.falla);
    if (m_opciones.conexionesPorDireccion > 0)
        argumentos << QStringLiteral("--conexiones") << QString::number(m_opciones.conexionesPorDireccion);
    if (m_opciones.sinPasivo)
        argumentos << QStringLiteral("--sin-pasivo");
    if (m_opciones.sinActivo)
        argumentos << QStringLiteral("--sin-activo");
    if (m_opciones.activoAjeno)
        argumentos << QStringLiteral("--activo-ajeno");
    if (m_opciones.sinBorrado)
        argumentos << QStringLiteral("--sin-borrado");

    m_proceso.setProgram(QStringLiteral(ZV_PYTHON3));
    m_proceso.setArguments(argumentos);
    m_proceso.start();
    if (!m_proceso.waitForStarted(MILISEGUNDOS_ARRANQUE)) {
        ADD_FAILURE() << "the FTP server did not start: " << m_proceso.errorString().toStdString();
        return false;
    }
    return esperaPuerto();
}

// Takes the first line of the script's standard output as its port, so "40213" and a line end give
// 40213. Anything that is not a positive number is a failure, and the process is stopped before
// returning.
bool ServidorFtp::esperaPuerto()
{
    while (!m_proceso.canReadLine()) {
        // The limit applies to each wait, not to the whole loop. It also returns false when the
        // process ends, so a script that dies at once is reported without waiting out the time.
        if (!m_proceso.waitForReadyRead(MILISEGUNDOS_ARRANQUE)) {
            ADD_FAILURE() << "the FTP server gave no port: " << m_proceso.readAllStandardError().toStdString();
            detiene();
            return false;
        }
    }
    bool ok = false;
    m_puerto = m_proceso.readLine().trimmed().toInt(&ok);
    if (!ok || m_puerto <= 0) {
        ADD_FAILURE() << "the FTP server gave no port";
        detiene();
        return false;
    }
    return true;
}

QString ServidorFtp::configuracionProftpd(int puerto) const
{
    const QString dir = m_dir.filePath(QStringLiteral("proftpd"));
    // A uid or gid without an entry in the system's tables, as can happen in a container, gives
    // null here; the name then falls back to root.
    const passwd* cuenta = ::getpwuid(::getuid());
    const group* grupo = ::getgrgid(::getgid());
    QStringList lineas{
        QStringLiteral("ServerName \"Zuvuzo pruebas\""),
        QStringLiteral("ServerType standalone"),
        QStringLiteral("Port %1").arg(puerto),
        QStringLiteral("DefaultAddress 127.0.0.1"),
        QStringLiteral("SocketBindTight on"),
        QStringLiteral("UseIPv6 off"),
        QStringLiteral("User %1").arg(QString::fromLocal8Bit(cuenta ? cuenta->pw_name : "root")),
        QStringLiteral("Group %1").arg(QString::fromLocal8Bit(grupo ? grupo->gr_name : "root")),
        // The virtual users take the uid of whoever runs the tests, root in CI.
        QStringLiteral("RootLogin on"),
        QStringLiteral("PidFile %1/proftpd.pid").arg(dir),
        QStringLiteral("ScoreboardFile %1/proftpd.scoreboard").arg(dir),
        QStringLiteral("DelayTable none"),
        QStringLiteral("WtmpLog off"),
        QStringLiteral("SystemLog %1/sistema.log").arg(dir),
        QStringLiteral("TransferLog none"),
        QStringLiteral("AuthOrder mod_auth_file.c"),
        QStringLiteral("AuthUserFile %1/passwd").arg(dir),
        QStringLiteral("AuthGroupFile %1/group").arg(dir),
        QStringLiteral("RequireValidShell off"),
        QStringLiteral("DefaultRoot %1").arg(raiz()),
        QStringLiteral("PassivePorts 49152 65534"),
        QStringLiteral("UseReverseDNS off"),
        QStringLiteral("AllowOverwrite on"),
        QStringLiteral("Umask 022"),
        // Sessions left behind by a test that died end on their own.
        QStringLiteral("TimeoutIdle 60"),
        QStringLiteral("TimeoutNoTransfer 60"),
        QStringLiteral("TimeoutStalled 60"),
        QStringLiteral("LogFormat acceso \"%U %s\""),
        QStringLiteral("ExtendedLog %1 AUTH acceso").arg(m_dir.filePath(QStringLiteral("accesos.txt"))),
        QStringLiteral("<IfModule mod_delay.c>\nDelayEngine off\n</IfModule>"),
    };
    // Zero means no limit, so the directive is left out.
    if (m_opciones.conexionesPorDireccion > 0)
        lineas << QStringLiteral("MaxConnectionsPerHost %1").arg(m_opciones.conexionesPorDireccion);
    if (m_opciones.sinPasivo)
        lineas << QStringLiteral("<Limit EPSV PASV>\nDenyAll\n</Limit>");
    if (m_opciones.sinActivo)
        lineas << QStringLiteral("<Limit EPRT PORT>\nDenyAll\n</Limit>");
    return lineas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Prepares folders, users and groups once, then tries up to INTENTOS_PUERTO ports, writing the
// configuration again for each. m_puerto is set only when the server is seen listening.
bool ServidorFtp::iniciaProftpd()
{
    const QString dir = m_dir.filePath(QStringLiteral("proftpd"));
    QDir().mkpath(dir);
    const QString broker = QStringLiteral("ag") + m_opciones.patente;
    const QStringList carpetas{QStringLiteral("update"), broker,
                               QStringLiteral("qorout"), QStringLiteral("sagarpaout"),
                               QStringLiteral("valin"),  QStringLiteral("pagin"),
                               QStringLiteral("sagin")};
    // The account folders must exist before the server starts, as the user file below names them
    // as home folders.
    for (const QString& carpeta : carpetas)
        QDir().mkpath(ruta(carpeta));

    const QStringList servidores =
        m_opciones.servidores.isEmpty() ? QStringList{QStringLiteral("127.0.0.1")} : m_opciones.servidores;
    const struct
    {
        QString usuario;
        QString clave;
        QString carpeta;
    } cuentas[] = {{broker, m_opciones.clave, broker},
                   {m_opciones.usuarioActualizacion, m_opciones.claveActualizacion, QStringLiteral("update")}};
    // Where every login is refused, the stored passwords are none that a client knows.
    const auto clave = [this](const QString& suya) {
        return m_opciones.falla == FallaServidorFtp::RechazaAcceso ? suya + QStringLiteral("-rechazada") : suya;
    };
    QByteArray usuarios;
    for (const auto& cuenta : cuentas) {
        QStringList nombres{cuenta.usuario};
        for (const QString& servidor : servidores)
            nombres << cuenta.usuario + QLatin1Char('@') + servidor;
        // The passwd layout: name, hash, uid, gid, an empty description, home and shell. The uid
        // and gid are the tests' own, so files uploaded by a client belong to the user who runs
        // them. One arg() call fills all the places at once, so a percent sign in a value is not
        // taken for a place.
        for (const QString& nombre : nombres)
            usuarios += QStringLiteral("%1:%2:%3:%4::%5:/bin/false\n")
                            .arg(nombre, QString::fromLatin1(cifra(clave(cuenta.clave))), QString::number(::getuid()),
                                 QString::number(::getgid()), ruta(cuenta.carpeta))
                            .toUtf8();
    }
    // The same lookup and fallback as in configuracionProftpd(), so that its Group directive names
    // a group that this file holds.
    const group* grupo = ::getgrgid(::getgid());
    const QByteArray grupos =
        QByteArray(grupo ? grupo->gr_name : "root") + ":x:" + QByteArray::number(::getgid()) + ":\n";
    if (!escribePrivado(dir + QStringLiteral("/passwd"), usuarios)
        || !escribePrivado(dir + QStringLiteral("/group"), grupos)) {
        ADD_FAILURE() << "cannot write proftpd's user files";
        return false;
    }

    // Its own process group, so that its sessions go with it; it dies with the tests.
    m_proceso.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    QByteArray salida; // of the last attempt
    for (int intento = 0; intento < INTENTOS_PUERTO; ++intento) {
        const int puerto = puertoSinServidor();
        const QString conf = dir + QStringLiteral("/proftpd.conf");
        if (!escribePrivado(conf, configuracionProftpd(puerto).toUtf8())) {
            ADD_FAILURE() << "cannot write proftpd's configuration";
            return false;
        }
        m_proceso.setProgram(QString::fromLatin1(PROFTPD));
        // With -n proftpd stays in the foreground, so the process id that QProcess knows is the
        // server's own. Both escuchaEn() and the group kill in detiene() depend on that.
        m_proceso.setArguments({QStringLiteral("-n"), QStringLiteral("-c"), conf});
        m_proceso.setProcessChannelMode(QProcess::MergedChannels);
        m_proceso.start();
        if (!m_proceso.waitForStarted(MILISEGUNDOS_ARRANQUE)) {
            ADD_FAILURE() << "proftpd did not start: " << m_proceso.errorString().toStdString();
            return false;
        }
        // Up once it listens.
        QDeadlineTimer plazo(MILISEGUNDOS_ARRANQUE);
        salida.clear();
        const qint64 pid = m_proceso.processId();
        // waitForReadyRead() is both the pause between checks and what lets QProcess notice that
        // the child ended, without an event loop.
        while (m_proceso.state() == QProcess::Running && !plazo.hasExpired() && !escuchaEn(puerto, pid)) {
            m_proceso.waitForReadyRead(20);
            salida += m_proceso.readAll();
        }
        // The loop also ends when the process exits or time runs out, so success is checked again
        // here.
        if (m_proceso.state() == QProcess::Running && escuchaEn(puerto, pid)) {
            m_puerto = puerto;
            return true;
        }
        // What it said before it ended.
        salida += m_proceso.readAll();
        // A server still running without its port must go before the next attempt, since QProcess
        // does not start while it runs a process.
        detiene();
    }
    ADD_FAILURE() << "proftpd did not come up: " << salida.toStdString();
    return false;
}

void ServidorFtp::detiene()
{
    // The check matters beyond saving work: without a process the id is 0, and kill() on 0 would
    // signal the tests' own process group. It also makes repeated calls harmless.
    if (m_proceso.state() != QProcess::NotRunning) {
        // A negative id signals the whole group, which the child modifier in iniciaProftpd()
        // created with the server's id: for process 4321, kill(-4321) reaches the sessions it
        // forked too.
        if (m_opciones.tipo == TipoServidorFtp::Proftpd)
            ::kill(-pid_t(m_proceso.processId()), SIGKILL);
        m_proceso.kill();
        m_proceso.waitForFinished(MILISEGUNDOS_ARRANQUE);
    }
}

// Binding to port 0 makes the kernel choose a free one, and getsockname() tells which. The socket
// never listens and is closed at once, so the port is free but not reserved. Gives 0 when either
// call fails.
int ServidorFtp::puertoSinServidor()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    direccion.sin_port = 0;
    socklen_t largo = sizeof direccion;
    int puerto = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&direccion), &largo) == 0)
        puerto = ntohs(direccion.sin_port);
    ::close(s);
    return puerto;
}

ConexionOcupante::ConexionOcupante(int puerto) : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    direccion.sin_port = htons(quint16(puerto));
    // 15000 / 1000 gives 15 seconds, so a server that accepts but never greets cannot hang the
    // test.
    timeval plazo{MILISEGUNDOS_ARRANQUE / 1000, 0};
    ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &plazo, sizeof plazo);
    char saludo[256];
    // Only a 220 greeting counts: a server that is full may accept the connection and answer 421
    // instead. The length check comes before the view, so its three characters were really
    // received.
    m_conectada = ::connect(m_socket, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion) == 0
                  && ::recv(m_socket, saludo, sizeof saludo, 0) > 3 && std::string_view(saludo, 3) == "220";
}

// Closing the socket is what gives the place back, so the object must live as long as the test
// needs the server occupied.
ConexionOcupante::~ConexionOcupante()
{
    ::close(m_socket);
}
