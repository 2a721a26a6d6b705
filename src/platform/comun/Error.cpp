/*
 * Formats an error; the description goes in last, keeping any "%1" in it.
 */
#include "platform/comun/Error.h"

QString Error::texto() const
{
    return QStringLiteral("Error No. %1\n%2").arg(numero).arg(descripcion);
}
