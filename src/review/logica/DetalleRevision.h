#pragma once

#include "platform/comun/Error.h"
#include "responses/logica/FilaResultado.h"
#include "review/logica/CatalogoRevision.h"

#include <QString>

#include <array>

// What the review window's detail area shows for one result: the captions of its three boxes and
// their texts.
struct DetalleResultado
{
    static const std::array<QString, 3> TITULOS;

    // Captions of lblRevision(1) to lblRevision(3).
    std::array<QString, 3> titulos = TITULOS;
    // txtRevision(0): the error's type.
    QString tipoError;
    // txtRevision(1): its description.
    QString descripcion;
    // rtbRevision: the possible solution.
    QString solucion;
    // A look-up that the database refused; the boxes then stay empty.
    Fallo fallo;
};

// The detail of the selected result row of an answer of kind tipo (the kind list's index, -1 when no
// kind is chosen); fila is nothing when the list holds no row or none is selected. Catalogue texts
// are upper-cased, the answer's own data and the type names shown as they are.
DetalleResultado Muestra_Detalle(int tipo, const FilaResultado* fila, CatalogoRevision& catalogo);
