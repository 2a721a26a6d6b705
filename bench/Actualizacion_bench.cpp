// Installs a catalogue edition of 50,000 erroresm rows, as the Access reader hands them over, into the
// catalogue tables of a fresh copy of the database, against the sqlite3 shell importing the same rows
// from a CSV file into the same schema, also in one transaction with the old rows deleted and vererr set,
// and, run by turns in one benchmark, against a C program on SQLite's own interface (par_instala.c).

#include "ayudas/BdPrueba.h"
#include "par_instala.h"
#include "catalogue/logica/InstalaEdicion.h"
#include "shell/logica/RegistroParametros.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

namespace
{
// Builds one set of made-up rows in memory and hands it to three installers: the program, the
// sqlite3 shell as CSV text and the C peer as UTF-8 pointers. Every timed install starts from a
// fresh copy of one template database, renewed outside the timed span. Two benchmarks stand alone
// and report rows per second; the third alternates program and peer and reports the best time of
// each. A failed install skips its benchmark with a message and leaves the function at once.
constexpr int FILAS = 50000;

// Every third row gets a null QString, not an empty one: csv writes it as a bare empty field and
// FilasPar as a null pointer. Row 3 is null; row 41 gets the text with campo 1.
QVariant solucion(int i)
{
    if (i % 3 == 0)
        return QVariant(QMetaType(QMetaType::QString));
    return QStringLiteral("Revise el campo %1 del registro y corrija la captura según el instructivo.").arg(i % 40);
}

ContenidoEdicion edicion()
{
    ContenidoEdicion c;
    // Column order matters, since FilasPar reads by position: five integers, then the description
    // at 5 and the solution at 6. Row 61 starts 61, 501, 21, 2, 61.
    QList<QVariantList>& filas = c.filas[0];
    filas.reserve(FILAS);
    for (int i = 1; i <= FILAS; ++i)
        filas.append({qlonglong(i), qlonglong(500 + i % 60), qlonglong(i % 40), qlonglong(1 + i % 5),
                      qlonglong(i % 300),
                      QStringLiteral("Error %1: el valor del campo no corresponde al catálogo de la aduana.").arg(i),
                      solucion(i)});
    return c;
}

QByteArray csv(const ContenidoEdicion& c)
{
    QByteArray texto;
    for (const QVariantList& fila : c.filas[0]) {
        QStringList campos;
        for (const QVariant& v : fila) {
            QString t = v.toString();
            // Text goes in quotes with inner quotes doubled, so a comma or quote in it cannot
            // split the field; numbers and nulls go bare. No header line is written, because
            // .import takes every line as data when the table exists.
            campos.append(v.typeId() == QMetaType::QString && !v.isNull()
                              ? QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"')
                              : t);
        }
        texto += campos.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return texto;
}

struct Plantilla
{
    // Deletes its folder when the Plantilla goes, so the paths below are good only while it lives.
    QTemporaryDir dir;
    QString base;
    QString copia;
    QString archivoCsv;

    Plantilla()
    {
        base = BdPrueba::creaBase(dir.filePath(QStringLiteral("plantilla")),
                                  {BdPrueba::filaParametrosDemo(dir.filePath(QStringLiteral("datos"))),
                                   BdPrueba::catalogoMuestra()});
        copia = dir.filePath(QStringLiteral("Revovidaz.mdb"));
        archivoCsv = dir.filePath(QStringLiteral("erroresm.csv"));
    }
    void renueva() const
    {
        // QFile::copy does not overwrite, so the last run's copy must go first.
        QFile::remove(copia);
        QFile::copy(base, copia);
    }
};

void InstalaEdicion50000(benchmark::State& state)
{
    const Plantilla p;
    const ContenidoEdicion c = edicion();
    for (auto _ : state) {
        state.PauseTiming();
        p.renueva();
        state.ResumeTiming();
        BaseDatos bd(QStringLiteral("bench"));
        RegistroParametros fila;
        // Each call gives a true value on failure, so the chain stops at the first that fails. The
        // 2 is the same value the shell script puts in vererr.
        if (bd.abre(p.copia) || fila.carga(bd) || InstalaEdicion::instala(bd, c, fila, 2)) {
            state.SkipWithError("la instalación falló");
            return;
        }
        // Closed within the timed span, so the cost of closing counts too.
        bd.cierra();
    }
    // The rate multiplies by the iterations and divides by the time: 50,000 rows at 100 ms per
    // iteration give 500,000 per second.
    state.counters["filas/s"] = benchmark::Counter(double(FILAS), benchmark::Counter::kIsIterationInvariantRate);
}

void ShellSqlite3_50000(benchmark::State& state)
{
    const Plantilla p;
    BdPrueba::escribeArchivo(p.archivoCsv, csv(edicion()));
    const QByteArray orden = ".bail on\nBEGIN;\nDELETE FROM erroresm;\n.import --csv '" + p.archivoCsv.toUtf8() +
                             "' erroresm\nUPDATE parametros SET vererr = 2;\nCOMMIT;\n";
    for (auto _ : state) {
        state.PauseTiming();
        p.renueva();
        state.ResumeTiming();
        // Starting the process is part of the time measured.
        QProcess shell;
        shell.start(QStringLiteral("/usr/bin/sqlite3"), {p.copia});
        shell.write(orden);
        // The shell quits at end of input; with the channel left open it would wait for more
        // commands until the 60-second limit.
        shell.closeWriteChannel();
        if (!shell.waitForFinished(60000) || shell.exitCode() != 0) {
            state.SkipWithError(shell.readAllStandardError().constData());
            return;
        }
    }
    state.counters["filas/s"] = benchmark::Counter(double(FILAS), benchmark::Counter::kIsIterationInvariantRate);
}
// The peer's rows: the same values, in UTF-8, held in memory.
struct FilasPar
{
    // Owns the bytes that descripcion and sol point to, so it must live as long as filas is used.
    std::vector<QByteArray> textos;
    std::vector<FilaErroresm> filas;

    explicit FilasPar(const ContenidoEdicion& c)
    {
        // Two texts per row is the upper bound: with every third solution null, 50,000 rows use
        // 83,334 of the 100,000 places.
        textos.reserve(std::size_t(c.filas[0].size()) * 2);
        for (const QVariantList& f : c.filas[0]) {
            textos.push_back(f[5].toString().toUtf8());
            const char* descripcion = textos.back().constData();
            const char* sol = nullptr;
            if (!f[6].isNull()) {
                textos.push_back(f[6].toString().toUtf8());
                sol = textos.back().constData();
            }
            filas.push_back({f[0].toLongLong(), f[1].toLongLong(), f[2].toLongLong(), f[3].toLongLong(),
                             f[4].toLongLong(), descripcion, sol});
        }
    }
};

// The look-up indexes of a database file, by name.
QStringList indices(const QString& ruta)
{
    // SQLite keeps a null sql for the indexes it makes itself for UNIQUE and PRIMARY KEY, so only
    // those created by statement are listed.
    return BdPrueba::consultaColumna(
        ruta, QStringLiteral("select name from sqlite_master where type = 'index' and sql is not null order by name"));
}

bool instalaPrograma(const Plantilla& p, const ContenidoEdicion& c)
{
    BaseDatos bd(QStringLiteral("bench"));
    RegistroParametros fila;
    // Turns the true-on-failure results into true for success.
    const bool bien = !bd.abre(p.copia) && !fila.carga(bd) && !InstalaEdicion::instala(bd, c, fila, 2);
    bd.cierra();
    return bien;
}

double milisegundos(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The program and the peer by turns, each on a fresh copy: the best time of each and their ratio.
void InstalaContraParC_50000(benchmark::State& state)
{
    const Plantilla p;
    const ContenidoEdicion c = edicion();
    FilasPar par(c);
    // This may move the QByteArray objects but not their heap bytes, so the pointers in filas stay
    // valid.
    par.textos.shrink_to_fit();
    double mejorPrograma = std::numeric_limits<double>::infinity();
    double mejorPar = mejorPrograma;
    const QByteArray copia = p.copia.toUtf8();
    // Both sides work on the schema's look-up indexes, and each leaves them as they were.
    const QStringList esquema = indices(p.base);
    // Without this index the comparison in mide could pass with neither side having to maintain
    // it.
    if (!esquema.contains(QStringLiteral("erroresm_clave"))) {
        state.SkipWithError("la base no tiene los índices del esquema");
        return;
    }
    // One side's install on a fresh copy: its time, or nothing (the benchmark skipped with why).
    const auto mide = [&](const auto& instala, const char* falla,
                          const char* sinIndices) -> std::optional<std::chrono::steady_clock::duration> {
        p.renueva();
        const auto inicio = std::chrono::steady_clock::now();
        if (!instala()) {
            state.SkipWithError(falla);
            return std::nullopt;
        }
        const auto fin = std::chrono::steady_clock::now();
        // Checked after the clock has stopped: a side that gained time by dropping indexes without
        // rebuilding them is skipped. Both lists are ordered by name, so they compare directly.
        if (indices(p.copia) != esquema) {
            state.SkipWithError(sinIndices);
            return std::nullopt;
        }
        return fin - inicio;
    };
    for (auto _ : state) {
        const auto programa = mide([&] { return instalaPrograma(p, c); }, "la instalación falló",
                                   "la instalación dejó la base sin sus índices");
        // mide has already marked the skip; going on would dereference an empty optional.
        if (!programa)
            return;
        const auto delPar = mide(
            [&] { return par_instala(copia.constData(), par.filas.data(), int(par.filas.size()), 2) == 0; },
            "el par falló", "el par dejó la base sin sus índices");
        if (!delPar)
            return;
        mejorPrograma = std::min(mejorPrograma, milisegundos(*programa));
        mejorPar = std::min(mejorPar, milisegundos(*delPar));
        // Only the program's time becomes the benchmark's own figure; the peer's appears in the
        // counters alone.
        state.SetIterationTime(std::chrono::duration<double>(*programa).count());
    }
    state.counters["programa_ms"] = mejorPrograma;
    state.counters["par_c_ms"] = mejorPar;
    // Above 1 the program is slower: 150 ms against 100 ms gives 1.5. The two best times may come
    // from different iterations.
    state.counters["programa_entre_par"] = mejorPrograma / mejorPar;
}
} // namespace

// UseManualTime makes the report use the SetIterationTime values.
BENCHMARK(InstalaContraParC_50000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK(InstalaEdicion50000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall-clock time is needed here, as the shell works in a child process whose CPU time is not this
// process's.
BENCHMARK(ShellSqlite3_50000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
