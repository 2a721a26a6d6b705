#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The names of one folder's files that match any of the patterns ("*.txt;M*.???"), case-insensitive
// as on Windows, in alphabetical order, hidden files left out. A missing folder lists nothing.
QStringList listaArchivos(const QString& carpeta, const QString& patrones);

// Whether the whole name matches one pattern: "*" any run of characters (none too), "?" exactly one,
// any other character itself whatever its case; "*.*" also matches a name without a dot, as on
// Windows. No backtracking past the last star: at most name times pattern steps, whatever the stars.
bool coincideConPatron(QStringView nombre, QStringView patron);
