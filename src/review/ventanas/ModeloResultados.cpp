/*
 * Serves the result rows to a view as a flat, read-only table: the view asks for the counts, then
 * for each cell's and heading's text and alignment, and ponFilas replaces the whole list at once.
 */
#include "review/ventanas/ModeloResultados.h"

#include <utility>

namespace
{
Qt::Alignment alineacion(int columna)
{
    return FilaResultado::columnasLista()[columna].alineacion | Qt::AlignVCenter;
}
} // namespace

int ModeloResultados::rowCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : int(m_filas.size());
}

int ModeloResultados::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : FilaResultado::COLUMNAS;
}

QVariant ModeloResultados::data(const QModelIndex& indice, int rol) const
{
    // With 5 rows, row 5 is already outside and gets an empty value.
    if (!indice.isValid() || indice.row() >= m_filas.size())
        return {};
    if (rol == Qt::DisplayRole)
        return m_filas[indice.row()].columna(indice.column());
    if (rol == Qt::TextAlignmentRole)
        return int(alineacion(indice.column()));
    return {};
}

QVariant ModeloResultados::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= FilaResultado::COLUMNAS)
        return {};
    if (rol == Qt::DisplayRole)
        return FilaResultado::encabezado(seccion);
    if (rol == Qt::TextAlignmentRole)
        return int(alineacion(seccion));
    return {};
}

void ModeloResultados::ponFilas(QList<FilaResultado> filas)
{
    // The reset makes attached views drop their indexes and selection, so none points into the old
    // list.
    beginResetModel();
    m_filas = std::move(filas);
    endResetModel();
}
