#pragma once

#include "platform/comun/Error.h"

#include <QDate>
#include <QString>

#include <optional>

// The day from which a pushed change applies.
namespace FechaPush
{
// The day of a field that the line does not end: the zero date, which is always due.
inline const QDate FECHA_CERO{1899, 12, 30};

// A day written as a Mexican office's settings read it: day/month/year, one or two digits for the day
// and the month, four for the year, "/" or "-" between; blanks around it are allowed. Anything else, or
// a day that does not exist, is error 13.
Resultado<QDate> leeDia(const QString& texto);

// The day of the third field of a push line: the zero date when the line does not end it, otherwise
// the field unscrambled and read as above.
Resultado<QDate> diaDeCampo(const std::optional<QString>& campo, int sumando);

// Due on or before today, compared as calendar dates.
bool esDebido(const QDate& dia, const QDate& hoy);
} // namespace FechaPush
