#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QStyle;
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

// The toolbar, not movable; its actions by key go into acciones. The pictures are of tamanoImagen, or
// smaller where the toolbar is too low for them over their captions.
QToolBar* crea(QWidget* ventana, const QString& nombre, QSize tamanoImagen, const QList<Boton>& botones,
               const std::function<void(const QString&)>& pulsa, QHash<QString, QAction*>& acciones);

// The picture of a print button: the desktop's, or the style's where the desktop has none.
QIcon imagenImprimir(const QStyle* estilo);
} // namespace BarraTeclas
