// zuvuzo-lector-edicion: reads a catalogue edition's Access database and writes its rows to standard
// output in the form of LectorAccessFlujo. The program runs it in a process of its own, under limits,
// so that a file that breaks libmdb breaks only this process.

#include "catalogue/logica/LectorAccess.h"
#include "catalogue/logica/LectorAccessFlujo.h"

#include <QFile>

#include <cstdio>
#include <new>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("uso: zuvuzo-lector-edicion <edición.mdb>\n", stderr);
        return 64;
    }
    static char almacen[1 << 16];
    std::setvbuf(stdout, almacen, _IOFBF, sizeof almacen);
    try {
        EscritorFlujoEdicion escritor(stdout);
        const Fallo fallo = leeEdicionAccess(QFile::decodeName(argv[1]), escritor);
        const bool entregado = fallo ? escritor.error(*fallo) : escritor.fin();
        return entregado && std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::bad_alloc&) {
        _exit(LectorAccessFlujo::SALIDA_SIN_MEMORIA);
    }
}
