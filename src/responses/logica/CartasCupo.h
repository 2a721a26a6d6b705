#pragma once

#include "responses/logica/Catalogo.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/Campos.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArrayView>

// One line of a Cartas Cupo answer, in fixed columns: an acknowledgement when it begins with "F"
// (upper case only), an error record otherwise; an empty line is no record. A field is what the
// line holds of its columns; one that begins past the line's end is one the record does not hold.
struct RespuestaCartasCupo
{
    enum class Clase
    {
        Ninguna, // an empty line
        Acuse,   // "F"
        Error,
    };

    Clase clase = Clase::Ninguna;
    // Acknowledgement: columns 2-5, 6-12, 13-16, 17-18, 19-23, 24-31.
    QByteArrayView patente;
    QByteArrayView agd;
    QByteArrayView sdf;
    QByteArrayView folio;
    QByteArrayView acuse;
    // Both: columns 6-12 of an acknowledgement, 2-8 of an error.
    QByteArrayView pedimento;
    // Error: columns 9-11, 12-15, 16 (the error type), 17-18 (the field's number) and 19-20.
    Campos::Campo registro;
    Campos::Campo linea;
    Campos::Campo tipo;
    Campos::Campo numero;
    Campos::Campo consecutivo;

    // The views point into the line.
    static RespuestaCartasCupo lee(QByteArrayView linea);
};

// The reader of Cartas Cupo answers (d<patente><número>.err in the val_rec folder), explained from
// erroresd: the plain-text review, and the review window's rows with the sent file in the detail box.
namespace CartasCupo
{
CuerpoRevision revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, ConsultasCatalogo& catalogo);

void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace CartasCupo
