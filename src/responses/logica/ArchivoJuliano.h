#pragma once

#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/TipoRespuesta.h"

#include <QString>
#include <QStringList>

// The sent file (ArchivoJuliano) that an answer answers, as it lies in its kind's send folder.
namespace ArchivoJuliano
{
// The pattern of the sent files of the answer's number for any day of the year: the answer's name
// up to and including the dot, then "0*", "1*", "2*" or "3*".
QString patronDelDia(const ArchivoRespuesta& respuesta);

// The sent files that patronDelDia lists in the folder, in the list's order (by name).
QStringList candidatos(const QString& carpeta, const ArchivoRespuesta& respuesta);

// The name of the sent file of the kinds that name it from the answer: the kind's sent-file letter,
// then the answer's name from its second character on (x0123001.045 gives S0123001.045).
QString nombreGeneral(TipoRespuesta tipo, const ArchivoRespuesta& respuesta);

// The sent file of the answer's number as sent files are named, with the day of the year (three
// digits) for extension: among several, the newest (the last modified; of two alike, the later name).
// Empty when the folder holds none.
QString masReciente(const QString& carpeta, const ArchivoRespuesta& respuesta);
} // namespace ArchivoJuliano
