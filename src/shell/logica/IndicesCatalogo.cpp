#include "shell/logica/IndicesCatalogo.h"

#include "shell/logica/IndicesEsquema.h"

Fallo IndicesCatalogo::crea(const BaseDatos& bd)
{
    Fallo primero;
    for (const char* sentencia : IndicesEsquema::SENTENCIAS) {
        const auto hecho = bd.ejecuta(QString::fromUtf8(sentencia));
        if (!hecho && !primero)
            primero = hecho.error();
    }
    return primero;
}
