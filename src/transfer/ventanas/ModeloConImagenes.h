#pragma once

#include <QIdentityProxyModel>

#include <functional>

// Shows a list's picture numbers as pictures: the number in rolImagen becomes the decoration.
class ModeloConImagenes final : public QIdentityProxyModel
{
    Q_OBJECT

public:
    ModeloConImagenes(int rolImagen, std::function<QPixmap(int)> imagen, QObject* padre = nullptr);
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;

private:
    int m_rolImagen;
    std::function<QPixmap(int)> m_imagen;
};
