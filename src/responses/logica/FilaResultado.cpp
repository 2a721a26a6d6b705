/*
 * Maps a column number to a row's text and to its heading, both by the same positions, so the
 * switch and the column table must change together.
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
        // Column 4 reads dato[0] and column 10 dato[6]; the range test keeps the unchecked index
        // inside the array.
        return n >= 4 && n < COLUMNAS ? dato[n - 4] : QString();
    }
}

const std::array<ColumnaLista, FilaResultado::COLUMNAS>& FilaResultado::columnasLista()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::array<ColumnaLista, COLUMNAS> columnas = [] {
        std::array<ColumnaLista, COLUMNAS> c;
        c[0] = {QString(), 0, Qt::AlignLeft};
        c[1] = {QStringLiteral("Resultado"), 1500, Qt::AlignHCenter};
        c[2] = {QString::fromUtf16(u"Operación"), 1200, Qt::AlignHCenter};
        c[3] = {QString::fromUtf16(u"Firma ó Desglose del Error"), 8000, Qt::AlignLeft};
        // Fills 4 to 10, which needs COLUMNAS to be at least DATOS + 4 (here 11 = 7 + 4).
        for (int n = 0; n < DATOS; ++n)
            c[4 + n] = {QStringLiteral("Dato%1").arg(n), 0, Qt::AlignLeft};
        return c;
    }();
    return columnas;
}

QString FilaResultado::encabezado(int n)
{
    return n >= 0 && n < COLUMNAS ? columnasLista()[n].titulo : QString();
}
