// Installs a catalogue edition of 50,000 erroresm rows, as the Access reader hands them over, into the
// catalogue tables of a fresh copy of the database, against the sqlite3 shell importing the same rows
// from a CSV file into the same schema, also in one transaction with the old rows deleted and vererr set.

#include "ayudas/BdPrueba.h"
#include "catalogue/logica/InstalaEdicion.h"
#include "shell/logica/RegistroParametros.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
constexpr int FILAS = 50000;

// Every third row gets a null of type QString, not an empty text; csv tells the two apart by
// isNull.
QVariant solucion(int i)
{
    if (i % 3 == 0)
        return QVariant(QMetaType(QMetaType::QString));
    return QStringLiteral("Revise el campo %1 del registro y corrija la captura según el instructivo.").arg(i % 40);
}

// Fills table 0 with the values in erroresm's column order, which csv keeps because the shell
// imports by position. Row 1 becomes 1, 501, 1, 2, 1, its description and a solution.
ContenidoEdicion edicion()
{
    ContenidoEdicion c;
    QList<QVariantList>& filas = c.filas[0];
    filas.reserve(FILAS);
    for (int i = 1; i <= FILAS; ++i)
        filas.append({qlonglong(i), qlonglong(500 + i % 60), qlonglong(i % 40), qlonglong(1 + i % 5),
                      qlonglong(i % 300),
                      QStringLiteral("Error %1: el valor del campo no corresponde al catálogo de la aduana.").arg(i),
                      solucion(i)});
    return c;
}

// Writes no header line, since .import into an existing table takes the first line as data. Texts
// go in quotes with inner quotes doubled; numbers and nulls stay bare, so a null is an empty
// field.
QByteArray csv(const ContenidoEdicion& c)
{
    QByteArray texto;
    for (const QVariantList& fila : c.filas[0]) {
        QStringList campos;
        for (const QVariant& v : fila) {
            QString t = v.toString();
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
    // The old copy goes first because QFile::copy refuses to overwrite. On the first pass there is
    // nothing to remove, and that failure does no harm.
    void renueva() const
    {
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
        // Each call gives true on failure, so the chain stops at the first one that fails. The 2
        // matches the vererr set in the shell's script.
        if (bd.abre(p.copia) || fila.carga(bd) || InstalaEdicion::instala(bd, c, fila, 2)) {
            state.SkipWithError("la instalación falló");
            return;
        }
        // Closed inside the timed part, and before renueva replaces the file.
        bd.cierra();
    }
    // The rate multiplies the rows by the iterations: 10 iterations in 2 s give 250,000 rows per
    // second.
    state.counters["filas/s"] = benchmark::Counter(double(FILAS), benchmark::Counter::kIsIterationInvariantRate);
}

void ShellSqlite3_50000(benchmark::State& state)
{
    const Plantilla p;
    BdPrueba::escribeArchivo(p.archivoCsv, csv(edicion()));
    // With .bail on, the shell stops at the first error with a nonzero exit code, before COMMIT.
    const QByteArray orden = ".bail on\nBEGIN;\nDELETE FROM erroresm;\n.import --csv '" + p.archivoCsv.toUtf8() +
                             "' erroresm\nUPDATE parametros SET vererr = 2;\nCOMMIT;\n";
    for (auto _ : state) {
        state.PauseTiming();
        p.renueva();
        state.ResumeTiming();
        QProcess shell;
        shell.start(QStringLiteral("/usr/bin/sqlite3"), {p.copia});
        shell.write(orden);
        // End of input makes the shell quit; without it the wait would run out its 60 seconds.
        shell.closeWriteChannel();
        if (!shell.waitForFinished(60000) || shell.exitCode() != 0) {
            state.SkipWithError(shell.readAllStandardError().constData());
            return;
        }
    }
    state.counters["filas/s"] = benchmark::Counter(double(FILAS), benchmark::Counter::kIsIterationInvariantRate);
}
} // namespace

// Wall-clock time for both, because the shell's work happens in a child process that this
// process's CPU time leaves out.
BENCHMARK(InstalaEdicion50000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShellSqlite3_50000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
