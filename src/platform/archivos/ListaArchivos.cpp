/*
 * Picks out a folder's files by wildcard patterns separated by semicolons. listaArchivos cleans
 * the patterns, reads the folder and keeps a name once one pattern accepts it; coincideConPatron
 * folds both sides and leaves the wildcards to Comodines::coincide.
 */
#include "platform/archivos/ListaArchivos.h"

#include "platform/texto/Comodines.h"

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

} // namespace

bool coincideConPatron(QStringView nombre, QStringView patron)
{
    // The dot is an ordinary character to the matcher, so "LEEME" would fail there.
    if (patron == u"*.*")
        return true;
    return Comodines::coincide(pliega(nombre), pliega(patron), ESTRELLA, INTERROGACION);
}

QStringList listaArchivos(const QString& carpeta, const QString& patrones)
{
    QStringList limpios;
    // Blank pieces vanish: "*.txt; ;M*" leaves two patterns. With none left nothing matches, so
    // the list comes back empty.
    for (const QString& patron : patrones.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString limpio = patron.trimmed();
        if (!limpio.isEmpty())
            limpios.append(limpio);
    }
    // QDir takes an empty path as the current folder, which would be listed instead.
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
