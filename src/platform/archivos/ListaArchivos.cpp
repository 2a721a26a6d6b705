#include "platform/archivos/ListaArchivos.h"

#include <QDir>

#include <algorithm>

namespace
{
constexpr char32_t ESTRELLA = U'*';
constexpr char32_t INTERROGACION = U'?';

// The text by characters (not UTF-16 units, so that "?" takes a whole character), case folded.
QList<char32_t> pliega(QStringView texto)
{
    QList<char32_t> caracteres;
    caracteres.reserve(texto.size());
    for (const char32_t c : texto.toUcs4())
        caracteres.append(QChar::toCaseFolded(c));
    return caracteres;
}

bool coincidePlegado(const QList<char32_t>& nombre, const QList<char32_t>& patron)
{
    constexpr qsizetype NINGUNA = -1;
    qsizetype i = 0;
    qsizetype j = 0;
    // The last star seen, and the first character of the name it has not taken yet: on a mismatch
    // the star takes one more character. An earlier star never has to give any back.
    qsizetype estrella = NINGUNA;
    qsizetype siguiente = 0;
    while (i < nombre.size()) {
        if (j < patron.size() && patron[j] == ESTRELLA) {
            estrella = j++;
            siguiente = i;
        } else if (j < patron.size() && (patron[j] == INTERROGACION || patron[j] == nombre[i])) {
            ++i;
            ++j;
        } else if (estrella != NINGUNA) {
            j = estrella + 1;
            i = ++siguiente;
        } else {
            return false;
        }
    }
    while (j < patron.size() && patron[j] == ESTRELLA)
        ++j;
    return j == patron.size();
}
} // namespace

bool coincideConPatron(QStringView nombre, QStringView patron)
{
    if (patron == u"*.*")
        return true;
    return coincidePlegado(pliega(nombre), pliega(patron));
}

QStringList listaArchivos(const QString& carpeta, const QString& patrones)
{
    QStringList limpios;
    for (const QString& patron : patrones.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString limpio = patron.trimmed();
        if (!limpio.isEmpty())
            limpios.append(limpio);
    }
    if (carpeta.isEmpty())
        return {};
    const QDir dir(carpeta);
    QStringList nombres;
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const bool coincide = std::any_of(limpios.cbegin(), limpios.cend(),
                                          [&](const QString& p) { return coincideConPatron(nombre, p); });
        if (coincide)
            nombres.append(nombre);
    }
    std::sort(nombres.begin(), nombres.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return nombres;
}
