/*
 * Builds a toolbar from a list of button descriptions and routes each click to one shared routine.
 */
#include "platform/widgets/BarraTeclas.h"

#include <QAction>
#include <QToolBar>

QToolBar* BarraTeclas::crea(QWidget* ventana, const QString& nombre, QSize tamanoImagen, const QList<Boton>& botones,
                            const std::function<void(const QString&)>& pulsa, QHash<QString, QAction*>& acciones)
{
    auto* barra = new QToolBar(ventana);
    barra->setObjectName(nombre);
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setIconSize(tamanoImagen);
    barra->setMovable(false);
    for (const Boton& b : botones) {
        QAction* a = barra->addAction(b.imagen, b.texto);
        a->setObjectName(b.clave);
        a->setToolTip(b.ayuda);
        const QString clave = b.clave;
        // The routine and key are captured by value because the references may be gone when a
        // button is pressed; with ventana as context, the connection ends with the window.
        QObject::connect(a, &QAction::triggered, ventana, [pulsa, clave] { pulsa(clave); });
        acciones.insert(clave, a);
    }
    return barra;
}
