/*
 * Starts the reader program as a child process with resource limits, feeds its standard output to
 * a LectorFlujoEdicion, and then judges how the child ended. The flow object checks the records
 * and calls the receiver while the child is still running, so rows arrive before the outcome is
 * known. Hijo owns the process and stops it on every way out. The calling thread is blocked until
 * the reading ends.
 */
#include "catalogue/logica/LectorAccessAislado.h"

#include "catalogue/logica/LectorAccessFlujo.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZV_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the address sanitizer with a macro and Clang through __has_feature. The test is
// nested because a preprocessor without __has_feature could not parse it in the same condition.
#define ZV_CON_ASAN 1
#endif
#endif

namespace
{
const QString NOMBRE_LECTOR = QStringLiteral("zuvuzo-lector-edicion");

void limita(int recurso, rlim_t blando, rlim_t duro)
{
    const rlimit limite{blando, duro};
    setrlimit(recurso, &limite);
}

// Runs in the child between fork and exec: only calls that are safe there.
void aplicaLimites(rlim_t memoria, rlim_t segundos)
{
#ifndef ZV_CON_ASAN
    // The address sanitizer reserves far more address space than it uses.
    limita(RLIMIT_AS, memoria, memoria);
#else
    (void)memoria;
#endif
    // With no file size allowed, writing to a regular file raises SIGXFSZ, which porSalida
    // reports. Pipes are not counted, so standard output still works.
    limita(RLIMIT_FSIZE, 0, 0);
    limita(RLIMIT_CORE, 0, 0);
    // SIGXCPU at the soft limit, SIGKILL a second later.
    limita(RLIMIT_CPU, segundos, segundos + 1);
    // The kernel kills the child if the thread that started it ends, so no reader is left running
    // alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// One child for one reading. The path and the limits are held by reference and must outlive it.
class Hijo
{
public:
    Hijo(const QString& ruta, const LectorAccessAislado::Limites& limites) : m_ruta(ruta), m_limites(limites) {}
    ~Hijo() { detiene(); }

    Fallo lee(ReceptorEdicion& receptor);

private:
    Error rechazo(const QString& porque) const { return EdicionCatalogo::ilegible(m_ruta, porque); }
    Error porSalida();
    // Waits without a limit after the kill, so the process has ended before its QProcess is
    // destroyed.
    void detiene()
    {
        if (m_proceso.state() != QProcess::NotRunning) {
            m_proceso.kill();
            m_proceso.waitForFinished(-1);
        }
    }

    const QString& m_ruta;
    const LectorAccessAislado::Limites& m_limites;
    QProcess m_proceso;
};

// After a crash the exit code is taken as the signal number: a reader ended by SIGSEGV is reported
// with 11. Running out of memory arrives instead as a normal exit with a status of its own.
Error Hijo::porSalida()
{
    if (m_proceso.exitStatus() == QProcess::CrashExit) {
        const int senal = m_proceso.exitCode();
        if (senal == SIGXFSZ)
            return rechazo(QStringLiteral("su lector intentó escribir un archivo"));
        if (senal == SIGXCPU)
            return rechazo(QStringLiteral("su lector no terminó en %1 segundos").arg(m_limites.segundosEnTotal));
        return rechazo(QStringLiteral("su lector se detuvo por un fallo (señal %1)").arg(senal));
    }
    if (m_proceso.exitCode() == LectorAccessFlujo::SALIDA_SIN_MEMORIA)
        return rechazo(QStringLiteral("su lector necesitó más memoria de la permitida (%1 MiB)")
                           .arg(m_limites.bytesMemoria >> 20));
    return rechazo(QStringLiteral("su lector terminó con el código %1").arg(m_proceso.exitCode()));
}

Fallo Hijo::lee(ReceptorEdicion& receptor)
{
    const QString programa =
        m_limites.programa.isEmpty() ? LectorAccessAislado::programaLector() : m_limites.programa;
    m_proceso.setProgram(programa);
    // An absolute path begins with a slash, so a file name that starts with a dash cannot pass for
    // an option. No shell is involved, and spaces need no quoting.
    m_proceso.setArguments({QFileInfo(m_ruta).absoluteFilePath()});
    m_proceso.setStandardInputFile(QProcess::nullDevice());
    // Only standard output is read here; error text goes to this process's own error output and
    // cannot mix with the records.
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto memoria = rlim_t(m_limites.bytesMemoria);
    const auto segundos = rlim_t(m_limites.segundosEnTotal);
    // The limits are captured as plain numbers, so the code run in the child touches no Qt object.
    m_proceso.setChildProcessModifier([memoria, segundos] { aplicaLimites(memoria, segundos); });
    m_proceso.start(QIODevice::ReadOnly);
    if (!m_proceso.waitForStarted(-1))
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("No se pudo iniciar el lector de ediciones %1 (%2): no se leyó la edición %3.")
                         .arg(QDir::toNativeSeparators(programa), m_proceso.errorString(),
                              QFileInfo(m_ruta).fileName())};

    LectorFlujoEdicion flujo(receptor, m_ruta);
    const QDeadlineTimer total(std::chrono::seconds(m_limites.segundosEnTotal));
    for (;;) {
        // Checked on every pass: a reader that never stops writing meets it too.
        if (total.hasExpired())
            return rechazo(QStringLiteral("su lector no terminó en %1 segundos").arg(m_limites.segundosEnTotal));
        const QByteArray datos = m_proceso.readAllStandardOutput();
        if (!datos.isEmpty()) {
            if (Fallo f = flujo.agrega(datos))
                return f;
            // Output is drained before the state is looked at, so a child that has just ended does
            // not lose its last rows.
            continue;
        }
        if (m_proceso.state() == QProcess::NotRunning)
            break;
        // Waits for the shorter of the two limits. With the defaults that is 60000 ms at first,
        // but 20000 ms once 880 seconds have passed.
        const qint64 espera = std::min<qint64>(qint64(m_limites.segundosSinDatos) * 1000, total.remainingTime());
        // A false result also comes when the child ends or the total time runs out. Those cases
        // are left to the next pass, and only real silence is refused here.
        if (!m_proceso.waitForReadyRead(int(espera)) && m_proceso.state() != QProcess::NotRunning &&
            m_proceso.bytesAvailable() == 0 && !total.hasExpired())
            return rechazo(
                QStringLiteral("su lector dejó de responder durante %1 segundos").arg(m_limites.segundosSinDatos));
    }
    const QByteArray resto = m_proceso.readAllStandardOutput();
    if (!resto.isEmpty()) {
        if (Fallo f = flujo.agrega(resto))
            return f;
    }
    // The exit is judged before the data: a crash in the middle of a record is reported as a
    // crash, not as malformed output. For its own error message to be used, the reader must
    // therefore exit with 0.
    const bool normal = m_proceso.exitStatus() == QProcess::NormalExit && m_proceso.exitCode() == 0;
    if (!normal)
        return porSalida();
    if (!flujo.sinRestos())
        return flujo.invalido();
    if (flujo.errorDelLector())
        return *flujo.errorDelLector();
    if (!flujo.terminado())
        return rechazo(QStringLiteral("su lector terminó antes de entregarla completa"));
    return std::nullopt;
}
} // namespace

QString LectorAccessAislado::programaLector()
{
    // applicationDirPath needs an application object. Without one, the folder comes from the link
    // to the running executable.
    const QString carpeta = QCoreApplication::instance()
                                ? QCoreApplication::applicationDirPath()
                                : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return carpeta + QLatin1Char('/') + NOMBRE_LECTOR;
}

Fallo LectorAccessAislado::lee(const QString& ruta, ReceptorEdicion& receptor, const Limites& limites)
{
    Hijo hijo(ruta, limites);
    return hijo.lee(receptor);
}

Resultado<ContenidoEdicion> LectorAccessAislado::leeTodo(const QString& ruta, const Limites& limites)
{
    ColectorEdicion colector;
    // On failure the rows collected so far are dropped with the collector.
    if (Fallo f = lee(ruta, colector, limites))
        return *f;
    return std::move(colector.contenido);
}
