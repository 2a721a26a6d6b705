/*
 * Draws stored pages on a paged device. One painter serves the whole document: each page is scaled
 * from tenths of a millimetre to device dots, and its drawings are made in list order, so later
 * ones cover earlier ones. Each drawing brings its own font, or its own pen and brush, so nothing
 * set for one leaks into the next. A device that cannot be opened, advanced or closed ends the run
 * with an error.
 */
#include "platform/impresion/PintaPaginas.h"

#include <QPagedPaintDevice>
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

void dibuja(QPainter& pintor, const TrazoImpresion& t, qreal escalaY)
{
    if (t.forma == TrazoImpresion::Forma::Texto) {
        // Point sizes are turned into pixels by the device and then scaled again by the painter.
        pintor.setFont(PintaPaginas::fuente(t.fuente, t.fuente.tamano / 10.0 / escalaY));
        pintor.setPen(PintaPaginas::color(t.fuente.color));
        pintor.drawText(t.base, t.texto);
        return;
    }
    QPen pluma(PintaPaginas::color(t.colorPluma));
    pluma.setStyle(estiloPluma(t.estiloPluma));
    pluma.setWidthF(std::max(1, t.anchoPluma));
    pintor.setPen(pluma);
    pintor.setBrush(t.estiloRelleno == SuperficieImpresion::RELLENO_SOLIDO ? QBrush(PintaPaginas::color(t.colorRelleno))
                                                                          : QBrush(Qt::NoBrush));
    // The corners may come in either order, so the box is normalized; a line keeps its raw ends,
    // since sorting them could flip its slope.
    const QRectF caja = QRectF(t.desde, t.hasta).normalized();
    switch (t.forma) {
    case TrazoImpresion::Forma::Rectangulo:
        pintor.drawRect(caja);
        break;
    case TrazoImpresion::Forma::RectanguloRedondeado:
        // The stored corner is a full width and height while Qt wants radii: 20 by 20 becomes 10
        // by 10.
        pintor.drawRoundedRect(caja, t.esquinas.width() / 2, t.esquinas.height() / 2);
        break;
    case TrazoImpresion::Forma::Linea:
        pintor.drawLine(t.desde, t.hasta);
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
    // Qt does not accept a point size of zero or less.
    letra.setPointSizeF(std::max(puntos, 0.1));
    letra.setBold(f.estilo & SuperficieImpresion::ESTILO_NEGRITA);
    letra.setItalic(f.estilo & SuperficieImpresion::ESTILO_CURSIVA);
    letra.setHintingPreference(QFont::PreferNoHinting);
    return letra;
}

Fallo PintaPaginas::pinta(const QList<PaginaImpresion>& paginas, QPagedPaintDevice& dispositivo)
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                     QStringLiteral("No se puede imprimir: la impresora o el archivo no están disponibles.")};
    // At 508 dpi the scale is 2: 100 tenths of a millimetre become 200 dots, and a 10-point font
    // is asked for at 5 points.
    const qreal escalaX = dispositivo.logicalDpiX() / DECIMAS_POR_PULGADA;
    const qreal escalaY = dispositivo.logicalDpiY() / DECIMAS_POR_PULGADA;
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        // Painting begins on the first page, so only later ones are requested.
        if (i > 0 && !dispositivo.newPage()) {
            pintor.end();
            return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                         QStringLiteral("No se puede imprimir la página %1 del documento.").arg(i + 1)};
        }
        // scale() multiplies into the current transform; without the reset the second page would
        // be scaled twice.
        pintor.resetTransform();
        pintor.scale(escalaX, escalaY);
        for (const TrazoImpresion& t : paginas[i])
            dibuja(pintor, t, escalaY);
    }
    if (!pintor.end())
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE, QStringLiteral("No se pudo terminar la impresión.")};
    return std::nullopt;
}
