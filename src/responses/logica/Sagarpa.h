#pragma once

#include "responses/logica/Catalogo.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/Campos.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArrayView>

// One line of a Sagarpa answer, "|"-separated fields; the first character, in either case, names
// the record. A field that no "|" closes is one the record does not hold.
struct RespuestaSagarpa
{
    enum class Clase
    {
        Ninguna,   // any other first character, or an empty line
        Resultado, // "R": an operation and its folio
        Error,     // "E"
    };

    Clase clase = Clase::Ninguna;
    // "R": field 3 and the text after the last "|".
    Campos::Campo idOperacion;
    QByteArrayView resultado;
    // "E": fields 2 to 5; tipo, código and línea are whole numbers.
    Campos::Campo tipo;
    Campos::Campo codigo;
    Campos::Campo linea;
    Campos::Campo registro;

    // The views point into the line.
    static RespuestaSagarpa lee(QByteArrayView linea);
};

// The reader of Sagarpa answers (x<patente><número>.* in the sag_rec folder), explained from
// erroress: the plain-text review, and the review window's rows with the sent file in the detail box.
namespace Sagarpa
{
CuerpoRevision revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, ConsultasCatalogo& catalogo);

void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace Sagarpa
