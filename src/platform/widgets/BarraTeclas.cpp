#include "platform/widgets/BarraTeclas.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QToolBar>

namespace
{
// Keeps every caption clear of its picture: the pictures shrink, down from the size asked for, until
// the tallest button fits the toolbar's height.
class AjusteImagenes final : public QObject
{
public:
    AjusteImagenes(QToolBar* barra, QSize tamano) : QObject(barra), m_barra(barra), m_tamano(tamano) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == m_barra && (evento->type() == QEvent::Resize || evento->type() == QEvent::Show))
            ajusta();
        return QObject::eventFilter(objeto, evento);
    }

private:
    void ajusta()
    {
        m_barra->setIconSize(m_tamano);
        const QLayout* disposicion = m_barra->layout();
        const int alto = m_barra->contentsRect().marginsRemoved(disposicion->contentsMargins()).height();
        int sobra = 0;
        for (QAction* a : m_barra->actions()) {
            if (const QWidget* boton = m_barra->widgetForAction(a))
                sobra = qMax(sobra, boton->sizeHint().height() - alto);
        }
        if (sobra > 0) {
            const int lado = qMax(8, m_tamano.height() - sobra);
            m_barra->setIconSize(m_tamano.scaled(lado, lado, Qt::KeepAspectRatio));
        }
    }

    QToolBar* m_barra;
    QSize m_tamano;
};
} // namespace

QToolBar* BarraTeclas::crea(QWidget* ventana, const QString& nombre, QSize tamanoImagen, const QList<Boton>& botones,
                            const std::function<void(const QString&)>& pulsa, QHash<QString, QAction*>& acciones)
{
    auto* barra = new QToolBar(ventana);
    barra->setObjectName(nombre);
    barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->setIconSize(tamanoImagen);
    // The buttons take the toolbar's whole height.
    barra->layout()->setContentsMargins(0, 0, 0, 0);
    barra->installEventFilter(new AjusteImagenes(barra, tamanoImagen));
    barra->setMovable(false);
    for (const Boton& b : botones) {
        QAction* a = barra->addAction(b.imagen, b.texto);
        a->setObjectName(b.clave);
        a->setToolTip(b.ayuda);
        const QString clave = b.clave;
        QObject::connect(a, &QAction::triggered, ventana, [pulsa, clave] { pulsa(clave); });
        acciones.insert(clave, a);
    }
    return barra;
}

QIcon BarraTeclas::imagenImprimir(const QStyle* estilo)
{
    return QIcon::fromTheme(QStringLiteral("document-print"), estilo->standardIcon(QStyle::SP_FileDialogDetailedView));
}
