// The catalogue window's search listing a whole erroresm of 50,000 rows, the list filled, against the
// same query run alone through the database module (the search should stay within twice the query);
// and the printout of those rows as a PDF file.

#include "ayudas/BdPrueba.h"
#include "catalogue/logica/FiltroCatalogo.h"
#include "catalogue/ventanas/ModeloCatalogo.h"
#include "catalogue/ventanas/frmCatErr.h"
#include "platform/ajustes/Ajustes.h"
#include "platform/avisos/Avisos.h"
#include "platform/impresion/SuperficieImpresion.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr int FILAS = 50000;

// Descriptions of 40 to 239 characters in small letters with accents, keys spread over the kind's
// order, the rows inserted in no particular order.
struct Catalogo
{
    QTemporaryDir dir;
    BaseDatos bd{QStringLiteral("bench_catalogo")};
    Ajustes ajustes{dir.filePath(QStringLiteral("ajustes")), false};

    Catalogo()
    {
        const QString ruta = BdPrueba::creaBase(dir.path());
        BdPrueba::ejecutaSql(ruta, QStringLiteral(
                             "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                             "insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion, solucion) "
                             "select i, 500 + (i * 7919) % 60, (i * 31) % 40, 1 + (i * 13) % 5, (i * 104729) % 700, "
                             "substr(replace(hex(zeroblob(12)), '00', 'campo inválido en la sección '), 1, 40 + i % 200), "
                             "null from n")
                             .arg(FILAS));
        if (bd.abre(ruta)) {
            std::fprintf(stderr, "No se abre la base\n");
            std::exit(1);
        }
    }
};

Catalogo& catalogo()
{
    static Catalogo c;
    return c;
}

class AvisosMudos final : public Avisos
{
public:
    void muestra(Icono, const QString& texto, const QString&) override
    {
        std::fprintf(stderr, "Aviso: %s\n", qPrintable(texto));
        std::exit(1);
    }
    Respuesta pregunta(Icono, const QString&, Botones, const QString&) override { return Respuesta::No; }
};

void BM_ConsultaSola(benchmark::State& estado)
{
    const auto consulta = FiltroCatalogo::consulta(0, {});
    for (auto _ : estado) {
        const auto rs = catalogo().bd.consulta(consulta->sql, consulta->valores);
        if (!rs || rs->count() != FILAS)
            estado.SkipWithError("la consulta no da todas las filas");
        benchmark::DoNotOptimize(rs->count());
    }
    estado.SetItemsProcessed(estado.iterations() * FILAS);
}
BENCHMARK(BM_ConsultaSola)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BusquedaConLista(benchmark::State& estado)
{
    AvisosMudos avisos;
    frmCatErr ventana({catalogo().bd, catalogo().ajustes, avisos, nullptr, {}});
    ventana.show();
    QCoreApplication::processEvents();
    for (auto _ : estado) {
        ventana.Opciones_Catalogo(QStringLiteral("filtrar"));
        // The list drawn once with its rows.
        QCoreApplication::processEvents();
        if (ventana.lista().rowCount() != FILAS)
            estado.SkipWithError("la lista no tiene todas las filas");
    }
    estado.SetItemsProcessed(estado.iterations() * FILAS);
}
BENCHMARK(BM_BusquedaConLista)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The printout of those rows as a PDF file, through the window, progress bar and repainting included.
void BM_ImpresionPdf(benchmark::State& estado)
{
    AvisosMudos avisos;
    QTemporaryDir pdfs;
    catalogo().ajustes.ponCarpetaPdf(pdfs.path());
    frmCatErr ventana({catalogo().bd, catalogo().ajustes, avisos, nullptr, {}});
    ventana.show();
    ventana.Opciones_Catalogo(QStringLiteral("filtrar"));
    QCoreApplication::processEvents();
    for (auto _ : estado) {
        ventana.Opciones_Catalogo(QStringLiteral("imprimir"));
        estado.PauseTiming();
        const QFileInfoList archivos = QDir(pdfs.path()).entryInfoList(QDir::Files);
        if (archivos.size() != 1)
            estado.SkipWithError("no hay un PDF");
        estado.counters["MB"] = double(archivos.value(0).size()) / 1e6;
        for (const QFileInfo& a : archivos)
            QFile::remove(a.filePath());
        estado.ResumeTiming();
    }
    catalogo().ajustes.ponCarpetaPdf(QString());
    estado.SetItemsProcessed(estado.iterations() * FILAS);
}
BENCHMARK(BM_ImpresionPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
