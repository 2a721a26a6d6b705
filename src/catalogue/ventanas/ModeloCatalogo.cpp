/*
 * Serves one catalogue list to a view as a flat, read-only table. reemplaza swaps the whole list
 * inside a reset and ponTitulo renames a single heading; data and headerData answer from those two
 * members and share one alignment rule, so each heading lines up with its column.
 */
#include "catalogue/ventanas/ModeloCatalogo.h"

#include <utility>

namespace
{
Qt::Alignment alineacion(int columna)
{
    const bool clave = columna >= 1 && columna < ModeloCatalogo::DESCRIPCION;
    return (clave ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}
} // namespace

// The four key headings start empty and get their text through ponTitulo.
ModeloCatalogo::ModeloCatalogo(QObject* padre)
    : QAbstractTableModel(padre), m_titulos{QStringLiteral("Id"), {}, {}, {}, {}, QStringLiteral("Descripción del Error")}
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
        return QVariant::fromValue(alineacion(indice.column()));
    if (rol != Qt::DisplayRole)
        return {};
    const FilaCatalogo& fila = m_lista.filas[indice.row()];
    if (indice.column() == 0)
        return fila.id;
    if (indice.column() == DESCRIPCION)
        return fila.descripcion;
    // Column 1 shows claves[0] and column 4 shows claves[3]; columns 0 and 5 have returned by now.
    return fila.claves[indice.column() - 1];
}

QVariant ModeloCatalogo::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= COLUMNAS)
        return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(alineacion(seccion));
    if (rol == Qt::DisplayRole)
        return m_titulos[seccion];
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

void ModeloCatalogo::ponTitulo(int columna, const QString& titulo)
{
    // The column is not checked, so it must be 0 to 5.
    m_titulos[columna] = titulo;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}
