// The catalogue printout's peak memory and time against its peer (par_impresion, a plain Qt program
// painting the same items page by page): each side printed to PDF in a child process of its own,
// the two interleaved, best of the rounds; the peak is the child's ru_maxrss.
// Usage: bench_impresion [rounds]   (bench_impresion --programa <folder> is one child)

#include "FilasImpresion.h"
#include "catalogue/logica/ImpresionCatalogo.h"
#include "platform/impresion/SuperficieQt.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Handed to posix_spawn, so that the children inherit the QT_QPA_PLATFORM that main sets.
extern char** environ;

namespace
{
// The child's side: argv[2] is the folder to print into. A failed print returns 1, which corre in
// the parent takes as the end of the whole run.
int programa(int argc, char** argv)
{
    QApplication aplicacion(argc, argv);
    const QString carpeta = QString::fromLocal8Bit(argv[2]);
    ListaCatalogo lista{0, QStringLiteral("Saai M3"), {}};
    {
        // This list lives only inside the block, so its array is released before printing starts;
        // the QString copies share their characters with it.
        const QList<FilaBench> filas = filasBench();
        lista.filas.reserve(filas.size());
        for (const FilaBench& f : filas)
            lista.filas.append({QString(), f.claves, f.descripcion});
    }
    SuperficieQt s({[carpeta] { return carpeta; }, nullptr, nullptr, QStringLiteral("Catalogo"), {}});
    ImpresionCatalogo impresion(s, {});
    if (Fallo f = impresion.Imprime_Catalogo(lista)) {
        std::fprintf(stderr, "%s\n", qPrintable(f->texto()));
        return 1;
    }
    std::printf("%d\n", s.Pagina());
    return 0;
}

struct Medida
{
    // ru_maxrss comes in KiB on Linux, so 204800 becomes 200.0 here.
    double mb = 0;
    double segundos = 0;
};

// One child to its end: its peak resident memory and its wall time.
Medida corre(std::vector<std::string> args)
{
    // The pointers reach into the strings of args, a by-value parameter that stays untouched until
    // the child has ended; the list must close with a null.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t hijo = 0;
    if (posix_spawn(&hijo, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "no se inicia %s\n", argv[0]);
        std::exit(1);
    }
    int estado = 0;
    rusage uso{};
    // wait4 gives the usage of this one child, where getrusage with RUSAGE_CHILDREN would give the
    // largest of all children so far.
    wait4(hijo, &estado, 0, &uso);
    // The time covers process start, building the rows and exit, on both sides alike.
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        std::fprintf(stderr, "%s falló\n", argv[0]);
        std::exit(1);
    }
    return {uso.ru_maxrss / 1024.0, segundos};
}
} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 3 && std::strcmp(argv[1], "--programa") == 0)
        return programa(argc, argv);
    // Text that is no number gives 0 from atoi and so one round; without an argument there are
    // five.
    const int rondas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    char propio[PATH_MAX] = {};
    // readlink writes no terminating zero: the zeroed array and the byte held back supply it.
    const ssize_t largo = readlink("/proc/self/exe", propio, sizeof propio - 1);
    const std::string carpetaBin = std::string(propio, std::max<ssize_t>(largo, 0)).substr(
        0, std::string(propio).rfind('/'));
    QTemporaryDir dir;
    const std::string carpeta = dir.path().toStdString();
    Medida mejorProg{1e9, 1e9};
    Medida mejorPar{1e9, 1e9};
    for (int r = 0; r < rondas; ++r) {
        // Interleaved, each side first in turn.
        for (int lado = 0; lado < 2; ++lado) {
            // Round 0 runs the program first, round 1 the peer first, and so on.
            const bool esPrograma = (lado + r) % 2 == 0;
            const Medida m = esPrograma ? corre({carpetaBin + "/bench_impresion", "--programa", carpeta})
                                        : corre({carpetaBin + "/par_impresion", carpeta + "/par.pdf"});
            Medida& mejor = esPrograma ? mejorProg : mejorPar;
            // Memory and time keep separate minima, which may come from different rounds.
            mejor.mb = std::min(mejor.mb, m.mb);
            mejor.segundos = std::min(mejor.segundos, m.segundos);
            std::printf("ronda %d %-9s %7.1f MB %6.2f s\n", r + 1, esPrograma ? "programa" : "par", m.mb,
                        m.segundos);
            // Each child starts with an empty folder.
            for (const QString& a : QDir(dir.path()).entryList(QDir::Files))
                QFile::remove(dir.filePath(a));
        }
    }
    std::printf("\nmejor de %d   programa %.1f MB %.2f s   par %.1f MB %.2f s\n", rondas, mejorProg.mb,
                mejorProg.segundos, mejorPar.mb, mejorPar.segundos);
    // The target is only printed: the exit status stays 0 when the ratio exceeds it.
    std::printf("memoria %.2f veces la del par (meta 1.5); tiempo %.2f veces\n", mejorProg.mb / mejorPar.mb,
                mejorProg.segundos / mejorPar.segundos);
    return 0;
}
