#pragma once

#include "platform/comun/Error.h"
#include "platform/impresion/PaginasImpresion.h"

#include <QColor>
#include <QFont>
#include <QList>

class QPagedPaintDevice;

namespace PintaPaginas
{
// Tenths of a millimetre to the inch.
constexpr qreal DECIMAS_POR_PULGADA = 254.0;

// A colour number with red in the low byte, green next and blue above.
QColor color(int numero);

// The font of a print font at a size in points: style bit 4 bold, bit 8 italic, without hinting so
// that its measures do not depend on the device's resolution.
QFont fuente(const SuperficieImpresion::Fuente& f, qreal puntos);

// Draws the pages on the device, one after another, the page's corner at the device's origin.
Fallo pinta(const DocumentoImpresion& documento, QPagedPaintDevice& dispositivo);
} // namespace PintaPaginas
