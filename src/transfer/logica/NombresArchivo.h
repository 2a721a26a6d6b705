#pragma once

#include "platform/comun/Error.h"

#include <QChar>
#include <QString>

// The pieces of a sent file's name (M3125007.351: type M, patente 3125, number 007, day 351) and the
// server folders its answers arrive in.
namespace NombresArchivo
{
// The type letter: the first character, upper-cased; a null character for an empty name.
QChar tipo(const QString& nombre);
// Characters 2 to 5: the patente of the answers' home folder.
QString patente(const QString& nombre);
// The name without its first character.
QString cola(const QString& nombre);
// The name without its last three characters; it ends in the dot.
QString raiz(const QString& nombre);

// Whether the file is due today: its last three characters, read as a whole number, equal the day
// of the year. A name that gives no number cannot be tested (errors 5 and 13).
Resultado<bool> esDelDia(const QString& nombre, int diaJuliano);

// A sent file's layout exactly: a type letter (M, E, S, C, D or P, either case), the patente in four
// digits, the number in three, a dot and the day in three.
bool pareceArchivoEnviado(const QString& nombre);
} // namespace NombresArchivo

// The server folder of an answer of the file: Modo 1 the first answer, any other the second; empty
// when the letter has none.
QString Ruta_Remota(int Modo, const QString& Archivo);
