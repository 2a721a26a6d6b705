#pragma once

#include "platform/comun/Error.h"
#include "platform/impresion/SuperficieImpresion.h"
#include "responses/logica/FilaResultado.h"
#include "review/logica/CatalogoRevision.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

// The printing of the detail box for a pre-validation answer: the printer dialog, then the box as it
// shows; a cancelled dialog prints nothing.
using ImprimeDetalle = std::function<Fallo()>;

// Prints the review report of an answer file: for kind 0 the detail box; for kinds 1 to 6 one
// document on the print control, a header and one band per row of the list, each error with its
// description; nothing for any other kind. A band is as high as its description's lines; one that
// would pass y 2650 (less on a shorter paper by the difference) begins a new page with the header
// again, and a description longer than a page goes on over the next ones. The catalogue's read ends
// before the document goes out. Dates follow the program's locale (QLocale()). A failure of the
// database or the print control ends the report unprinted and comes back.
Fallo Imprime_Revision(const QString& Archivo, int Tipo, const ImprimeDetalle& Detalle, SuperficieImpresion& Impresora,
                       const QList<FilaResultado>& Lista, CatalogoRevision& rs, const QDateTime& ahora);

// The two header lines of a page, centred, in the print control's current font.
void Encabezado_Revision(const QString& Archivo, SuperficieImpresion& Impresora, const QDateTime& ahora);
