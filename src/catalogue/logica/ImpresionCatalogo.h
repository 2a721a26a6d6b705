#pragma once

#include "catalogue/logica/FilaCatalogo.h"
#include "platform/comun/Error.h"
#include "platform/impresion/SuperficieImpresion.h"

#include <QString>

#include <functional>

// The printed catalogue: the listed rows as one document on the window's print surface, a page
// header on every page, one band per row shaded on every second band, long descriptions wrapped,
// and "Página p de n" written back on every page once the rows are done.
class ImpresionCatalogo final
{
public:
    // The window's progress bar.
    struct Avance
    {
        std::function<void(int filas)> inicia; // minimum 0, value 0, maximum the rows; shown
        std::function<void(int fila)> avanza;  // the row about to be drawn, 1 to the rows
        std::function<void()> termina;         // value 0; hidden
    };

    // Page coordinates in tenths of a millimetre.
    static constexpr int Y_PRIMERA_FILA = 360;
    // No band reaches below this line: the frame ends at 2700 and the footer starts at 2715. On a
    // shorter paper than A4 the three rise by the difference.
    static constexpr int Y_LIMITE_BANDAS = 2650;
    static constexpr int CARACTERES_POR_LINEA = SuperficieImpresion::CARACTERES_POR_LINEA;
    static constexpr int COLOR_SOMBRA = 14527628; // red 140, green 172, blue 221

    ImpresionCatalogo(SuperficieImpresion& swpErrores, Avance avance);

    // Prints the rows by the kind that listed them; the surface's failure to send the document out.
    // An empty list starts no document.
    Fallo Imprime_Catalogo(const ListaCatalogo& lista);

    // The page header on the page being drawn.
    void Encabezado_Catalogo(const QString& Titulo, int TipoCatalogo);

    // What the window says when the document could not be sent out.
    static QString mensajeFallo(const Error& error);

private:
    // The lines the row's description wraps to in its box: they make how far the row moves the next
    // one down, which is also the height of its band.
    int lineasDeFila(const FilaCatalogo& fila, int TipoCatalogo);
    // The keys and the description of one row at y.
    void dibujaFila(const FilaCatalogo& fila, int TipoCatalogo, int y, int lineas);

    SuperficieImpresion& m_swp;
    Avance m_avance;
    QString NombreFuente;
    int ColorFuente = 0;
    // How much shorter than A4 the document's paper is.
    int m_subida = 0;
};
