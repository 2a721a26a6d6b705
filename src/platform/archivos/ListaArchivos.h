#pragma once

#include <QString>
#include <QStringList>

// The names of one folder's files that match any of the patterns ("*.txt;M*.???"), case-insensitive
// as on Windows, in alphabetical order, hidden files left out. A missing folder lists nothing.
QStringList listaArchivos(const QString& carpeta, const QString& patrones);
