#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// For tests: a printed PDF file read back with pdftotext, positions in millimetres from the page's
// top left corner.
struct PalabraPdf
{
    int pagina = 0; // from 1
    QString texto;
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;

    double centro() const { return (izquierda + derecha) / 2; }
};

struct DocumentoPdf
{
    // Width and height of the first page.
    double ancho = 0;
    double alto = 0;
    QList<PalabraPdf> palabras;
    // The text of each page, in reading order.
    QStringList paginas;

    // The words of a page (or of every page with 0), joined with single blanks.
    QString texto(int pagina = 0) const;
    // The first word of that text on a page (any page with 0); a test failure when there is none.
    PalabraPdf palabra(const QString& texto, int pagina = 0) const;
};

// The document, or a test failure (and an empty document) when pdftotext cannot read it.
DocumentoPdf leePdf(const QString& ruta);

// The PDF files of a folder, by name.
QStringList archivosPdf(const QString& carpeta);
