/*
 * Builds the texts of the detail window from a listed row, using the kind stored in the list.
 */
#include "catalogue/logica/DetalleCatalogo.h"

#include "catalogue/logica/TiposCatalogo.h"

DetalleCatalogo::Textos DetalleCatalogo::textos(const ListaCatalogo& lista, const FilaCatalogo& fila)
{
    const TiposCatalogo::Tipo& tipo = TiposCatalogo::tipo(lista.TipoCatalogo);
    Textos t;
    t.caption = TiposCatalogo::titulo(lista.textoCombo);
    // Slots of fila.claves beyond the kind's own keys are left out.
    for (int n = 0; n < tipo.claves; ++n)
        t.claves += QString::fromUtf8(tipo.clave[n].caja) + QStringLiteral(": ") + fila.claves[n] + QStringLiteral("    ");
    t.descripcion = fila.descripcion;
    return t;
}
