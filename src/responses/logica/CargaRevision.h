#pragma once

#include "platform/rutas/MapaRutas.h"
#include "responses/logica/ResultadosLectura.h"
#include "shell/logica/RegistroParametros.h"

#include <QString>

// Loads one answer file for the review window: its rows and the detail box, the sent file that it
// answers or, for a pre-validation answer, the answer itself. The kind is the index of the review
// window's kind list; any value outside 0 to 9 gives an empty load. A failure ends the load and
// keeps what it had written; CargaRevision::mensaje() is the text of its message box.
CargaRevision Carga_Revision(const QString& Archivo, const RegistroParametros& rsParametros, const MapaRutas& rutas,
                             int tipo);
