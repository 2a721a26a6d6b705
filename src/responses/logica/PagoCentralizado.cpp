/*
 * Reads the lines of a centralized payment answer, each either a payment or an error, for the two
 * reviews. One parser cuts the fixed columns into views, and two layouts use it: one adds a row
 * per line, the other appends text and explains error numbers from the catalogue. The shared
 * reading calls the chosen layout for each line and stops at its first failure. Only the text
 * layout converts the error number, so a malformed one stops that review but not the rows.
 */
#include "responses/logica/PagoCentralizado.h"

#include "responses/logica/Campos.h"
#include "responses/logica/Catalogo.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/Numeros.h"

namespace
{
using Campos::texto;

const QString CRLF = QStringLiteral("\r\n");

Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    const auto r = RespuestaPagoCentralizado::lee(linea);
    FilaResultado fila;
    fila.operacion = texto(r.pedimento);
    // Whatever does not begin with "30" counts as an error, so even an empty line adds an ERROR
    // row.
    if (r.esPago) {
        fila.resultado = QStringLiteral("FIRMA");
        fila.desglose = texto(r.firma);
        fila.dato[0] = texto(r.rfc);
        fila.dato[1] = texto(r.caja);
        fila.dato[2] = texto(r.operacion);
        fila.dato[3] = texto(r.fecha);
        fila.dato[4] = texto(r.hora);
    } else {
        fila.resultado = QStringLiteral("ERROR");
        fila.desglose = Campos::textoCampo(r.numeroError);
    }
    filas.append(std::move(fila));
    return std::nullopt;
}

Fallo textoDe(QByteArrayView linea, ConsultasCatalogo& catalogo, QString& cuerpo)
{
    const auto r = RespuestaPagoCentralizado::lee(linea);
    if (r.esPago) {
        cuerpo += QStringLiteral("Pedimento: ") + texto(r.pedimento) + QStringLiteral(" - Firma: ") + texto(r.firma) +
                  QStringLiteral(" - Caja ") + texto(r.caja) + QString::fromUtf16(u" - Operación ") +
                  texto(r.operacion) + QStringLiteral(" - Fecha ") + texto(r.fecha) + QStringLiteral(" - Hora ") +
                  texto(r.hora) + CRLF + CRLF;
        return std::nullopt;
    }
    // Converted before anything is appended, so a line whose error number is malformed leaves no
    // half-written text in the body.
    const auto numero = Numeros::entero16SiHay(r.numeroError);
    if (!numero)
        return numero.error();
    cuerpo += QStringLiteral("Pedimento: ") + texto(r.pedimento) + QStringLiteral(" - Error: ") +
              Campos::textoCampo(r.numeroError) + CRLF;
    // A line that ends before the error number (an empty one among them) has nothing to look up.
    if (!*numero)
        return std::nullopt;
    // The number is known to be present here; a failure of the search itself ends the review at
    // this line, after its "Error" text was added.
    const auto entrada = catalogo.buscaPago(**numero);
    if (!entrada)
        return entrada.error();
    // A number that the catalogue does not hold is no failure: the line keeps its number, without
    // a description or the blank line after it.
    if (*entrada)
        cuerpo += QString::fromUtf16(u"Descripción: ") + (*entrada)->descripcion + CRLF + CRLF;
    return std::nullopt;
}
} // namespace

RespuestaPagoCentralizado RespuestaPagoCentralizado::lee(QByteArrayView linea)
{
    using Campos::columnas;
    RespuestaPagoCentralizado r;
    r.esPago = linea.startsWith("30");
    // Columns 9 to 15 hold the pedimento in both kinds of line; from column 16 on the layouts
    // differ.
    r.pedimento = columnas(linea, 9, 7);
    if (!r.esPago) {
        // Keeps a field that the line does not reach apart from one that is there, so that textoDe
        // can skip the lookup for the first and fail on a bad number in the second.
        r.numeroError = Campos::columnasSiHay(linea, 16, 3);
        return r;
    }
    r.rfc = columnas(linea, 16, 13);
    r.caja = columnas(linea, 29, 2);
    r.operacion = columnas(linea, 31, 10);
    r.firma = columnas(linea, 41, 10);
    r.fecha = columnas(linea, 51, 8);
    r.hora = columnas(linea, 59, 8);
    return r;
}

CuerpoRevision PagoCentralizado::revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                                          ConsultasCatalogo& catalogo)
{
    return LecturaRespuesta::cuerpo(TipoRespuesta::PagoElectronicoCentralizado, respuesta, contexto, catalogo,
                                    &textoDe);
}

// The result of cargaFilas is not needed, since no step follows the rows and a failure already
// stands in carga.fallo.
void PagoCentralizado::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // No sent file: the detail box stays empty.
    LecturaRespuesta::cargaFilas(TipoRespuesta::PagoElectronicoCentralizado, respuesta, contexto, carga, &filasDe);
}
