/*
 * Turns each line of a Muellajes answer into at most one row, then shows the sent file. A line is
 * first split into views by its leading letter, and the row is built by copying those views into
 * text. The views last no longer than the line, so nothing but the copied text goes into the row.
 * The sent file is looked up only after all the lines have loaded.
 */
#include "responses/logica/Muellajes.h"

#include "responses/logica/ArchivoJuliano.h"
#include "responses/logica/Campos.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/Numeros.h"

namespace
{
using Campos::texto;
using Clase = RespuestaMuellajes::Clase;

// The payer's data stand in the fields closed by the 2nd to the 7th "|".
constexpr qsizetype PRIMER_CAMPO_CONTRIBUYENTE = 2;

Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    const RespuestaMuellajes r = RespuestaMuellajes::lee(linea);
    // A line of neither letter is skipped without a failure, so the reading goes on with the next
    // one.
    if (r.clase == Clase::Ninguna)
        return std::nullopt;
    FilaResultado fila;
    fila.operacion = texto(r.pedimento);
    if (r.clase == Clase::Firma) {
        fila.resultado = QStringLiteral("FIRMA");
        // An importe of "1234" gives " - Importe: $1,234.00"; one that is no number is shown as it
        // stands.
        fila.desglose = texto(r.firma) + QStringLiteral(" - Importe:") +
                        Numeros::moneda(r.importe, QStringLiteral(" $"), 2);
        for (qsizetype i = 0; i < qsizetype(r.contribuyente.size()); ++i)
            fila.dato[i] = texto(r.contribuyente[i]);
    } else {
        fila.resultado = QStringLiteral("ERROR");
        fila.dato[0] = texto(r.registro);
        fila.dato[1] = texto(r.campo);
        fila.dato[2] = texto(r.numero);
        // The summary is built from the three dato texts, so they must be filled first.
        fila.desglose = QStringLiteral("Registro:") + fila.dato[0] + QStringLiteral("  -  Campo:") + fila.dato[1] +
                        QString::fromUtf16(u"  -  Número:") + fila.dato[2];
    }
    filas.append(std::move(fila));
    return std::nullopt;
}
} // namespace

RespuestaMuellajes RespuestaMuellajes::lee(QByteArrayView linea)
{
    using Campos::columnas;
    RespuestaMuellajes r;
    const char letra = Campos::caracter(linea, 1);
    if (letra == 'F' || letra == 'f') {
        r.clase = Clase::Firma;
        r.firma = columnas(linea, 9, 8);
        r.importe = columnas(linea, 31, 10);
        const Campos::CamposBarra campos(linea);
        // The first of the payer's data, i = 0, is asked for as field 2, and the last, i = 5, as
        // field 7.
        for (qsizetype i = 0; i < qsizetype(r.contribuyente.size()); ++i)
            r.contribuyente[i] = campos.campo(PRIMER_CAMPO_CONTRIBUYENTE + i);
    } else if (letra == 'E' || letra == 'e') {
        r.clase = Clase::Error;
        r.registro = columnas(linea, 9, 2);
        r.campo = columnas(linea, 11, 2);
        r.numero = columnas(linea, 13, 3);
    } else {
        // Leaves before the pedimento is read, so a line of no class has all its views empty.
        return r;
    }
    // Both kinds of record hold the pedimento in the same columns, 2 to 8.
    r.pedimento = columnas(linea, 2, 7);
    return r;
}

void Muellajes::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // Set before the load, so it holds whether or not the load fails.
    carga.detalle.base.negrita = false;
    // Going on after a failed line could replace its failure in carga.fallo with that of the sent
    // file.
    if (LecturaRespuesta::cargaFilas(TipoRespuesta::MuellajesApi, respuesta, contexto, carga, &filasDe))
        LecturaRespuesta::muestraEnviado(TipoRespuesta::MuellajesApi,
                                         ArchivoJuliano::nombreGeneral(TipoRespuesta::MuellajesApi, respuesta),
                                         contexto, carga, &Detalle::numeradoCompartido);
}
