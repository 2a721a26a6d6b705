#pragma once

#include "platform/comun/Error.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

class EstadoCompartido;

// The parameter push: "revactp.txt" names the current push by its number, and "Actpm<nnn>.act" holds
// its changes, one per line: the scrambled code, value and day.
namespace PushParametros
{
// The number on the first line of "revactp.txt" as a 16-bit whole number, with blanks (spaces, tabs,
// line feeds) around it: 13 when it is not one, 6 when it does not fit.
Resultado<qint16> numeroDe(const QByteArray& linea);

// "Actpm", the number in at least three digits with leading zeros, ".act".
QString nombreArchivo(qint16 numero);

// The code of a line, unscrambled: a number whose whole part is taken, 16-bit, blanks around it as above.
Resultado<qint16> codigoDe(const QString& texto);

// Applies the lines in order. A field that a line does not end keeps its value from the line before
// (at first code 0, an empty value and the zero date). A due change of a code applied at once sets its
// column on the held row (not saved) and its shared value; a due 12, 13 or unknown code is dropped.
// A change for a later day is stored in actualizaciones at once, one row per code.
Fallo aplica(const QList<QByteArray>& lineas, const QDate& hoy, EstadoCompartido& estado);
} // namespace PushParametros
