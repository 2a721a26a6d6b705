/*
 * Turns the recorded drawings into painter calls on a printer or PDF device. pinta scales the
 * painter so that one unit is a tenth of a millimetre, walks the pages in order and replays each
 * page's drawings as they were made, so later ones cover earlier ones. The Qt font, pens and brush
 * of a state are built at its first use and then found by the state's index. A device failure ends
 * the work and comes back as an Error.
 */
#include "platform/impresion/PintaPaginas.h"

#include <QPagedPaintDevice>
#include <QHash>
#include <QPainter>

#include <algorithm>

namespace
{
Qt::PenStyle estiloPluma(int estilo)
{
    switch (estilo) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case SuperficieImpresion::PLUMA_NINGUNA:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// The painter's font, pen and brush for a state: the text's font and colour, or the shape's pen and brush.
struct Pinceles
{
    QFont letra;
    QPen pluma;
    QBrush relleno;
    QPen tinta;
};

// At 1200 dpi escalaY is 1200 / 254, about 4.72. A 10 point font is asked for at 10 / 4.72, about
// 2.12 points, which is some 35 pixels; the painter's scale makes that about 167, the 10 points
// wanted at 1200 dpi.
Pinceles pinceles(const EstadoImpresion& e, qreal escalaY)
{
    Pinceles p;
    // Point sizes are turned into pixels by the device and then scaled again by the painter.
    p.letra = PintaPaginas::fuente(e.fuente, e.fuente.tamano / 10.0 / escalaY);
    p.tinta = QPen(PintaPaginas::color(e.fuente.color));
    p.pluma = QPen(PintaPaginas::color(e.colorPluma));
    p.pluma.setStyle(estiloPluma(e.estiloPluma));
    // Width 0 would be a cosmetic pen in Qt, one device pixel wide whatever the scale; 1 is a
    // tenth of a millimetre.
    p.pluma.setWidthF(std::max(1, e.anchoPluma));
    p.relleno = e.estiloRelleno == SuperficieImpresion::RELLENO_SOLIDO ? QBrush(PintaPaginas::color(e.colorRelleno))
                                                                       : QBrush(Qt::NoBrush);
    return p;
}

void dibuja(QPainter& pintor, const TrazoImpresion& t, const Pinceles& p)
{
    if (t.forma == TrazoImpresion::Forma::Texto) {
        if (pintor.font() != p.letra)
            pintor.setFont(p.letra);
        pintor.setPen(p.tinta);
        pintor.drawText(QPointF(t.x1, t.y1), t.linea().toString());
        return;
    }
    pintor.setPen(p.pluma);
    pintor.setBrush(p.relleno);
    const QPointF desde(t.x1, t.y1);
    const QPointF hasta(t.a, t.b);
    const QRectF caja = QRectF(desde, hasta).normalized();
    switch (t.forma) {
    case TrazoImpresion::Forma::Rectangulo:
        pintor.drawRect(caja);
        break;
    case TrazoImpresion::Forma::RectanguloRedondeado:
        // The recorded corner sizes are full widths and Qt takes radii: a corner 50 wide gets a
        // radius of 25.
        pintor.drawRoundedRect(caja, t.anchoEsquina / 2.0, t.altoEsquina / 2.0);
        break;
    case TrazoImpresion::Forma::Linea:
        pintor.drawLine(desde, hasta);
        break;
    case TrazoImpresion::Forma::Texto:
        break;
    }
}
} // namespace

QColor PintaPaginas::color(int numero)
{
    return QColor(numero & 0xFF, (numero >> 8) & 0xFF, (numero >> 16) & 0xFF);
}

QFont PintaPaginas::fuente(const SuperficieImpresion::Fuente& f, qreal puntos)
{
    QFont letra(f.nombre);
    // Qt refuses a point size of zero or less, so a font of size 0 still gets a tiny one.
    letra.setPointSizeF(std::max(puntos, 0.1));
    letra.setBold(f.estilo & SuperficieImpresion::ESTILO_NEGRITA);
    letra.setItalic(f.estilo & SuperficieImpresion::ESTILO_CURSIVA);
    letra.setHintingPreference(QFont::PreferNoHinting);
    return letra;
}

Fallo PintaPaginas::pinta(const DocumentoImpresion& documento, QPagedPaintDevice& dispositivo)
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                     QStringLiteral("No se puede imprimir: la impresora o el archivo no están disponibles.")};
    const qreal escalaX = dispositivo.logicalDpiX() / DECIMAS_POR_PULGADA;
    const qreal escalaY = dispositivo.logicalDpiY() / DECIMAS_POR_PULGADA;
    // The few states of a document, made once.
    QHash<quint32, Pinceles> hechos;
    const std::vector<std::vector<quint32>> paginas = documento.porPagina();
    for (size_t i = 0; i < paginas.size(); ++i) {
        // begin has opened the first page already, so newPage comes before each later one, pages
        // without drawings included.
        if (i > 0 && !dispositivo.newPage()) {
            pintor.end();
            return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                         QStringLiteral("No se puede imprimir la página %1 del documento.").arg(i + 1)};
        }
        // Without the reset the scales of successive pages would multiply.
        pintor.resetTransform();
        pintor.scale(escalaX, escalaY);
        for (const quint32 indice : paginas[i]) {
            const TrazoImpresion& t = documento.trazo(indice);
            auto p = hechos.find(t.estado);
            if (p == hechos.end())
                p = hechos.insert(t.estado, pinceles(documento.estadoDe(t), escalaY));
            dibuja(pintor, t, *p);
        }
    }
    if (!pintor.end())
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE, QStringLiteral("No se pudo terminar la impresión.")};
    return std::nullopt;
}
