#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

// The catalogue's look-up indexes, as the schema defines them.
namespace IndicesCatalogo
{
// Creates those the database lacks (a database made before them); an index there already is left
// alone. Every statement is tried; the first failure comes back.
Fallo crea(const BaseDatos& bd);
} // namespace IndicesCatalogo
