#pragma once

#include "platform/comun/ColumnaLista.h"

#include <QString>

#include <array>

// One row of the review window's result list. Every column is text; a column that a reader does
// not fill stays empty. The review window reads the columns by position.
struct FilaResultado
{
    static constexpr int COLUMNAS = 11;
    static constexpr int DATOS = 7;

    // Column 0, hidden: the row's own text.
    QString texto;
    // Column 1 "Resultado": "ERROR", "ADVERTENCIA", "FIRMA", "FOLIO", or empty for a free-text line.
    QString resultado;
    // Column 2 "Operación": the pedimento, folio or operation.
    QString operacion;
    // Column 3 "Firma ó Desglose del Error": the firma, a summary of the fields, or the free text.
    QString desglose;
    // Columns 4 to 10, hidden: "Dato0" to "Dato6".
    std::array<QString, DATOS> dato;

    // Column n, 0 to 10; empty text for any other n.
    QString columna(int n) const;
    // The list's columns 0 to 10.
    static const std::array<ColumnaLista, COLUMNAS>& columnasLista();
    // The list's column header: empty for column 0, "Dato0" to "Dato6" for 4 to 10, and for any other n.
    static QString encabezado(int n);

    bool operator==(const FilaResultado&) const = default;
};
