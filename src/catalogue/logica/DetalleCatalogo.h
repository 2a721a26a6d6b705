#pragma once

#include "catalogue/logica/FilaCatalogo.h"

#include <QString>

// What the detail window frmMsgErr shows of one listed row, by the kind that listed it.
namespace DetalleCatalogo
{
struct Textos
{
    QString caption;
    // rtbErr1: each key's caption, ": " and its value followed by four blanks, the last one too.
    QString claves;
    // rtbErr2: the description as the list shows it.
    QString descripcion;
};

Textos textos(const ListaCatalogo& lista, const FilaCatalogo& fila);
} // namespace DetalleCatalogo
