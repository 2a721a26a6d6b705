#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// A list of rows in the order they were added, each with its text, its sub-columns and a picture
// number. Rows are addressed by an identity that never changes and is never reused, so that a
// handler that waited (on a question, on the server) acts on the row it meant or on nothing.
// Fila gives COLUMNAS, columna(i) (0 is the row's text) and imagen.
template <typename Fila>
class ListaFilas final : public QAbstractTableModel
{
public:
    using Id = quint64;
    // The row's picture number (an int, or nothing) on its text column.
    static constexpr int ROL_IMAGEN = Qt::UserRole + 1;
    static constexpr int ROL_ID = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    Id agrega(Fila fila)
    {
        const auto n = static_cast<int>(m_filas.size());
        beginInsertRows({}, n, n);
        m_filas.append({++m_ultimoId, std::move(fila)});
        endInsertRows();
        return m_ultimoId;
    }

    // False when the row is already gone.
    bool quita(Id id)
    {
        const std::optional<qsizetype> i = posicion(id);
        if (!i)
            return false;
        beginRemoveRows({}, static_cast<int>(*i), static_cast<int>(*i));
        m_filas.removeAt(*i);
        endRemoveRows();
        return true;
    }

    void limpia()
    {
        beginResetModel();
        m_filas.clear();
        endResetModel();
    }

    const Fila* busca(Id id) const
    {
        const std::optional<qsizetype> i = posicion(id);
        return i ? &m_filas[*i].fila : nullptr;
    }

    // Changes a row in place; false when it is gone.
    bool modifica(Id id, const std::function<void(Fila&)>& cambio)
    {
        const std::optional<qsizetype> i = posicion(id);
        if (!i)
            return false;
        cambio(m_filas[*i].fila);
        const int r = static_cast<int>(*i);
        emit dataChanged(index(r, 0), index(r, Fila::COLUMNAS - 1));
        return true;
    }

    qsizetype cuenta() const { return m_filas.size(); }
    bool vacia() const { return m_filas.isEmpty(); }
    Id id(qsizetype posicion) const { return m_filas.at(posicion).id; }
    const Fila& fila(qsizetype posicion) const { return m_filas.at(posicion).fila; }

    // Ids only grow and rows keep their order, so the rows stand sorted by id.
    std::optional<qsizetype> posicion(Id id) const
    {
        const auto fila = std::lower_bound(m_filas.cbegin(), m_filas.cend(), id,
                                           [](const Entrada& e, Id buscado) { return e.id < buscado; });
        if (fila == m_filas.cend() || fila->id != id)
            return std::nullopt;
        return fila - m_filas.cbegin();
    }

    QList<Id> ids() const
    {
        QList<Id> lista;
        lista.reserve(m_filas.size());
        for (const Entrada& e : m_filas)
            lista.append(e.id);
        return lista;
    }

    int rowCount(const QModelIndex& padre = {}) const override
    {
        return padre.isValid() ? 0 : static_cast<int>(m_filas.size());
    }
    int columnCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : Fila::COLUMNAS; }

    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override
    {
        if (!indice.isValid() || indice.row() >= m_filas.size())
            return {};
        const Entrada& e = m_filas[indice.row()];
        switch (rol) {
        case Qt::DisplayRole:
            return e.fila.columna(indice.column());
        case ROL_IMAGEN:
            return indice.column() == 0 && e.fila.imagen ? QVariant(*e.fila.imagen) : QVariant();
        case ROL_ID:
            return QVariant::fromValue(e.id);
        default:
            return {};
        }
    }

    // Column headings without text.
    QVariant headerData(int, Qt::Orientation, int rol) const override
    {
        return rol == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }

private:
    struct Entrada
    {
        Id id;
        Fila fila;
    };
    QList<Entrada> m_filas;
    Id m_ultimoId = 0;
};
