#pragma once

#include <QByteArrayView>

// One record (line) of a Validación answer, its fields as views on the line's bytes.
struct RespuestaValidacion
{
    enum class Clase
    {
        TextoLibre,  // the second character is not a digit
        Error,       // "E" and a digit
        Advertencia, // "A" and a digit
        Firma,       // "F" and a digit
        Otra,        // any other letter and a digit: skipped
    };

    Clase clase = Clase::TextoLibre;
    // Columns 2-8.
    QByteArrayView pedimento;
    // Errors and warnings: columns 9-11.
    QByteArrayView registro;
    // Columns 12-15 hold a number: the record carries línea, tipo, campo and número.
    bool conLinea = false;
    // Four digits of línea in a line shorter than 21 characters, five otherwise.
    int digitosLinea = 4;
    QByteArrayView linea;
    QByteArrayView tipo;
    QByteArrayView campo;
    QByteArrayView numero;
    // Firma records: columns 9-16.
    QByteArrayView firma;

    bool esErrorOAdvertencia() const { return clase == Clase::Error || clase == Clase::Advertencia; }

    // The view fields point into linea, which must outlive the record.
    static RespuestaValidacion lee(QByteArrayView linea);
};
