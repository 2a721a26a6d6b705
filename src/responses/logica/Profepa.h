#pragma once

#include "responses/logica/Catalogo.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/Campos.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArrayView>

// One line of a Profepa answer read as a record of one kind: fields each ended by "|", field 1 the
// record's letter; the text after the last "|" belongs to no field. A field that no "|" closes is
// one the record does not hold. Which lines are which record is each routine's choice.
struct RespuestaProfepa
{
    // Both: fields 2 and 3 (consecutivo, a whole number).
    Campos::Campo pedimento;
    Campos::Campo consecutivo;
    // Firma: fields 4 to 6.
    Campos::Campo folio;
    Campos::Campo fecha;
    Campos::Campo firma;
    // Error: fields 4 to 8 (campo, a whole number, and the error's own text among them).
    Campos::Campo registro;
    Campos::Campo campo;
    Campos::Campo tipo;
    Campos::Campo texto;
    Campos::Campo linea;

    // The views point into the line.
    static RespuestaProfepa leeFirma(QByteArrayView linea);
    static RespuestaProfepa leeError(QByteArrayView linea);
};

// The reader of Profepa answers (q<patente><número>.<día> in the prof_rec folder), which carry the
// text of each error: the plain-text review, and the review window's rows with the sent file in the
// detail box. The plain-text review takes "F" and "f" lines for firmas and "E" and "e" lines for
// errors; the result list takes only "F" lines for firmas and every other line for an error.
namespace Profepa
{
CuerpoRevision revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, ConsultasCatalogo& catalogo);

void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace Profepa
