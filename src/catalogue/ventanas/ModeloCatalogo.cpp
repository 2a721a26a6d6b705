#include "catalogue/ventanas/ModeloCatalogo.h"

#include <utility>

ModeloCatalogo::ModeloCatalogo(QObject* padre) : QAbstractTableModel(padre), m_columnas(TiposCatalogo::columnasLista())
{
}

int ModeloCatalogo::rowCount(const QModelIndex& padre) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return padre.isValid() ? 0 : int(m_lista.filas.size());
}

int ModeloCatalogo::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : COLUMNAS;
}

QVariant ModeloCatalogo::data(const QModelIndex& indice, int rol) const
{
    if (!indice.isValid() || indice.row() >= m_lista.filas.size())
        return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columnas[indice.column()].alineacion | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole)
        return {};
    const FilaCatalogo& fila = m_lista.filas[indice.row()];
    if (indice.column() == 0)
        return fila.id;
    if (indice.column() == DESCRIPCION)
        return fila.descripcion;
    return fila.claves[indice.column() - 1];
}

QVariant ModeloCatalogo::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= COLUMNAS)
        return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_columnas[seccion].alineacion | Qt::AlignVCenter);
    if (rol == Qt::DisplayRole)
        return m_columnas[seccion].titulo;
    return {};
}

void ModeloCatalogo::reemplaza(ListaCatalogo lista)
{
    // The list must change between these two calls, or the view would keep indexes into the old
    // rows.
    beginResetModel();
    m_lista = std::move(lista);
    endResetModel();
}

void ModeloCatalogo::ponColumnas(const TiposCatalogo::ColumnasLista& columnas)
{
    m_columnas = columnas;
    emit headerDataChanged(Qt::Horizontal, 0, COLUMNAS - 1);
}
