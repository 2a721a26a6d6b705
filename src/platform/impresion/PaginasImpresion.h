#pragma once

#include "platform/impresion/SuperficieImpresion.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>

// What a printed page holds until the document ends: its drawings in order, each with the state it
// was made in, in tenths of a millimetre from the page's top left corner.
struct TrazoImpresion
{
    enum class Forma
    {
        Rectangulo,
        RectanguloRedondeado,
        Linea,
        Texto,
    };

    Forma forma = Forma::Texto;
    // Two corners of a rectangle, or the two ends of a line.
    QPointF desde;
    QPointF hasta;
    // The width and height of a rounded corner.
    QSizeF esquinas;
    // One line of text from the start of its baseline.
    QPointF base;
    QString texto;
    SuperficieImpresion::Fuente fuente;
    int estiloPluma = SuperficieImpresion::PLUMA_SOLIDA;
    int anchoPluma = 1;
    int colorPluma = 0;
    int estiloRelleno = SuperficieImpresion::RELLENO_HUECO;
    int colorRelleno = 0;
};

using PaginaImpresion = QList<TrazoImpresion>;
