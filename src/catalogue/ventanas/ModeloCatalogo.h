#pragma once

#include "catalogue/logica/FilaCatalogo.h"
#include "catalogue/logica/TiposCatalogo.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>

// The rows of lvwErrores in report view: column 0 the item's own text, 1 to 4 the key values
// (centred), 5 the description.
class ModeloCatalogo final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeloCatalogo)

public:
    static constexpr int COLUMNAS = TiposCatalogo::COLUMNAS_LISTA;
    static constexpr int DESCRIPCION = TiposCatalogo::COLUMNA_DESCRIPCION;

    explicit ModeloCatalogo(QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // Every row at once: the view is reset once, not row by row.
    void reemplaza(ListaCatalogo lista);
    // The captions and alignments of the columns.
    void ponColumnas(const TiposCatalogo::ColumnasLista& columnas);
    const ListaCatalogo& lista() const { return m_lista; }

private:
    ListaCatalogo m_lista;
    TiposCatalogo::ColumnasLista m_columnas;
};
