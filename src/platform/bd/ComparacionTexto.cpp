/*
 * Makes SQL compare text by the same rules as the C++ code. registra installs colacion and
 * funcionLike on a connection; both turn SQLite's UTF-16 values into QString and pass them to
 * compara and como, which fold case first.
 */
#include "platform/bd/ComparacionTexto.h"

#include "platform/texto/Comodines.h"

#include <sqlite3.h>

QString ComparacionTexto::pliega(const QString& texto)
{
    return texto.toCaseFolded();
}

int ComparacionTexto::compara(const QString& a, const QString& b)
{
    // The order is by character code, not by the language's alphabet: "Árbol" comes after "zona".
    return pliega(a).compare(pliega(b));
}

namespace
{
QString textoDe(sqlite3_value* valor)
{
    const auto* datos = static_cast<const char16_t*>(sqlite3_value_text16(valor));
    const int bytes = sqlite3_value_bytes16(valor);
    // SQLite gives the length in bytes, two for each UTF-16 unit.
    return datos ? QString::fromUtf16(datos, bytes / 2) : QString();
}

int colacion(void*, int largoA, const void* a, int largoB, const void* b)
{
    const QString ta = QString::fromUtf16(static_cast<const char16_t*>(a), largoA / 2);
    const QString tb = QString::fromUtf16(static_cast<const char16_t*>(b), largoB / 2);
    return ComparacionTexto::compara(ta, tb);
}

void funcionLike(sqlite3_context* contexto, int argc, sqlite3_value** argv)
{
    // As in standard SQL, a NULL operand gives NULL, neither true nor false.
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    // like(patron, texto) is how SQLite calls it.
    sqlite3_result_int(contexto, ComparacionTexto::como(textoDe(argv[1]), textoDe(argv[0])) ? 1 : 0);
}
} // namespace

bool ComparacionTexto::como(const QString& texto, const QString& patron)
{
    return Comodines::coincide(pliega(texto), pliega(patron), QChar(u'%'), QChar(u'_'));
}

bool ComparacionTexto::registra(sqlite3* bd)
{
    if (!bd)
        return false;
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    // Only the two-argument form is replaced; LIKE with ESCAPE passes three and keeps SQLite's own
    // function.
    return sqlite3_create_collation(bd, COLACION, SQLITE_UTF16, nullptr, colacion) == SQLITE_OK
        && sqlite3_create_function(bd, "like", 2, flags, nullptr, funcionLike, nullptr, nullptr) == SQLITE_OK;
}
