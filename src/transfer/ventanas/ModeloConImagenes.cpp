/*
 * Answers the decoration role by fetching the number under rolImagen from the source model and
 * passing it to the picture function; other roles pass through unchanged.
 */
#include "transfer/ventanas/ModeloConImagenes.h"

#include <QPixmap>

#include <utility>

ModeloConImagenes::ModeloConImagenes(int rolImagen, std::function<QPixmap(int)> imagen, QObject* padre)
    : QIdentityProxyModel(padre), m_rolImagen(rolImagen), m_imagen(std::move(imagen))
{
}

QVariant ModeloConImagenes::data(const QModelIndex& indice, int rol) const
{
    if (rol != Qt::DecorationRole)
        return QIdentityProxyModel::data(indice, rol);
    const QVariant numero = QIdentityProxyModel::data(indice, m_rolImagen);
    // Without a number the picture function is not called.
    if (!numero.isValid())
        return {};
    return m_imagen(numero.toInt());
}
