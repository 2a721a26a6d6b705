/*
 * Cuts each line of an electronic payment answer into fixed-column records and makes one review
 * row of each. The load passes filasDe to the shared row loader; filasDe takes the records of a
 * line from RespuestaPago::lee, and filaDe words each as a signature or an error. The records are
 * views on the line, so their fields become row text while the line is still there.
 */
#include "responses/logica/PagoElectronico.h"

#include "responses/logica/Campos.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/Numeros.h"

namespace
{
using Campos::texto;

// The last amount starts at column 55 and takes 12, so a payment ends at column 66.
constexpr qsizetype LARGO_REGISTRO = 66;
// Seven columns of pedimento and two of error number.
constexpr qsizetype LARGO_ERROR = 9;

// Each part with the format "00", joined.
QString partes(const std::array<QByteArrayView, 3>& p, QChar separador)
{
    return Numeros::conCerosSiNumero(p[0], 2) + separador + Numeros::conCerosSiNumero(p[1], 2) + separador +
           Numeros::conCerosSiNumero(p[2], 2);
}

FilaResultado filaDe(const RespuestaPago& r)
{
    FilaResultado fila;
    fila.operacion = texto(r.pedimento);
    // An error row ends here: its data cells stay empty and its breakdown is the bare error
    // number.
    if (!r.esPago) {
        fila.resultado = QStringLiteral("ERROR");
        fila.desglose = texto(r.numeroError);
        return fila;
    }
    fila.resultado = QStringLiteral("FIRMA");
    fila.desglose = texto(r.firma);
    fila.dato[0] = texto(r.operacionBancaria);
    fila.dato[1] = texto(r.banco);
    fila.dato[2] = texto(r.caja);
    fila.dato[3] = partes(r.fecha, QLatin1Char('/'));
    fila.dato[4] = partes(r.hora, QLatin1Char(':'));
    fila.dato[5] = Numeros::moneda(r.montoEfectivo, QStringLiteral("$ "), 0);
    fila.dato[6] = Numeros::moneda(r.contribuciones, QStringLiteral("$ "), 0);
    return fila;
}

// Reports no failure whatever the line holds. An empty line gives no record and so no row.
Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    for (const RespuestaPago& r : RespuestaPago::lee(linea))
        filas.append(filaDe(r));
    return std::nullopt;
}
} // namespace

RespuestaPago RespuestaPago::leeRegistro(QByteArrayView registro, bool puedeSerPago)
{
    using Campos::columnas;
    RespuestaPago r;
    r.pedimento = columnas(registro, 1, 7);
    // With puedeSerPago false, an "@" in column 8 is read as the first character of an error
    // number.
    r.esPago = puedeSerPago && Campos::caracter(registro, 8) == '@';
    if (!r.esPago) {
        r.numeroError = columnas(registro, 8, 2);
        return r;
    }
    r.firma = columnas(registro, 9, 8);
    r.operacionBancaria = columnas(registro, 17, 8);
    r.banco = columnas(registro, 25, 2);
    r.caja = columnas(registro, 27, 2);
    r.fecha[0] = columnas(registro, 29, 2);
    r.fecha[1] = columnas(registro, 31, 2);
    r.fecha[2] = columnas(registro, 33, 4);
    r.hora[0] = columnas(registro, 37, 2);
    r.hora[1] = columnas(registro, 39, 2);
    r.hora[2] = columnas(registro, 41, 2);
    r.montoEfectivo = columnas(registro, 43, 12);
    r.contribuciones = columnas(registro, 55, 12);
    return r;
}

QList<RespuestaPago> RespuestaPago::lee(QByteArrayView linea)
{
    // The length is tested before any search for line feeds, so a line of exactly 66 or 9
    // characters is one record even if it holds some.
    if (linea.size() == LARGO_REGISTRO)
        return {leeRegistro(linea)};
    if (linea.size() == LARGO_ERROR)
        return {leeRegistro(linea, false)};
    QList<RespuestaPago> registros;
    qsizetype inicio = 0;
    // With 20 characters and line feeds at indexes 9 and 19, the records are 0-8 and 10-18; inicio
    // ends at 20, so nothing is added after the loop. Here column 8 alone tells payments from
    // errors, whatever the record's length.
    for (qsizetype i = 0; i < linea.size(); ++i) {
        if (linea[i] != '\n')
            continue;
        // Two line feeds in a row hold an empty record: an error row with empty fields.
        registros.append(leeRegistro(linea.sliced(inicio, i - inicio)));
        inicio = i + 1;
    }
    if (inicio < linea.size())
        registros.append(leeRegistro(linea.sliced(inicio)));
    return registros;
}

void PagoElectronico::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // No sent file: the detail box stays empty.
    LecturaRespuesta::cargaFilas(TipoRespuesta::PagoElectronico, respuesta, contexto, carga, &filasDe);
}
