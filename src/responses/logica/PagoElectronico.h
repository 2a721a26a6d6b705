#pragma once

#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArrayView>
#include <QList>

#include <array>

// One record of a Pago Electrónico answer, in fixed columns; a payment record has "@" in column 8.
// The fields are views on the record's bytes: what it holds of their columns, empty past its end.
struct RespuestaPago
{
    bool esPago = false;
    // Columns 1-7.
    QByteArrayView pedimento;
    // Payment: 9-16, 17-24, 25-26, 27-28; the date's parts 29-30, 31-32, 33-36; the time's 37-38,
    // 39-40, 41-42; the amounts 43-54 and 55-66.
    QByteArrayView firma;
    QByteArrayView operacionBancaria;
    QByteArrayView banco;
    QByteArrayView caja;
    std::array<QByteArrayView, 3> fecha;
    std::array<QByteArrayView, 3> hora;
    QByteArrayView montoEfectivo;
    QByteArrayView contribuciones;
    // Error: columns 8-9, the key of erroresb.
    QByteArrayView numeroError;

    // The records of one line, by its length: a line of 66 characters is one record, a payment when
    // column 8 is "@"; one of 9 is an error record; any other holds records that each end with a line
    // feed, and the text after the last line feed is one more record when it is not empty. The views
    // point into the line.
    static QList<RespuestaPago> lee(QByteArrayView linea);
    static RespuestaPago leeRegistro(QByteArrayView registro, bool puedeSerPago = true);
};

// The reader of Pago Electrónico answers (r<patente><número>.* in the pag_rec folder): the review
// window's rows, and no sent file. The transfer window never fetches them: no plain-text review.
namespace PagoElectronico
{
void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace PagoElectronico
