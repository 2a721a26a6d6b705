#pragma once

#include <QList>
#include <QString>

#include <array>

// One row of the catalogue list: the item's own text (hidden), sub-items 1 to 4 the kind's key
// values, sub-item 5 the description in capitals. Values are the database's plain text.
struct FilaCatalogo
{
    QString id;
    std::array<QString, 4> claves;
    QString descripcion;
};

// What a search listed. The rows remember the kind that listed them and the combo's text at that
// moment, so that the detail window and the printout treat them by that kind whatever is picked since.
struct ListaCatalogo
{
    int TipoCatalogo = 0;
    QString textoCombo;
    QList<FilaCatalogo> filas;
};
