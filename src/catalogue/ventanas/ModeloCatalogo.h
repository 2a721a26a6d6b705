#pragma once

#include "catalogue/logica/FilaCatalogo.h"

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
    static constexpr int COLUMNAS = 6;
    static constexpr int DESCRIPCION = 5;

    explicit ModeloCatalogo(QObject* padre = nullptr);

    int rowCount(const QModelIndex& padre = QModelIndex()) const override;
    int columnCount(const QModelIndex& padre = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // Every row at once: the view is reset once, not row by row.
    void reemplaza(ListaCatalogo lista);
    void ponTitulo(int columna, const QString& titulo);
    const ListaCatalogo& lista() const { return m_lista; }

private:
    ListaCatalogo m_lista;
    std::array<QString, COLUMNAS> m_titulos;
};
