#pragma once

#include "responses/logica/FilaResultado.h"

#include <QAbstractTableModel>
#include <QList>

// The rows of the review window's result list, one per result, every column as text.
class ModeloResultados final : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    void ponFilas(QList<FilaResultado> filas);
    const QList<FilaResultado>& filas() const { return m_filas; }

private:
    QList<FilaResultado> m_filas;
};
