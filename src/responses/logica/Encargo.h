#pragma once

#include "responses/logica/Catalogo.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/Campos.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArray>
#include <QByteArrayView>

// One line of an Encargo Conferido answer, "|"-separated fields: a firma record when it begins with
// "200", an error record otherwise; an empty line is no record. A field that no "|" closes is one the
// record does not hold.
struct RespuestaEncargo
{
    enum class Clase
    {
        Ninguna, // an empty line
        Firma,   // "200"
        Error,
    };

    Clase clase = Clase::Ninguna;
    // Firma: fields 2 to 4, and the firma: the text after the 4th "|" (after the last, in a line of
    // fewer), its further "|" dropped.
    Campos::Campo patente;
    Campos::Campo curp;
    Campos::Campo folio;
    QByteArray firma;
    // Error: fields 1 to 7: registro, folio (above), pos. reg. act., pos. reg. arch., tipo (the class),
    // campo and clave (the key of erroresc); registro, campo and clave are whole numbers.
    Campos::Campo registro;
    Campos::Campo posicionActual;
    Campos::Campo posicionArchivo;
    Campos::Campo tipo;
    Campos::Campo campo;
    Campos::Campo clave;

    // The views point into the line.
    static RespuestaEncargo lee(QByteArrayView linea);
};

// The reader of Encargo Conferido answers (c<patente><número>.err in the val_rec folder), explained
// from erroresc: the plain-text review, and the review window's rows with the sent file in the
// detail box.
namespace Encargo
{
// The prefix of the plain-text review by the catalogue's class (erroresc.tipo_error); none for
// another class.
QString prefijoDeClase(int tipo_error);

CuerpoRevision revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, ConsultasCatalogo& catalogo);

void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace Encargo
