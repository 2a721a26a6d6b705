// Sends 200 files of 100 KB to the loopback test server and polls their 400 answers in one tick, and
// has /usr/bin/python3's ftplib make the same transfers in one session against the same server in the
// same run, each answer written into its folder and synced once as the program stores it. Reports
// the files sent and the answers filed per second by each (the fastest of five runs each), their ratios,
// and the FTP logins of the tick.

#include "PreValConServidor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace
{
constexpr int ARCHIVOS = 200;
constexpr int TAMANO = 100 * 1024;

QString nombre(int i)
{
    return QStringLiteral("M1234%1.351").arg(i, 3, 10, QLatin1Char('0'));
}

// The peer's own seconds for the transfers, from its connect to its quit; nothing when it fails.
std::optional<double> parFtplib(const PreValConServidor& p, const QString& modo, const QString& carpeta,
                                const QStringList& nombres)
{
    QProcess par;
    QStringList argumentos{QStringLiteral(ZV_DIR_BENCH "/par_ftplib.py"), QStringLiteral("127.0.0.1"),
                           QString::number(p.servidor.puerto()), QStringLiteral("ag1234"), QStringLiteral("demo"), modo,
                           carpeta};
    par.start(QStringLiteral(ZV_PYTHON3), argumentos + nombres);
    if (!par.waitForFinished(120000) || par.exitStatus() != QProcess::NormalExit || par.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", par.readAllStandardError().constData());
        return std::nullopt;
    }
    bool numero = false;
    const double segundos = par.readAllStandardOutput().trimmed().toDouble(&numero);
    return numero ? std::optional(segundos) : std::nullopt;
}

void EnvioYSondeo(benchmark::State& state)
{
    // The fastest run of each side: a stall of the shared machine then hits neither's figure.
    double segundosEnvio = 1e9;
    double segundosTick = 1e9;
    double segundosParEnvio = 1e9;
    double segundosParTick = 1e9;
    double accesosTick = 0;
    for (auto _ : state) {
        PreValConServidor p;
        if (!p.iniciado) {
            state.SkipWithError("el servidor de prueba no arrancó");
            return;
        }
        const QByteArray contenido(TAMANO, 'A');
        QStringList enviados;
        QStringList respuestas;
        for (int i = 1; i <= ARCHIVOS; ++i) {
            p.agrega(nombre(i), contenido);
            enviados.append(p.carpetaEnvio(nombre(i)) + QLatin1Char('/') + nombre(i));
        }

        QElapsedTimer reloj;
        reloj.start();
        p.envio.enviar();
        const double envio = reloj.nsecsElapsed() / 1e9;
        if (p.listas.recepcion().cuenta() != ARCHIVOS) {
            state.SkipWithError("el envío no registró todos los archivos");
            return;
        }

        for (int i = 1; i <= ARCHIVOS; ++i) {
            const QString cola = nombre(i).mid(1);
            respuestas << QStringLiteral("/ag1234/k") + cola << QStringLiteral("/ag1234/M") + cola.left(8) + QStringLiteral("err");
        }
        for (const QString& r : std::as_const(respuestas))
            p.respuesta(r, "respuesta\r\n");
        const int antes = p.accesos();
        reloj.restart();
        p.sondeo.tmrPreVal_Timer();
        const double tick = reloj.nsecsElapsed() / 1e9;
        if (!p.listas.recepcion().vacia()) {
            state.SkipWithError("el tick no recibió todas las respuestas");
            return;
        }
        accesosTick += p.accesos() - antes;

        // Into the folder where the program makes each download, now empty again: both pay the same
        // file system for a new file (ext4 skips a folder's recently deleted inodes one by one).
        const QString carpetaPar = p.estado().rutas.carpetaTrabajo();
        if (!QDir(carpetaPar).entryList(QDir::Files | QDir::Hidden).isEmpty()) {
            state.SkipWithError("el tick dejó archivos en la carpeta de trabajo");
            return;
        }
        const auto parEnvio = parFtplib(p, QStringLiteral("envia"), QStringLiteral("/valin"), enviados);
        const auto parTick = parFtplib(p, QStringLiteral("recibe"), carpetaPar, respuestas);
        if (!parEnvio || !parTick || QDir(carpetaPar).entryList(QDir::Files).size() != respuestas.size()) {
            state.SkipWithError("ftplib no hizo las mismas transferencias");
            return;
        }
        segundosEnvio = std::min(segundosEnvio, envio);
        segundosTick = std::min(segundosTick, tick);
        segundosParEnvio = std::min(segundosParEnvio, *parEnvio);
        segundosParTick = std::min(segundosParTick, *parTick);
        state.SetIterationTime(envio + tick);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["archivos_por_s"] = ARCHIVOS / segundosEnvio;
    state.counters["respuestas_por_s"] = 2 * ARCHIVOS / segundosTick;
    state.counters["ftplib_archivos_por_s"] = ARCHIVOS / segundosParEnvio;
    state.counters["ftplib_respuestas_por_s"] = 2 * ARCHIVOS / segundosParTick;
    state.counters["envio_contra_ftplib"] = segundosParEnvio / segundosEnvio;
    state.counters["tick_contra_ftplib"] = segundosParTick / segundosTick;
    state.counters["accesos_por_tick"] = accesosTick / n;
}
BENCHMARK(EnvioYSondeo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
