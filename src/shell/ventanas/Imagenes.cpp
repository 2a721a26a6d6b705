/*
 * Paints the window's images in code at each call and caches nothing, so a caller that needs one
 * often should keep it. A pixmap needs the GUI application to exist first.
 */
#include "shell/ventanas/Imagenes.h"

#include <QLinearGradient>
#include <QPainter>

namespace
{
QPixmap marcador(const QColor& color)
{
    QPixmap p(16, 16);
    // A new pixmap starts with undefined pixels, so the corners around the circle must be cleared.
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setBrush(color);
    pintor.setPen(color.darker());
    // The circle runs from 2 to 14 of 16 pixels, which leaves room for the outline.
    pintor.drawEllipse(2, 2, 12, 12);
    return p;
}
} // namespace

QPixmap Imagenes::fondo(int numero)
{
    switch (numero) {
    case 1: {
        QPixmap p(433, 320);
        QPainter pintor(&p);
        QLinearGradient degradado(0, 0, 0, p.height());
        degradado.setColorAt(0, QColor(140, 172, 221));
        degradado.setColorAt(1, QColor(40, 70, 130));
        pintor.fillRect(p.rect(), degradado);
        QFont letra(QStringLiteral("Sans Serif"), 36, QFont::Bold);
        pintor.setFont(letra);
        pintor.setPen(Qt::white);
        pintor.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("VELTRANO"));
        return p;
    }
    case 2: {
        QPixmap p(256, 256);
        p.fill(QColor(240, 244, 250));
        return p;
    }
    case 3:
        return marcador(QColor(230, 180, 30));
    case 4:
        return marcador(QColor(40, 160, 60));
    case 5:
        return marcador(QColor(150, 150, 150));
    default:
        // An unknown number gives a null pixmap.
        return {};
    }
}
