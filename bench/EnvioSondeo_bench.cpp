// Sends 200 files of 100 KB to the loopback test server and polls their 400 answers in one tick.
// Reports the files sent per second, the answers filed per second and the FTP logins of the tick.

#include "PreValConServidor.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace
{
constexpr int ARCHIVOS = 200;
constexpr int TAMANO = 100 * 1024;

QString nombre(int i)
{
    return QStringLiteral("M1234%1.351").arg(i, 3, 10, QLatin1Char('0'));
}

void EnvioYSondeo(benchmark::State& state)
{
    double segundosEnvio = 0;
    double segundosTick = 0;
    double accesosTick = 0;
    for (auto _ : state) {
        PreValConServidor p;
        if (!p.iniciado) {
            state.SkipWithError("el servidor de prueba no arrancó");
            return;
        }
        const QByteArray contenido(TAMANO, 'A');
        for (int i = 1; i <= ARCHIVOS; ++i)
            p.agrega(nombre(i), contenido);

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
            p.respuesta(QStringLiteral("/ag1234/k") + cola, "respuesta\r\n");
            p.respuesta(QStringLiteral("/ag1234/M") + cola.left(8) + QStringLiteral("err"), "respuesta\r\n");
        }
        const int antes = p.accesos();
        reloj.restart();
        p.sondeo.tmrPreVal_Timer();
        const double tick = reloj.nsecsElapsed() / 1e9;
        if (!p.listas.recepcion().vacia()) {
            state.SkipWithError("el tick no recibió todas las respuestas");
            return;
        }
        segundosEnvio += envio;
        segundosTick += tick;
        accesosTick += p.accesos() - antes;
        state.SetIterationTime(envio + tick);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["archivos_por_s"] = ARCHIVOS * n / segundosEnvio;
    state.counters["respuestas_por_s"] = 2 * ARCHIVOS * n / segundosTick;
    state.counters["accesos_por_tick"] = accesosTick / n;
}
BENCHMARK(EnvioYSondeo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
