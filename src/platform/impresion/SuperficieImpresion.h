#pragma once

#include "platform/comun/Error.h"

#include <QString>

// The print control that reports draw on. Coordinates are whole numbers in tenths of a millimetre
// from the page's top left corner (unit 2), font sizes in tenths of a point, colours 24-bit with red
// in the low byte. One document at a time, from Inicia_Documento to Termina_Documento; font, pen,
// brush and alignment hold until changed. Drawing goes to the current page, which Fija_Pagina can
// move back to an earlier page; the pages are rendered when the document ends.
class SuperficieImpresion
{
public:
    // Alignment modes of Fija_Alineacion.
    static constexpr int ALINEA_IZQUIERDA = 0;
    static constexpr int ALINEA_CENTRO = 6;
    // Font styles of Fija_Fuente.
    static constexpr int ESTILO_NORMAL = 0;
    static constexpr int ESTILO_NEGRITA = 4;
    static constexpr int ESTILO_CURSIVA = 8;
    // Pen styles of Fija_Pluma: solid, none. Brush styles of Fija_Relleno: solid, hollow.
    static constexpr int PLUMA_SOLIDA = 0;
    static constexpr int PLUMA_NINGUNA = 5;
    static constexpr int RELLENO_SOLIDO = 0;
    static constexpr int RELLENO_HUECO = 1;
    // The word-break flag of Escribe_Texto_Ajustado.
    static constexpr int AJUSTE_PALABRAS = 16;
    // The width of a line, in characters, by which the count of a wrapped text is read.
    static constexpr int CARACTERES_POR_LINEA = 115;
    static constexpr int ALTO_A4 = 2970;

    // The lines that a count of Escribe_Texto_Ajustado stands for: 1 for 0.
    static int lineasDeCuenta(int cuenta)
    {
        return cuenta <= 0 ? 1 : (cuenta + CARACTERES_POR_LINEA - 1) / CARACTERES_POR_LINEA;
    }

    struct Fuente
    {
        QString nombre;
        int tamano = 0; // tenths of a point
        int estilo = 0;
        int color = 0;

        friend bool operator==(const Fuente&, const Fuente&) = default;
        // The same face, size and style: texts measure the same, whatever their colour.
        bool mismaLetra(const Fuente& otra) const
        {
            return nombre == otra.nombre && tamano == otra.tamano && estilo == otra.estilo;
        }
    };

    virtual ~SuperficieImpresion() = default;

    virtual void Inicia_Documento() = 0;
    virtual void Fija_Unidades(int unidad) = 0;
    virtual void Fija_Opcion(int valor) = 0;
    virtual void Fija_Opcion_Catalogo(int valor) = 0;
    // 1 at the start; the current page plus 1 opens a new page; p sends later drawing to page p.
    virtual void Fija_Pagina(int pagina) = 0;
    // The current page; after the last page, the page count.
    virtual int Pagina() const = 0;
    virtual Fuente Lee_Fuente() const = 0;
    virtual void Fija_Fuente(const QString& nombre, int tamano, int estilo, int color) = 0;
    virtual void Fija_Alineacion(int modo) = 0;
    virtual void Fija_Pluma(int estilo, int ancho, int color) = 0;
    virtual void Fija_Relleno(int estilo, int color) = 0;
    virtual void Dibuja_Rectangulo(int x1, int y1, int x2, int y2) = 0;
    virtual void Dibuja_Rectangulo_Redondeado(int x1, int y1, int x2, int y2, int ancho, int alto) = 0;
    virtual void Dibuja_Linea(int x1, int y1, int x2, int y2) = 0;
    // One line, its top at y; x is its left edge or its centre by the alignment.
    virtual void Escribe_Texto(int x, int y, const QString& texto) = 0;
    // The text wrapped at word breaks inside the box. cuenta: 0 for a single line; otherwise a number
    // of characters whose lines at 115 a line are the lines the text took.
    virtual void Escribe_Texto_Ajustado(const QString& texto, int x1, int y1, int x2, int y2, int banderas, int modo,
                                        int& cuenta) = 0;
    // The count that Escribe_Texto_Ajustado gives for the text in a box from x1 to x2 in the current
    // font, without drawing it: the height of a band is known before the band is drawn.
    virtual int Mide_Texto_Ajustado(const QString& texto, int x1, int x2, int banderas) = 0;
    // The height of the document's pages, fixed when it begins: 2970 on A4, 2794 on Letter.
    virtual int Alto_Pagina() const = 0;
    // How much shorter than A4 the document's paper is: what the limits laid out for A4 rise by.
    int diferenciaConA4() const { return ALTO_A4 - Alto_Pagina(); }
    // Ends the document and sends it out; a failure (no printer, a file that cannot be written) comes
    // back, and the caller reports it.
    virtual Fallo Termina_Documento() = 0;
};
