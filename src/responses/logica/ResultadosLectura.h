#pragma once

#include "platform/comun/Error.h"
#include "responses/logica/DocumentoDetalle.h"
#include "responses/logica/FilaResultado.h"

#include <QList>
#include <QString>

// The body that a kind's reader gives the plain-text review; on a failure, what it had read so far.
struct CuerpoRevision
{
    QString texto;
    Fallo fallo;
};

// What a review-list load gives the review window: the rows, the detail box, and the failure that
// ended the load early (the rows and the detail written before it stay).
struct CargaRevision
{
    QList<FilaResultado> filas;
    DocumentoDetalle detalle;
    Fallo fallo;

    // The text of the message box that reports the failure; empty when the load succeeded.
    QString mensaje() const;
};
