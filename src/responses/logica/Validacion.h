#pragma once

#include "responses/logica/Catalogo.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

// The reader of Validación answers (m<patente><número>.err in the val_rec folder).
namespace Validacion
{
// The error types whose plain-text look-up adds the record and the field to the key.
bool claveLargaEnRevision(int tipo);

// The plain-text review's body: one labelled line per record, each error explained from erroresm.
CuerpoRevision revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, ConsultasCatalogo& catalogo);

// The review window's rows, and the sent file numbered in the detail box with the records and
// fields in error marked.
void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace Validacion
