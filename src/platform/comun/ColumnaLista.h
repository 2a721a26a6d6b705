#pragma once

#include <QString>
#include <Qt>

// How a window's list shows one of its columns.
struct ColumnaLista
{
    QString titulo;
    // In twips; 0 hides the column, which still carries its data.
    int ancho;
    Qt::Alignment alineacion;
};
