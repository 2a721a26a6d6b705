#pragma once

#include "platform/impresion/SuperficieImpresion.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <deque>
#include <vector>

// The font, pen and brush a drawing was made with; a document keeps each distinct one once.
struct EstadoImpresion
{
    SuperficieImpresion::Fuente fuente;
    int estiloPluma = SuperficieImpresion::PLUMA_SOLIDA;
    int anchoPluma = 1;
    int colorPluma = 0;
    int estiloRelleno = SuperficieImpresion::RELLENO_HUECO;
    int colorRelleno = 0;

    friend bool operator==(const EstadoImpresion&, const EstadoImpresion&) = default;
};

size_t qHash(const EstadoImpresion& e, size_t semilla = 0);

// One drawing of a page until the document ends, in tenths of a millimetre from the page's top left
// corner. Kept small: a long printout holds hundreds of thousands of them.
struct TrazoImpresion
{
    enum class Forma : quint8
    {
        Rectangulo,
        RectanguloRedondeado,
        Linea,
        Texto,
    };

    // Texto: the caller's text, shared, of which the line is the part from a, b long (b -1: to its end).
    QString texto;
    // The start of a text's baseline, or a shape's first corner or end.
    float x1 = 0;
    float y1 = 0;
    // A shape's second corner or end; a text's line in texto.
    qint32 a = 0;
    qint32 b = -1;
    quint32 estado = 0;
    quint32 pagina = 1;
    // The corners of a rounded rectangle.
    qint16 anchoEsquina = 0;
    qint16 altoEsquina = 0;
    Forma forma = Forma::Texto;

    QStringView linea() const { return QStringView(texto).mid(a, b < 0 ? texto.size() - a : b); }
};

// The drawings of a document in the order they were made, each with its page.
class DocumentoImpresion
{
public:
    void limpia();
    // The index of a state, the same for equal states.
    quint32 estado(const EstadoImpresion& e);
    const EstadoImpresion& estadoDe(const TrazoImpresion& t) const { return m_estados[t.estado]; }
    void agrega(TrazoImpresion t);
    // Pages that exist, drawn on or not.
    int paginas() const { return m_paginas; }
    void abrePagina(int pagina);
    // The drawings of each page, as indices in the order they were made.
    std::vector<std::vector<quint32>> porPagina() const;
    const TrazoImpresion& trazo(quint32 i) const { return m_trazos[i]; }
    // The drawings of one page, in order.
    QList<TrazoImpresion> pagina(int p) const;

private:
    // A deque never moves what it holds as it grows.
    std::deque<TrazoImpresion> m_trazos;
    QList<EstadoImpresion> m_estados;
    QHash<EstadoImpresion, quint32> m_indices;
    int m_paginas = 1;
};
