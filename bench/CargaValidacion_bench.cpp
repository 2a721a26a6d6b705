// Loading a Validación answer against its sent file, against one plain pass that only splits the
// same bytes into lines. The load must grow linearly with the sizes of the two files.

#include "platform/texto/LectorTexto.h"
#include "responses/logica/CargaRevision.h"
#include "responses/logica/TipoRespuesta.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int LINEAS_POR_PEDIMENTO = 1000;

QByteArray leeArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s\n", qPrintable(ruta));
        std::exit(1);
    }
    return archivo.readAll();
}

void escribeArchivo(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).path());
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size()) {
        std::fprintf(stderr, "No se puede escribir %s\n", qPrintable(ruta));
        std::exit(1);
    }
}

void ejecutaSql(const QString& rutaBd, const QString& sql)
{
    sqlite3* bd = nullptr;
    char* error = nullptr;
    if (sqlite3_open(rutaBd.toUtf8().constData(), &bd) != SQLITE_OK ||
        sqlite3_exec(bd, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "SQL: %s\n", error ? error : "no se abre la base");
        std::exit(1);
    }
    sqlite3_close(bd);
}

QByteArray pedimento(int k)
{
    return QByteArray::number(1000000 + k);
}

// A sent SAAI M3 file of `lineas` lines, pedimentos of a thousand lines each, and an answer of
// `registros` records pointing at its lines, partida records among them.
struct Archivos
{
    QTemporaryDir dir;
    QByteArray respuesta;
    QByteArray envio;
    BaseDatos bd{QStringLiteral("bench_respuestas")};
    RegistroParametros parametros;
    MapaRutas rutas{dir.path() + QStringLiteral("/C"), dir.path()};

    Archivos(int registros, int lineas)
    {
        QRandomGenerator azar(5);
        const int pedimentos = std::max(1, lineas / LINEAS_POR_PEDIMENTO);
        envio.reserve(qsizetype(lineas) * 48);
        for (int i = 0; i < lineas; ++i) {
            const int k = i / LINEAS_POR_PEDIMENTO;
            const int enPedimento = i % LINEAS_POR_PEDIMENTO;
            if (enPedimento == 0)
                envio += "500|1|1234|" + pedimento(k) + "|430|3|0|\r\n";
            else
                envio += "551|" + pedimento(k) + "|1|" + QByteArray::number(enPedimento) + "|8471.30.01|MERCANCIA GENERAL|\r\n";
        }
        respuesta += "RESULTADO DE LA VALIDACION DEL ARCHIVO M1234001.045\r\n";
        for (int r = 0; r < registros; ++r) {
            const QByteArray ped = pedimento(int(azar.bounded(pedimentos)));
            const int linea = 1 + int(azar.bounded(LINEAS_POR_PEDIMENTO));
            switch (r % 5) {
            case 0:
                respuesta += "F" + ped + "ABCD1234\r\n";
                break;
            case 1: // five-digit línea, 21 characters
                respuesta += "E" + ped + "551" + QByteArray::number(linea).rightJustified(5, '0') + "30402\r\n";
                break;
            case 2:
                respuesta += "A" + ped + "501" + QByteArray::number(linea).rightJustified(4, '0') + "50107\r\n";
                break;
            default:
                respuesta += "E" + ped + "551" + QByteArray::number(linea).rightJustified(4, '0') + "60305\r\n";
                break;
            }
        }
        const QString datos = dir.path();
        escribeArchivo(datos + QStringLiteral("/saai/recepcion/m1234001.err"), respuesta);
        escribeArchivo(datos + QStringLiteral("/saai/envio/M1234001.045"), envio);
        const QString rutaBd = datos + QStringLiteral("/Revovidaz.mdb");
        QString fila = QString::fromUtf8(leeArchivo(QStringLiteral(ZV_DIR_ESQUEMA "/parametros_demo.sql")));
        ejecutaSql(rutaBd, QString::fromUtf8(leeArchivo(QStringLiteral(ZV_DIR_ESQUEMA "/esquema.sql"))) +
                               fila.replace(QStringLiteral("@DATOS@"), datos));
        if (bd.abre(rutaBd) || parametros.carga(bd)) {
            std::fprintf(stderr, "No se cargan los parametros\n");
            std::exit(1);
        }
    }

    CargaRevision carga() const
    {
        return Carga_Revision(QStringLiteral("m1234001.err"), parametros, rutas, static_cast<int>(TipoRespuesta::Validacion));
    }

    qsizetype separa() const
    {
        return separaLineas(respuesta).size() + separaLineas(envio).size();
    }
};

template <typename F>
double minimoSegundos(int veces, F&& f)
{
    double minimo = 1e30;
    for (int i = 0; i < veces; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(f());
        minimo = std::min(minimo, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    return minimo;
}

void cargaValidacion(benchmark::State& state)
{
    const Archivos archivos(int(state.range(0)), int(state.range(1)));
    const CargaRevision prueba = archivos.carga();
    if (prueba.fallo || prueba.filas.size() != state.range(0) + 1) {
        state.SkipWithError("la carga no leyó la respuesta completa");
        return;
    }
    const double separar = minimoSegundos(5, [&] { return archivos.separa(); });
    double cargar = 1e30;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(archivos.carga());
        cargar = std::min(cargar, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    state.SetComplexityN(archivos.respuesta.size() + archivos.envio.size());
    state.SetBytesProcessed(state.iterations() * (archivos.respuesta.size() + archivos.envio.size()));
    state.counters["veces_separar"] = cargar / separar;
    state.counters["separar_ms"] = separar * 1000;
}

void separaLineasSolo(benchmark::State& state)
{
    const Archivos archivos(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(archivos.separa());
    state.SetComplexityN(archivos.respuesta.size() + archivos.envio.size());
}

// Sizes a quarter, a half, one and two times 20,000 answer records against 200,000 sent lines.
void tamanos(benchmark::internal::Benchmark* b)
{
    for (int veces : {1, 2, 4, 8})
        b->Args({5000 * veces, 50000 * veces});
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}
} // namespace

BENCHMARK(cargaValidacion)->Apply(tamanos);
BENCHMARK(separaLineasSolo)->Apply(tamanos);

BENCHMARK_MAIN();
