// Loading a Validación answer against its sent file, measured against the floor that any reader of
// the two files has: reading them from disk, splitting them at CR or CR LF and decoding them from the
// Windows code page. The load must grow linearly with the sizes of the two files, also when every
// error points into one pedimento that the sent file opens again and again. The plain-text review of
// the same answer, every error looked up in a catalogue of 50,000 rows, is measured with the
// catalogue's indexes and without them, and against the load.

#include "CatalogoGrande.h"
#include "platform/texto/CodigoWindows.h"
#include "responses/logica/CargaRevision.h"
#include "responses/logica/DespliegaRespuesta.h"
#include "responses/logica/TipoRespuesta.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
constexpr int LINEAS_POR_PEDIMENTO = 1000;
// In the one-pedimento file the pedimento opens again every ten records; only its last block is long.
constexpr int BLOQUE_CORTO = 10;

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

QString esquema(const char* archivo)
{
    return QString::fromUtf8(leeArchivo(QStringLiteral(ZV_DIR_ESQUEMA "/") + QLatin1String(archivo)));
}

QByteArray pedimento(int k)
{
    return QByteArray::number(1000000 + k);
}

enum class Forma
{
    Repartida,   // pedimentos of a thousand records each, the errors spread over them
    UnPedimento, // one pedimento opened every ten records and a last long block that every error points into
};

// A sent SAAI M3 file of `lineas` lines and an answer of `registros` records pointing at its lines,
// partida records among them, over a database with the sample catalogue and the rows that explain
// the answer's errors; or, with catalogoGrande, errors of the 400 keys of CatalogoGrande over its
// 50,000 rows, and a second connection on a copy of that database without the indexes.
struct Archivos
{
    QTemporaryDir dir;
    QByteArray respuesta;
    QByteArray envio;
    QString rutaRespuesta;
    QString rutaEnvio;
    BaseDatos bd{QStringLiteral("bench_respuestas")};
    BaseDatos bdSinIndices{QStringLiteral("bench_respuestas_sin_indices")};
    RegistroParametros parametros;
    MapaRutas rutas{dir.path() + QStringLiteral("/C"), dir.path()};

    Archivos(int registros, int lineas, Forma forma = Forma::Repartida, bool catalogoGrande = false)
    {
        QRandomGenerator azar(5);
        const bool repartida = forma == Forma::Repartida;
        const int pedimentos = repartida ? std::max(1, lineas / LINEAS_POR_PEDIMENTO) : 1;
        const int inicioLargo = repartida ? 0 : std::max(0, lineas - LINEAS_POR_PEDIMENTO);
        envio.reserve(qsizetype(lineas) * 48);
        for (int i = 0; i < lineas; ++i) {
            const int k = repartida ? i / LINEAS_POR_PEDIMENTO : 0;
            const int enBloque = repartida ? i % LINEAS_POR_PEDIMENTO
                                 : i < inicioLargo ? i % BLOQUE_CORTO
                                                   : i - inicioLargo;
            if (enBloque == 0)
                envio += "500|1|1234|" + pedimento(k) + "|430|3|0|\r\n";
            else
                envio += "551|" + pedimento(k) + "|1|" + QByteArray::number(enBloque) + "|8471.30.01|MERCANCIA GENERAL|\r\n";
        }
        respuesta += "RESULTADO DE LA VALIDACION DEL ARCHIVO M1234001.045\r\n";
        int errores = 0;
        for (int r = 0; r < registros; ++r) {
            const QByteArray ped = pedimento(int(azar.bounded(pedimentos)));
            // In the one-pedimento file past the short blocks, so that every block is passed.
            const int linea = repartida ? 1 + int(azar.bounded(LINEAS_POR_PEDIMENTO))
                                        : BLOQUE_CORTO + 1 + int(azar.bounded(LINEAS_POR_PEDIMENTO - BLOQUE_CORTO));
            if (catalogoGrande && r % 5 != 0) {
                const char* tipoRegistro = r % 5 == 2 ? "A" : "E";
                respuesta += tipoRegistro + ped + QByteArray::number(CatalogoGrande::REGISTRO) +
                             QByteArray::number(linea).rightJustified(4, '0') + CatalogoGrande::tipoCampoNumero(errores++) +
                             "\r\n";
                continue;
            }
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
        rutaRespuesta = datos + QStringLiteral("/saai/recepcion/m1234001.err");
        rutaEnvio = datos + QStringLiteral("/saai/envio/M1234001.045");
        escribeArchivo(rutaRespuesta, respuesta);
        escribeArchivo(rutaEnvio, envio);
        const QString rutaBd = datos + QStringLiteral("/Revovidaz.mdb");
        ejecutaSql(rutaBd, esquema("esquema.sql") + esquema("parametros_demo.sql").replace(QStringLiteral("@DATOS@"), datos) +
                               esquema("catalogo_muestra.sql") +
                               QStringLiteral("INSERT INTO tipo_errores (num_error, tipo_error) VALUES (5, 'REGLA'), (6, 'PARTIDA');"
                                              "INSERT INTO erroresm (numero, reg, campo, tipo_error, num_error, descripcion) VALUES"
                                              " (10, 551, 4, 3, 2, 'LA CANTIDAD NO CORRESPONDE'),"
                                              " (11, 0, 0, 5, 7, 'EL PESO NO CORRESPONDE'),"
                                              " (12, 551, 3, 6, 5, 'LA FRACCION NO EXISTE');"));
        if (catalogoGrande) {
            CatalogoGrande::llena(rutaBd);
            if (bdSinIndices.abre(CatalogoGrande::copiaSinIndices(rutaBd))) {
                std::fprintf(stderr, "No se abre la copia sin indices\n");
                std::exit(1);
            }
        }
        if (bd.abre(rutaBd) || parametros.carga(bd)) {
            std::fprintf(stderr, "No se cargan los parametros\n");
            std::exit(1);
        }
    }

    qsizetype bytes() const { return respuesta.size() + envio.size(); }

    CargaRevision carga() const
    {
        return Carga_Revision(QStringLiteral("m1234001.err"), parametros, rutas, static_cast<int>(TipoRespuesta::Validacion));
    }

    TextoRevision revision(const BaseDatos& base) const
    {
        const EntornoRevision entorno{base, rutas, {}, [] { return QDateTime(QDate(2024, 2, 14), QTime(9, 30)); }};
        return Despliega_Respuesta(QStringLiteral("Veltrano  -  Revisión"), QStringLiteral("m1234001.err"), entorno);
    }

    // What any reader of the two files must do, done tightly.
    qsizetype suelo() const
    {
        static const std::array<char16_t, 256> TABLA = [] {
            std::array<char16_t, 256> tabla{};
            for (int b = 0; b < 256; ++b)
                tabla[b] = CodigoWindows::caracter(static_cast<unsigned char>(b)).unicode();
            return tabla;
        }();
        qsizetype total = 0;
        for (const QString& ruta : {rutaRespuesta, rutaEnvio}) {
            const QByteArray bytes = leeArchivo(ruta);
            QList<QByteArrayView> lineas;
            QString texto(bytes.size(), Qt::Uninitialized);
            char16_t* salida = reinterpret_cast<char16_t*>(texto.data());
            const char* p = bytes.constData();
            const char* const fin = p + bytes.size();
            while (p < fin) {
                const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(fin - p)));
                if (!cr)
                    cr = fin;
                lineas.append(QByteArrayView(p, cr));
                for (; p < cr; ++p)
                    *salida++ = TABLA[static_cast<unsigned char>(*p)];
                p = cr + 1;
                if (p < fin && *p == '\n')
                    ++p;
            }
            texto.truncate(salida - reinterpret_cast<char16_t*>(texto.data()));
            total += lineas.size() + texto.size();
        }
        return total;
    }
};

template <typename F>
double segundos(F&& f)
{
    const auto inicio = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(f());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The load against the floor, run alternately in the same process, each at its fastest run.
void cargaContraSuelo(benchmark::State& state, Forma forma)
{
    const Archivos archivos(int(state.range(0)), int(state.range(1)), forma);
    const CargaRevision prueba = archivos.carga();
    if (prueba.fallo || prueba.filas.size() != state.range(0) + 1 || prueba.detalle.texto.isEmpty()) {
        state.SkipWithError("la carga no leyó la respuesta completa");
        return;
    }
    double suelo = 1e30;
    double cargar = 1e30;
    for (auto _ : state) {
        suelo = std::min(suelo, segundos([&] { return archivos.suelo(); }));
        cargar = std::min(cargar, segundos([&] { return archivos.carga(); }));
    }
    state.SetComplexityN(archivos.bytes());
    state.counters["veces_suelo"] = cargar / suelo;
    state.counters["suelo_ms"] = suelo * 1000;
    state.counters["carga_ms"] = cargar * 1000;
    state.counters["carga_ns_por_byte"] = cargar * 1e9 / double(archivos.bytes());
}

void cargaValidacion(benchmark::State& state)
{
    cargaContraSuelo(state, Forma::Repartida);
}

void cargaUnPedimento(benchmark::State& state)
{
    cargaContraSuelo(state, Forma::UnPedimento);
}

// The plain-text review of the answer (four records in five are errors of 400 keys, half of them
// missing from the 50,000-row catalogue), with the catalogue's indexes and without them, and the load
// of the same answer, run in turn, each at its fastest run.
void revisionValidacion(benchmark::State& state)
{
    const Archivos archivos(int(state.range(0)), int(state.range(1)), Forma::Repartida, true);
    const TextoRevision prueba = archivos.revision(archivos.bd);
    if (prueba.fallo || !prueba.texto.contains(QStringLiteral("CATALOGO: Descripcion del error 3/")) ||
        archivos.revision(archivos.bdSinIndices).texto != prueba.texto) {
        state.SkipWithError("la revisión no explicó los errores");
        return;
    }
    double cargar = 1e30;
    double conIndices = 1e30;
    double sinIndices = 1e30;
    for (auto _ : state) {
        cargar = std::min(cargar, segundos([&] { return archivos.carga(); }));
        conIndices = std::min(conIndices, segundos([&] { return archivos.revision(archivos.bd); }));
        sinIndices = std::min(sinIndices, segundos([&] { return archivos.revision(archivos.bdSinIndices); }));
    }
    state.counters["con_indices_ms"] = conIndices * 1000;
    state.counters["sin_indices_ms"] = sinIndices * 1000;
    state.counters["sin_entre_con"] = sinIndices / conIndices;
    state.counters["veces_carga"] = conIndices / cargar;
}

// A quarter, one, four and sixteen times 20,000 answer records against ten times as many sent lines.
void tamanos(benchmark::internal::Benchmark* b)
{
    for (int veces : {1, 4, 16, 64})
        b->Args({5000 * veces, 50000 * veces});
    b->Unit(benchmark::kMillisecond)->Iterations(10);
}
} // namespace

BENCHMARK(cargaValidacion)->Apply(tamanos);
BENCHMARK(cargaUnPedimento)->Apply(tamanos);
BENCHMARK(revisionValidacion)->Args({20000, 200000})->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Freed memory stays with the process from run to run, and no block is ever mapped on its own, so
    // the floor and the load alike reuse the same memory at every size. With glibc's sliding trim and
    // mmap thresholds a whole process otherwise falls, by chance, into a mode where every large block
    // is mapped and faulted in anew, and its figures jump by half; a fixed threshold would do that to
    // every block above it.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_MAX, 0);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
