#pragma once

#include "responses/logica/Catalogo.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/Campos.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArrayView>

// One line of a Pago Electrónico Centralizado answer, in fixed columns: a payment record when it
// begins with "30", an error record otherwise (an empty line among them). The fields are views on the
// line's bytes: what it holds of their columns, empty past its end.
struct RespuestaPagoCentralizado
{
    bool esPago = false;
    // Columns 9-15.
    QByteArrayView pedimento;
    // Payment: 16-28, 29-30, 31-40, 41-50, 51-58, 59-66.
    QByteArrayView rfc;
    QByteArrayView caja;
    QByteArrayView operacion;
    QByteArrayView firma;
    QByteArrayView fecha;
    QByteArrayView hora;
    // Error: columns 16-18, the key of erroresb; nothing when the line ends before them.
    Campos::Campo numeroError;

    static RespuestaPagoCentralizado lee(QByteArrayView linea);
};

// The reader of Pago Electrónico Centralizado answers (a<patente><número>.* in the pag_rec folder),
// explained from erroresb: the plain-text review and the review window's rows; no sent file.
namespace PagoCentralizado
{
CuerpoRevision revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, ConsultasCatalogo& catalogo);

void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace PagoCentralizado
