#pragma once

#include <QString>

struct sqlite3;

// Text comparison as Jet makes it: without regard to case, for accented letters too.
namespace ComparacionTexto
{
// Collation name registered on each connection: "... COLLATE ZV_SINCASO".
inline constexpr const char* COLACION = "ZV_SINCASO";

QString pliega(const QString& texto);
int compara(const QString& a, const QString& b);

// LIKE with "%" and "_", folded as above.
bool como(const QString& texto, const QString& patron);

// Registers the collation and replaces like() on the connection; false on failure.
bool registra(sqlite3* bd);
} // namespace ComparacionTexto
