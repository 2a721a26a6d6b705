#pragma once

#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArrayView>

// One line of a Tránsito answer, in fixed columns; column 8 names the record. The fields are views
// on the line's bytes: what the line holds of their columns, empty past its end.
struct RespuestaTransito
{
    enum class Clase
    {
        Ninguna, // "C" in column 8, or an empty line
        Firma,   // "F" in column 8
        Error,   // any other character, lower-case "c" and "f" among them
    };

    Clase clase = Clase::Ninguna;
    // Columns 1-7.
    QByteArrayView pedimento;
    // Firma: columns 9-16.
    QByteArrayView firma;
    // Error: columns 8-10, 11-13, 14-15, 16-17, and 18 to the end.
    QByteArrayView registro;
    QByteArrayView tipoRegistro;
    QByteArrayView campo;
    QByteArrayView clave;
    QByteArrayView descripcion;

    static RespuestaTransito lee(QByteArrayView linea);
};

// The reader of Tránsito answers (t<patente><número>.err in the tra_rec folder), which carry the
// text of each error: the review window's rows, and the sent transit file in the detail box. The
// transfer window never fetches them, so they have no plain-text review.
namespace Transito
{
// The sent file: "T", the answer's name without its first letter and its extension, and "err".
QString nombreEnviado(const ArchivoRespuesta& respuesta);

void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace Transito
