#include "platform/bd/ComparacionTexto.h"

#include <sqlite3.h>

QString ComparacionTexto::pliega(const QString& texto)
{
    return texto.toCaseFolded();
}

int ComparacionTexto::compara(const QString& a, const QString& b)
{
    return pliega(a).compare(pliega(b));
}

namespace
{
// Greedy match that on a mismatch goes back only to the last "%": what an earlier "%" could still
// take, the last one takes too. At most text × pattern steps.
bool comoPlegado(const QString& t, const QString& p)
{
    qsizetype i = 0;
    qsizetype j = 0;
    qsizetype ultimoPorcentaje = -1;
    qsizetype reanudaEn = 0;
    while (i < t.size()) {
        if (j < p.size() && p[j] == QLatin1Char('%')) {
            ultimoPorcentaje = ++j;
            reanudaEn = i;
        } else if (j < p.size() && (p[j] == QLatin1Char('_') || p[j] == t[i])) {
            ++i;
            ++j;
        } else if (ultimoPorcentaje >= 0) {
            j = ultimoPorcentaje;
            i = ++reanudaEn;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == QLatin1Char('%'))
        ++j;
    return j == p.size();
}

QString textoDe(sqlite3_value* valor)
{
    const auto* datos = static_cast<const char16_t*>(sqlite3_value_text16(valor));
    const int bytes = sqlite3_value_bytes16(valor);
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
    return comoPlegado(pliega(texto), pliega(patron));
}

bool ComparacionTexto::registra(sqlite3* bd)
{
    if (!bd)
        return false;
    const int flags = SQLITE_UTF16 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation(bd, COLACION, SQLITE_UTF16, nullptr, colacion) == SQLITE_OK
        && sqlite3_create_function(bd, "like", 2, flags, nullptr, funcionLike, nullptr, nullptr) == SQLITE_OK;
}
