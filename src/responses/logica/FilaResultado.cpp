/*
 * Maps a position in the result list to the row's text or to its header, with empty text for a
 * position outside the list.
 */
#include "responses/logica/FilaResultado.h"

QString FilaResultado::columna(int n) const
{
    switch (n) {
    case 0:
        return texto;
    case 1:
        return resultado;
    case 2:
        return operacion;
    case 3:
        return desglose;
    default:
        // Position 4 reads dato[0] and position 10 reads dato[6]; the bounds keep a negative n out
        // of the array.
        return n >= 4 && n < COLUMNAS ? dato[n - 4] : QString();
    }
}

QString FilaResultado::encabezado(int n)
{
    switch (n) {
    case 1:
        return QStringLiteral("Resultado");
    case 2:
        return QString::fromUtf16(u"Operación");
    case 3:
        return QString::fromUtf16(u"Firma ó Desglose del Error");
    default:
        return n >= 4 && n < COLUMNAS ? QStringLiteral("Dato%1").arg(n - 4) : QString();
    }
}
