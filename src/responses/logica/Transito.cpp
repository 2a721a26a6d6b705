/*
 * Reads the fixed-column lines of a transit answer as signatures or errors and makes a review row
 * of each. Column 8 decides the class in RespuestaTransito::lee, and filasDe fills the row from
 * the fields of that class. The load runs the rows first and then shows the sent file, whose name
 * comes from the answer's own name.
 */
#include "responses/logica/Transito.h"

#include "responses/logica/Campos.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/TipoRespuesta.h"

namespace
{
using Campos::texto;
using Clase = RespuestaTransito::Clase;

Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    const RespuestaTransito r = RespuestaTransito::lee(linea);
    FilaResultado fila;
    fila.operacion = texto(r.pedimento);
    switch (r.clase) {
    // Empty lines and those with "C" in column 8 give no row.
    case Clase::Ninguna:
        return std::nullopt;
    case Clase::Firma:
        // Signature rows also fill the row's texto; error rows leave it as it was.
        fila.texto = fila.operacion;
        fila.resultado = QStringLiteral("FIRMA");
        fila.desglose = texto(r.firma);
        break;
    case Clase::Error:
        fila.resultado = QStringLiteral("ERROR");
        fila.dato[0] = texto(r.registro);
        fila.dato[1] = texto(r.tipoRegistro);
        fila.dato[2] = texto(r.campo);
        fila.dato[3] = texto(r.clave);
        // The review window reads the error's own text here.
        fila.dato[4] = texto(r.descripcion);
        fila.desglose = QStringLiteral("Registro:") + fila.dato[0] + QStringLiteral(" - Tipo:") + fila.dato[1] +
                        QStringLiteral(" - Campo:") + fila.dato[2] + QString::fromUtf16(u" - Número Error:") +
                        fila.dato[3];
        break;
    }
    filas.append(std::move(fila));
    return std::nullopt;
}
} // namespace

RespuestaTransito RespuestaTransito::lee(QByteArrayView linea)
{
    using Campos::columnas;
    RespuestaTransito r;
    // Without this return an empty line would reach the default case and count as an error.
    if (linea.isEmpty())
        return r;
    r.pedimento = columnas(linea, 1, 7);
    switch (Campos::caracter(linea, 8)) {
    case 'C':
        return r;
    case 'F':
        r.clase = Clase::Firma;
        r.firma = columnas(linea, 9, 8);
        return r;
    // Here column 8 is already the first character of registro. "30012345010020713Sin fecha" gives
    // pedimento 3001234, registro 501, tipo 002, campo 07, clave 13 and the description "Sin
    // fecha".
    default:
        r.clase = Clase::Error;
        r.registro = columnas(linea, 8, 3);
        r.tipoRegistro = columnas(linea, 11, 3);
        r.campo = columnas(linea, 14, 2);
        r.clave = columnas(linea, 16, 2);
        r.descripcion = Campos::desde(linea, 18);
        return r;
    }
}

QString Transito::nombreEnviado(const ArchivoRespuesta& respuesta)
{
    // The answer's first letter is dropped and the sent file's letter from the table, "T", takes
    // its place.
    return TiposRespuesta::datos(TipoRespuesta::Transito).letraEnvio + respuesta.sinExtension().mid(1) +
           QStringLiteral("err");
}

// When the rows fail, the sent file is not shown; the rows added before the failure remain.
void Transito::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // The detail box keeps the bold type in which the load leaves it.
    if (LecturaRespuesta::cargaFilas(TipoRespuesta::Transito, respuesta, contexto, carga, &filasDe))
        LecturaRespuesta::muestraEnviado(TipoRespuesta::Transito, nombreEnviado(respuesta), contexto, carga,
                                         &Detalle::numeradoCompartido);
}
