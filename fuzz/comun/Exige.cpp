/*
 * Reports a broken invariant and stops the process, compares a failure's number with the expected
 * one, and cuts an input in two.
 */
#include "comun/Exige.h"

#include <cstdio>
#include <cstdlib>

void fallaInvariante(const char* condicion, const char* archivo, int linea, const QString& detalle)
{
    std::fprintf(stderr, "%s:%d: no se cumple %s\n%s\n", archivo, linea, condicion, detalle.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

void Fuzz::exigeNumero(const Fallo& fallo, int esperado)
{
    ZV_EXIGE((fallo ? fallo->numero : 0) == esperado,
             (fallo ? fallo->texto() : QStringLiteral("sin fallo")) + QStringLiteral("\nse esperaba %1").arg(esperado));
}

Fuzz::Partes Fuzz::separa(const QByteArray& entrada, QByteArrayView separador)
{
    const qsizetype donde = entrada.indexOf(separador);
    if (donde < 0)
        return {entrada, {}, false};
    // Skips the whole separator and leaves later ones in the second part: "a--b--c" cut at "--"
    // gives "a" and "b--c".
    return {entrada.left(donde), entrada.mid(donde + separador.size()), true};
}
