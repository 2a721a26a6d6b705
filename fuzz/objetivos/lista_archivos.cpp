// The file-list matcher against a plain reference: a table of every prefix of the name against every
// prefix of the pattern. The input is the pattern, a NUL, then the name, both in UTF-8.
#include "comun/Exige.h"
#include "platform/archivos/ListaArchivos.h"

#include <vector>

namespace
{
bool igual(char32_t a, char32_t b)
{
    return QString::fromUcs4(&a, 1).compare(QString::fromUcs4(&b, 1), Qt::CaseInsensitive) == 0;
}

bool referencia(const QString& nombre, const QString& patron)
{
    if (patron == QLatin1String("*.*"))
        return true;
    const QList<uint> n = nombre.toUcs4();
    const QList<uint> p = patron.toUcs4();
    // hasta[i][j]: the first i characters of the name match the first j of the pattern.
    std::vector<std::vector<char>> hasta(n.size() + 1, std::vector<char>(p.size() + 1, 0));
    hasta[0][0] = 1;
    for (qsizetype j = 1; j <= p.size(); ++j)
        hasta[0][j] = p[j - 1] == U'*' && hasta[0][j - 1];
    for (qsizetype i = 1; i <= n.size(); ++i) {
        for (qsizetype j = 1; j <= p.size(); ++j) {
            if (p[j - 1] == U'*')
                hasta[i][j] = hasta[i - 1][j] || hasta[i][j - 1];
            else
                hasta[i][j] = hasta[i - 1][j - 1] && (p[j - 1] == U'?' || igual(n[i - 1], p[j - 1]));
        }
    }
    return hasta[n.size()][p.size()];
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const Fuzz::Partes partes = Fuzz::separa(Fuzz::bytes(datos, tamano), QByteArrayView("\0", 1));
    const QString patron = QString::fromUtf8(partes.primera);
    const QString nombre = QString::fromUtf8(partes.segunda);
    // Names and patterns are short; longer ones would only slow the reference.
    constexpr qsizetype LARGO = 600;
    if (patron.size() > LARGO || nombre.size() > LARGO)
        return 0;
    const bool coincide = coincideConPatron(nombre, patron);
    ZV_EXIGE(coincide == referencia(nombre, patron), patron + QStringLiteral(" / ") + nombre);
    if (!nombre.contains(QLatin1Char('*')) && !nombre.contains(QLatin1Char('?')))
        ZV_EXIGE(coincideConPatron(nombre, nombre), nombre);
    return 0;
}
