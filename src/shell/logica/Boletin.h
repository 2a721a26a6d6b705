#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

#include <QByteArray>
#include <QString>

// The news sentence made from the first line of InfoQOR.txt: fields ended by "|", the date, the time,
// then news codes looked up in "informacion".
namespace Boletin
{
struct Texto
{
    QString texto;
    int campos = 0;
    // A line with fewer than three fields empties the news line.
    bool muestra() const { return campos >= 3; }
};

Resultado<Texto> compone(const QByteArray& linea, const BaseDatos& bd);
} // namespace Boletin
