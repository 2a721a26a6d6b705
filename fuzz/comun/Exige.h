#pragma once

#include "platform/comun/Error.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// For fuzz targets: an invariant that a crash-free wrong result would break. A broken one prints
// what it saw and aborts, so that libFuzzer keeps the input and the replay test fails.
[[noreturn]] void fallaInvariante(const char* condicion, const char* archivo, int linea, const QString& detalle);

#define ZV_EXIGE(condicion, detalle)                                                                                   \
    do {                                                                                                               \
        if (!(condicion))                                                                                              \
            fallaInvariante(#condicion, __FILE__, __LINE__, (detalle));                                                \
    } while (false)

namespace Fuzz
{
// The number of the failure, 0 for none, is the one expected.
void exigeNumero(const Fallo& fallo, int esperado);

// The input as bytes, copied once.
inline QByteArray bytes(const uint8_t* datos, size_t tamano)
{
    return QByteArray(reinterpret_cast<const char*>(datos), qsizetype(tamano));
}

// The input cut at the first separator: what comes before it and what comes after (nothing when the
// input has none). The seeds join two files with it.
struct Partes
{
    QByteArray primera;
    QByteArray segunda;
    bool separadas = false;
};
Partes separa(const QByteArray& entrada, QByteArrayView separador);
} // namespace Fuzz
