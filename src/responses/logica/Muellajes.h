#pragma once

#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"

#include <QByteArrayView>

#include <array>

// One line of a Muellajes API answer; the first character, in either case, names the record. Fixed
// columns are what the line holds of them, empty past its end; the payer's data are the "|" fields
// closed by the 2nd to the 7th "|" (the text before the first one is the fixed part), empty where
// the line has fewer.
struct RespuestaMuellajes
{
    enum class Clase
    {
        Ninguna, // any other first character, or an empty line
        Firma,   // "F"
        Error,   // "E"
    };

    Clase clase = Clase::Ninguna;
    // Columns 2-8.
    QByteArrayView pedimento;
    // Firma: columns 9-16 and 31-40, then R.F.C., nombre, domicilio 1 and 2, ciudad, código postal.
    QByteArrayView firma;
    QByteArrayView importe;
    std::array<QByteArrayView, 6> contribuyente;
    // Error: columns 9-10, 11-12 and 13-15 (the key of erroresa).
    QByteArrayView registro;
    QByteArrayView campo;
    QByteArrayView numero;

    // The views point into the line.
    static RespuestaMuellajes lee(QByteArrayView linea);
};

// The reader of Muellajes API answers (p<patente><número>.* in the api_rec folder): the review
// window's rows and the sent wharfage file in the detail box. The transfer window never fetches
// them, so they have no plain-text review.
namespace Muellajes
{
void carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);
} // namespace Muellajes
