#pragma once

#include "platform/rutas/MapaRutas.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

// Pre-validation answers (k… and d….erp): free text that both routines show unchanged.
namespace Prevalidacion
{
// The answer's text as it stands in the folder given (the configuration window's val_rec field).
Resultado<QString> texto(const MapaRutas& rutas, const QString& carpeta, const ArchivoRespuesta& respuesta);

// The answer in the detail box, in plain type, and no rows; from the saved val_rec folder.
void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace Prevalidacion
