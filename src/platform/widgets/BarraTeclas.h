#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QToolBar;
class QWidget;

// A window's toolbar: buttons with a caption under their picture, each action named by its key, and
// one routine that every button calls with its key.
namespace BarraTeclas
{
struct Boton
{
    QString clave;
    QString texto;
    QString ayuda;
    QIcon imagen;
};

// The toolbar, not movable; its actions by key go into acciones.
QToolBar* crea(QWidget* ventana, const QString& nombre, QSize tamanoImagen, const QList<Boton>& botones,
               const std::function<void(const QString&)>& pulsa, QHash<QString, QAction*>& acciones);
} // namespace BarraTeclas
