/*
 * Paints the transfer window's pictures at run time instead of loading them. List pictures come
 * from hoja, which draws a marked sheet; toolbar and button pictures come from simbolo, which
 * prepares the pixmap and painter and lets a small function draw the shape. Shapes are given in
 * grid units, 16 or 32 to a side, and multiplied by m to get pixels. Picture numbers start at 1,
 * and an unknown number gives an empty picture.
 */
#include "transfer/ventanas/ImagenesTransferencia.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace
{
// Band colour and the one or two characters written on it; the position in LISTA is the picture
// number less one.
struct Dibujo
{
    QColor color;
    const char* marca;
};

// 1 a first answer; 2 SAAI M3, encargo conferido and cartas cupo; 3, 4, 5, 7, 10 and 12 the kinds of
// electronic payment; 8 Sagarpa; 13 Profepa. 6, 9 and 11 are not used by the lists.
const Dibujo LISTA[ImagenesTransferencia::NUMERO_LISTA] = {
    {QColor(46, 139, 87), "K"},  {QColor(30, 80, 160), "M"},  {QColor(214, 120, 20), "5"},
    {QColor(214, 120, 20), "8"}, {QColor(214, 120, 20), "11"}, {QColor(120, 120, 120), "?"},
    {QColor(214, 120, 20), "9"}, {QColor(60, 140, 40), "S"},  {QColor(120, 120, 120), "?"},
    {QColor(214, 120, 20), "E"}, {QColor(120, 120, 120), "?"}, {QColor(214, 120, 20), "3"},
    {QColor(140, 90, 40), "P"},
};

// A sheet with a folded corner and a mark on a coloured band.
QPixmap hoja(int lado, const QColor& color, const QString& marca)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    // One grid unit is a sixteenth of the side, so it is exactly one pixel at the size lista()
    // asks for.
    const qreal m = lado / 16.0;
    QPainterPath contorno;
    contorno.moveTo(2 * m, 0.5 * m);
    contorno.lineTo(10.5 * m, 0.5 * m);
    contorno.lineTo(14 * m, 4 * m);
    contorno.lineTo(14 * m, 15.5 * m);
    contorno.lineTo(2 * m, 15.5 * m);
    contorno.closeSubpath();
    pintor.setPen(QPen(color.darker(140), m));
    pintor.setBrush(Qt::white);
    pintor.drawPath(contorno);
    // The outline's pen is one unit wide and centred on x = 2, so it reaches 2.5; the band starts
    // there and leaves the border visible.
    pintor.fillRect(QRectF(2.5 * m, 7 * m, 11 * m, 8 * m), color);
    QFont letra(QStringLiteral("Sans Serif"));
    // The cast cuts off the fraction: at 16 pixels a single character is 7 pixels high, and a pair
    // such as "11" is 6 so that it fits the band.
    letra.setPixelSize(static_cast<int>(marca.size() > 1 ? 6.5 * m : 7.5 * m));
    letra.setBold(true);
    pintor.setFont(letra);
    pintor.setPen(Qt::white);
    pintor.drawText(QRectF(2.5 * m, 7 * m, 11 * m, 8 * m), Qt::AlignCenter, marca);
    return p;
}

// traza receives the painter with pen and brush already set from color, plus the grid unit; it may
// change both, since the painter is discarded afterwards.
QPixmap simbolo(int lado, const QColor& color, const std::function<void(QPainter&, qreal)>& traza)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The grid has 32 units whatever the side: m is 1 for a 32-pixel toolbar icon and 0.625 for a
    // 20-pixel button, so the same coordinates serve both.
    const qreal m = lado / 32.0;
    pintor.setPen(QPen(color.darker(130), 2 * m, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.setBrush(color);
    traza(pintor, m);
    return p;
}

QPolygonF flecha(qreal m, bool arriba)
{
    // y0 is the tip, y1 the base of the head and y2 the end of the shaft. The base stays at the
    // middle, 16, so swapping 4 and 28 turns the arrow over.
    const qreal y0 = arriba ? 4 : 28;
    const qreal y1 = arriba ? 16 : 16;
    const qreal y2 = arriba ? 28 : 4;
    // The points run round the outline from the tip; the head spans x from 5 to 27 and the shaft
    // from 12 to 20, both centred on 16.
    return QPolygonF({QPointF(16 * m, y0 * m), QPointF(27 * m, y1 * m), QPointF(20 * m, y1 * m),
                      QPointF(20 * m, y2 * m), QPointF(12 * m, y2 * m), QPointF(12 * m, y1 * m),
                      QPointF(5 * m, y1 * m)});
}
} // namespace

QPixmap ImagenesTransferencia::lista(int numero)
{
    if (numero < 1 || numero > NUMERO_LISTA)
        return {};
    // The range check above must come first, as the number less one indexes the array directly: 5
    // reads LISTA[4], marked "11".
    const Dibujo& d = LISTA[numero - 1];
    return hoja(16, d.color, QString::fromLatin1(d.marca));
}

QIcon ImagenesTransferencia::barra(int numero)
{
    const int lado = 32;
    switch (numero) {
    case 1: // enviar
        return QIcon(simbolo(lado, QColor(40, 150, 70), [](QPainter& p, qreal m) { p.drawPolygon(flecha(m, true)); }));
    case 2: // recibir
        return QIcon(
            simbolo(lado, QColor(40, 100, 190), [](QPainter& p, qreal m) { p.drawPolygon(flecha(m, false)); }));
    case 3: // manual
        return QIcon(simbolo(lado, QColor(90, 60, 150), [](QPainter& p, qreal m) {
            p.drawRoundedRect(QRectF(6 * m, 3 * m, 20 * m, 26 * m), 2 * m, 2 * m);
            // The pen changes only after the sheet is drawn, so its border keeps the dark colour
            // and the text lines are white.
            p.setPen(QPen(Qt::white, 2 * m));
            for (int y : {10, 15, 20})
                p.drawLine(QPointF(10 * m, y * m), QPointF(22 * m, y * m));
        }));
    case 4: // detener
        return QIcon(simbolo(lado, QColor(200, 40, 40), [](QPainter& p, qreal m) {
            QPolygonF octogono;
            // Corners are in grid units and are scaled one at a time, since the polygon is drawn
            // in pixels.
            for (QPointF q : {QPointF(11, 3), QPointF(21, 3), QPointF(29, 11), QPointF(29, 21), QPointF(21, 29),
                              QPointF(11, 29), QPointF(3, 21), QPointF(3, 11)})
                octogono << q * m;
            p.drawPolygon(octogono);
        }));
    case 5: // password
        return QIcon(simbolo(lado, QColor(210, 160, 30), [](QPainter& p, qreal m) {
            // The round head ends at x = 17 and the shaft starts at 16, so the parts of the key
            // overlap without a gap.
            p.drawEllipse(QRectF(3 * m, 9 * m, 14 * m, 14 * m));
            p.drawRect(QRectF(16 * m, 14 * m, 13 * m, 4 * m));
            p.drawRect(QRectF(24 * m, 18 * m, 3 * m, 5 * m));
        }));
    case 6: // salir
        return QIcon(simbolo(lado, QColor(110, 110, 110), [](QPainter& p, qreal m) {
            p.drawRect(QRectF(5 * m, 4 * m, 14 * m, 24 * m));
            // Only the brush changes: the arrowhead is red but keeps the border pen of the door.
            p.setBrush(QColor(200, 60, 50));
            p.drawPolygon(QPolygonF({QPointF(30 * m, 16 * m), QPointF(22 * m, 9 * m), QPointF(22 * m, 23 * m)}));
        }));
    default:
        return {};
    }
}

QIcon ImagenesTransferencia::boton(Boton boton)
{
    const int lado = 20;
    switch (boton) {
    case Boton::Buscar:
        return QIcon(simbolo(lado, QColor(230, 230, 240), [](QPainter& p, qreal m) {
            p.setPen(QPen(QColor(40, 60, 120), 3 * m));
            // The circle has its centre at 12.5 and radius 7.5, so its rim at 45 degrees lies near
            // 17.8; the handle starts at 18 and meets it.
            p.drawEllipse(QRectF(5 * m, 5 * m, 15 * m, 15 * m));
            p.drawLine(QPointF(18 * m, 18 * m), QPointF(27 * m, 27 * m));
        }));
    case Boton::Elimina:
    case Boton::EliminaRecepcion:
        return QIcon(simbolo(lado, QColor(200, 50, 50), [](QPainter& p, qreal m) {
            // Lines are painted with the pen alone, so the cross needs its colour there; the brush
            // set by simbolo has no effect on it.
            p.setPen(QPen(QColor(200, 50, 50), 5 * m, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8 * m, 8 * m), QPointF(24 * m, 24 * m));
            p.drawLine(QPointF(24 * m, 8 * m), QPointF(8 * m, 24 * m));
        }));
    case Boton::Limpia:
        return QIcon(simbolo(lado, QColor(150, 150, 160), [](QPainter& p, qreal m) {
            p.drawRect(QRectF(9 * m, 9 * m, 14 * m, 19 * m));
            p.drawRect(QRectF(6 * m, 5 * m, 20 * m, 4 * m));
        }));
    case Boton::Imprime:
        return QIcon(simbolo(lado, QColor(90, 90, 100), [](QPainter& p, qreal m) {
            // The order makes the overlaps right: the body, from y = 12, covers the foot of the
            // upper sheet, which ends at 13, and the lower sheet is painted over the body from 20.
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9 * m, 3 * m, 14 * m, 10 * m));
            p.setBrush(QColor(90, 90, 100));
            p.drawRoundedRect(QRectF(3 * m, 12 * m, 26 * m, 11 * m), 2 * m, 2 * m);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9 * m, 20 * m, 14 * m, 9 * m));
        }));
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here.
    return {};
}
