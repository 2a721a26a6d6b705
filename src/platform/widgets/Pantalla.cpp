#include "platform/widgets/Pantalla.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace
{
class AlMostrar final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && objeto == parent()) {
            Pantalla::colocaDentro(*static_cast<QWidget*>(objeto));
            deleteLater();
            objeto->removeEventFilter(this);
        }
        return QObject::eventFilter(objeto, evento);
    }
};
} // namespace

void Pantalla::colocaAlMostrar(QWidget& ventana)
{
    ventana.installEventFilter(new AlMostrar(&ventana));
}

void Pantalla::colocaDentro(QWidget& ventana)
{
    const QScreen* pantalla = ventana.screen();
    if (!pantalla)
        return;
    const QRect libre = pantalla->availableGeometry();
    // Before the window system has framed the window its frame is unknown: a title bar is assumed.
    QMargins marco(ventana.geometry().left() - ventana.frameGeometry().left(),
                   ventana.geometry().top() - ventana.frameGeometry().top(),
                   ventana.frameGeometry().right() - ventana.geometry().right(),
                   ventana.frameGeometry().bottom() - ventana.geometry().bottom());
    if (marco.isNull() && ventana.isWindow() && !(ventana.windowFlags() & Qt::FramelessWindowHint)) {
        const int borde = ventana.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        marco = QMargins(borde, ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight) + borde, borde, borde);
    }
    const QSize dentro = libre.size().shrunkBy(marco);
    if (ventana.width() > dentro.width() || ventana.height() > dentro.height())
        ventana.resize(ventana.size().boundedTo(dentro));
    // A window's position is its frame's.
    QRect exterior(ventana.pos(), ventana.size().grownBy(marco));
    if (!ventana.testAttribute(Qt::WA_Moved))
        exterior.moveCenter(libre.center());
    exterior.moveLeft(qBound(libre.left(), exterior.left(), libre.right() - exterior.width() + 1));
    exterior.moveTop(qBound(libre.top(), exterior.top(), libre.bottom() - exterior.height() + 1));
    if (exterior.topLeft() != ventana.pos())
        ventana.move(exterior.topLeft());
}
