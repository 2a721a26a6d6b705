// The review window loading and showing a Validación answer of 20,000 records against a sent file
// of 200,000 lines (the rows in the result list, the numbered and coloured sent file in the detail
// box), against the loader alone. The window's own part should stay within 1.5 times the load.
// The review report of 2,000 records and a click on a result whose key the catalogue lacks, each
// over a catalogue of 50,000 erroresm rows, with the catalogue's indexes and without them.

#include "../tests/review/EntornoRevision.h"
#include "CatalogoGrande.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/SuperficieGrabada.h"
#include "platform/impresion/ImpresionTexto.h"
#include "responses/logica/CargaRevision.h"
#include "review/logica/DetalleRevision.h"
#include "review/logica/ReporteRevision.h"
#include "review/ventanas/ModeloResultados.h"
#include "review/ventanas/frmRevision.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
constexpr int REGISTROS = 20000;
constexpr int LINEAS = 200000;
constexpr int LINEAS_POR_PEDIMENTO = 1000;

QByteArray pedimento(int k)
{
    return QByteArray::number(1000000 + k);
}

// The sent file, pedimentos of a thousand lines, and an answer whose records point at its lines:
// signatures, errors and warnings in turn.
void escribeArchivos(const EntornoRevision& e)
{
    QByteArray envio;
    envio.reserve(qsizetype(LINEAS) * 48);
    for (int i = 0; i < LINEAS; ++i) {
        const QByteArray ped = pedimento(i / LINEAS_POR_PEDIMENTO);
        envio += i % LINEAS_POR_PEDIMENTO == 0
                     ? "500|1|1234|" + ped + "|430|3|0|\r\n"
                     : "551|" + ped + "|1|" + QByteArray::number(i % LINEAS_POR_PEDIMENTO) + "|8471.30.01|MERCANCIA|\r\n";
    }
    QByteArray respuesta = "RESULTADO DE LA VALIDACION DEL ARCHIVO M1234001.045\r\n";
    for (int r = 0; r < REGISTROS; ++r) {
        const QByteArray ped = pedimento(r % (LINEAS / LINEAS_POR_PEDIMENTO));
        const QByteArray linea = QByteArray::number(1 + (r * 37) % LINEAS_POR_PEDIMENTO).rightJustified(4, '0');
        respuesta += r % 3 == 0 ? "F" + ped + "ABCD1234\r\n"
                                : (r % 3 == 1 ? "E" : "A") + ped + "551" + linea + "30402\r\n";
    }
    EntornoRevision::escribe(e.carpeta(QStringLiteral("val_rec")), QStringLiteral("m1234001.err"), respuesta);
    EntornoRevision::escribe(e.carpeta(QStringLiteral("val_env")), QStringLiteral("M1234001.045"), envio);
}

template <typename F>
double segundos(F&& f)
{
    const auto inicio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void ventanaContraCarga(benchmark::State& state)
{
    EntornoRevision e;
    escribeArchivos(e);
    AvisosGrabados avisos;
    frmRevision ventana({*e.estado, avisos, [](QWidget*) { return std::make_unique<SuperficieGrabada>(); },
                         [](QWidget* v) { return std::make_unique<ImpresionTextoQt>(nullptr, nullptr, v); }, {}, {}});
    ventana.show();
    ventana.controles().cboRevision->setCurrentIndex(1);
    ventana.cboRevision_Click();
    const auto carga = [&] {
        return Carga_Revision(QStringLiteral("m1234001.err"), e.estado->rsParametros, e.estado->rutas, 1);
    };
    if (carga().filas.size() != REGISTROS + 1) {
        state.SkipWithError("la carga no leyó la respuesta completa");
        return;
    }
    double logica = 1e30;
    double ventanaTotal = 1e30;
    for (auto _ : state) {
        logica = std::min(logica, segundos([&] { benchmark::DoNotOptimize(carga()); }));
        const double total = segundos([&] {
            ventana.controles().filRevision->setCurrentRow(0);
            QApplication::processEvents();
        });
        ventanaTotal = std::min(ventanaTotal, total);
        state.SetIterationTime(total);
        ventana.controles().filRevision->clearSelection();
        ventana.controles().filRevision->setCurrentRow(-1);
        QApplication::processEvents();
    }
    if (ventana.resultados().filas().size() != REGISTROS + 1 || !avisos.avisos().isEmpty()) {
        state.SkipWithError("la ventana no mostró la respuesta");
        return;
    }
    state.counters["carga_ms"] = logica * 1000;
    state.counters["ventana_ms"] = (ventanaTotal - logica) * 1000;
    state.counters["ventana_entre_carga"] = (ventanaTotal - logica) / logica;
}
BENCHMARK(ventanaContraCarga)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The review's database with the large catalogue, and a second connection on a copy without the
// catalogue's indexes.
struct CatalogoConYSinIndices
{
    EntornoRevision e;
    BaseDatos sinIndices{QStringLiteral("bench_revision_sin_indices")};

    CatalogoConYSinIndices()
    {
        CatalogoGrande::llena(e.rutaBd());
        if (sinIndices.abre(CatalogoGrande::copiaSinIndices(e.rutaBd()))) {
            std::fprintf(stderr, "No se abre la copia sin indices\n");
            std::exit(1);
        }
    }
    const BaseDatos& conIndices() const { return e.estado->Conexion; }
};

void ponContadores(benchmark::State& state, double con, double sin)
{
    state.counters["con_indices_ms"] = con * 1000;
    state.counters["sin_indices_ms"] = sin * 1000;
    state.counters["sin_entre_con"] = sin / con;
}

// The report of an answer of 2,000 records, each an error of one of the 400 keys, printed onto a
// recorded surface: with and without the indexes in turn, each at its fastest run.
void reporteCatalogo(benchmark::State& state)
{
    constexpr int FILAS = 2000;
    CatalogoConYSinIndices c;
    QList<FilaResultado> lista;
    for (int r = 0; r < FILAS; ++r) {
        const CatalogoGrande::Clave clave = CatalogoGrande::deRespuesta(r);
        const QString ped = QString::number(1000000 + r);
        lista.append(filaRevision(QStringLiteral("ERROR"), ped, QStringLiteral("Tipo:%1").arg(clave.tipo),
                                  {QString::number(CatalogoGrande::REGISTRO), QStringLiteral("0001"),
                                   QString::number(clave.tipo), QString::number(CatalogoGrande::CAMPO).rightJustified(2, u'0'),
                                   QString::number(clave.numero).rightJustified(2, u'0')}));
    }
    const QDateTime ahora(QDate(2027, 1, 2), QTime(10, 0));
    const auto imprime = [&](const BaseDatos& bd) {
        SuperficieGrabada superficie;
        CatalogoRevision catalogo(bd);
        const Fallo f = Imprime_Revision(QStringLiteral("m1234001.err"), 1, {}, superficie, lista, catalogo, ahora);
        return f ? -1 : qsizetype(superficie.textos().size());
    };
    const qsizetype textos = imprime(c.conIndices());
    if (textos <= FILAS || imprime(c.sinIndices) != textos) {
        state.SkipWithError("el reporte no salió completo");
        return;
    }
    double con = 1e30;
    double sin = 1e30;
    for (auto _ : state) {
        con = std::min(con, segundos([&] { benchmark::DoNotOptimize(imprime(c.conIndices())); }));
        sin = std::min(sin, segundos([&] { benchmark::DoNotOptimize(imprime(c.sinIndices)); }));
    }
    ponContadores(state, con, sin);
}
BENCHMARK(reporteCatalogo)->Unit(benchmark::kMillisecond)->Iterations(5);

// A click on a result whose key the catalogue lacks, as the window makes it: its own look-up
// statements each time. The time of one click, from runs of a hundred.
void detalleSinClave(benchmark::State& state)
{
    constexpr int CLICS = 100;
    CatalogoConYSinIndices c;
    const CatalogoGrande::Clave falta = CatalogoGrande::deRespuesta(CatalogoGrande::CLAVES_RESPUESTA - 1);
    const FilaResultado fila = filaRevision(
        QStringLiteral("ERROR"), QStringLiteral("1000000"), QString(),
        {QString::number(CatalogoGrande::REGISTRO), QStringLiteral("0001"), QString::number(falta.tipo),
         QString::number(CatalogoGrande::CAMPO).rightJustified(2, u'0'), QString::number(falta.numero).rightJustified(2, u'0')});
    const auto clics = [&](const BaseDatos& bd) {
        for (int i = 0; i < CLICS; ++i) {
            CatalogoRevision catalogo(bd);
            benchmark::DoNotOptimize(Muestra_Detalle(1, &fila, catalogo));
        }
    };
    {
        CatalogoRevision catalogo(c.conIndices());
        const DetalleResultado d = Muestra_Detalle(1, &fila, catalogo);
        if (d.fallo || !d.descripcion.isEmpty()) {
            state.SkipWithError("la clave no debía encontrarse");
            return;
        }
    }
    double con = 1e30;
    double sin = 1e30;
    for (auto _ : state) {
        con = std::min(con, segundos([&] { clics(c.conIndices()); }) / CLICS);
        sin = std::min(sin, segundos([&] { clics(c.sinIndices); }) / CLICS);
    }
    ponContadores(state, con, sin);
}
BENCHMARK(detalleSinClave)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef __GLIBC__
    // As in the load benchmark: freed memory stays with the process from run to run, for the load
    // alone and the window alike, so that neither pays for pages mapped and faulted in anew.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
