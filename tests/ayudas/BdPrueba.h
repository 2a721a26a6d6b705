#pragma once

#include "ImprimeQString.h"

#include <QString>
#include <QStringList>

// For tests: real SQLite database files made from the project's schema.
namespace BdPrueba
{
// Makes <carpeta>/Revovidaz.mdb from the schema and runs each extra script after it; the file's path.
QString creaBase(const QString& carpeta, const QStringList& scripts = {});

// The demonstration parameters row, its local folders under carpetaDatos.
QString filaParametrosDemo(const QString& carpetaDatos);
QString catalogoMuestra();

// Runs SQL text (several statements) on a file; fails the test when it cannot.
void ejecutaSql(const QString& rutaBd, const QString& sql);

// The first column of each row of a query, as text ("" for null), for checks on the file itself.
QStringList consultaColumna(const QString& rutaBd, const QString& sql);

QByteArray leeArchivo(const QString& ruta);
void escribeArchivo(const QString& ruta, const QByteArray& contenido);
} // namespace BdPrueba
