/*
 * Reads the bar-separated lines of a Sagarpa answer as operation results or errors, and words them
 * as review rows or as plain text. RespuestaSagarpa::lee classifies the line and cuts its fields
 * for both; numerosDe converts an error's numbers. Only the plain text looks errors up in the
 * catalogue, since the rows show the codes alone. The load shows the sent file after the rows have
 * succeeded.
 */
#include "responses/logica/Sagarpa.h"

#include "responses/logica/ArchivoJuliano.h"
#include "responses/logica/Catalogo.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/Numeros.h"

namespace
{
using Campos::textoCampo;
using Clase = RespuestaSagarpa::Clase;

const QString CRLF = QStringLiteral("\r\n");

// An error record's numbers without leading zeros; empty where the record does not hold them.
struct NumerosSagarpa
{
    // Type and code stay numbers because the catalogue is searched with them; the line number is
    // only shown, so it is kept as text.
    std::optional<qint16> tipo;
    std::optional<qint16> codigo;
    QString linea;

    // A number the record does not hold becomes empty text, not "0".
    static QString texto(const std::optional<qint16>& n) { return n ? Numeros::decimal(*n) : QString(); }
};

// Runs the three conversions with one failure passed along, and tests it at the end. A field that
// is absent is no failure; it leaves its number empty.
Resultado<NumerosSagarpa> numerosDe(const RespuestaSagarpa& r)
{
    NumerosSagarpa n;
    Fallo fallo = Numeros::toma(Fallo(), Numeros::entero16SiHay(r.tipo), n.tipo);
    fallo = Numeros::toma(fallo, Numeros::entero16SiHay(r.codigo), n.codigo);
    fallo = Numeros::toma(fallo, Numeros::decimal16(r.linea), n.linea);
    if (fallo)
        return *fallo;
    return n;
}

Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    const RespuestaSagarpa r = RespuestaSagarpa::lee(linea);
    FilaResultado fila;
    switch (r.clase) {
    // Leaves before the append below, so such a line makes no row.
    case Clase::Ninguna:
        return std::nullopt;
    case Clase::Resultado:
        fila.resultado = QStringLiteral("FOLIO");
        fila.operacion = textoCampo(r.idOperacion);
        fila.desglose = Campos::texto(r.resultado);
        break;
    case Clase::Error: {
        const auto n = numerosDe(r);
        // Also leaves before the append: an error with a bad number ends in a failure, without a
        // half-filled row.
        if (!n)
            return n.error();
        fila.resultado = QStringLiteral("ERROR");
        fila.dato[0] = NumerosSagarpa::texto(n->tipo);
        fila.dato[1] = NumerosSagarpa::texto(n->codigo);
        fila.dato[2] = n->linea;
        fila.dato[3] = textoCampo(r.registro);
        // The breakdown puts registro, cell 3, before línea, cell 2. "E|02|015|0040|501|" gives
        // "Tipo:2 - Código:15 - Registro:501 - Línea:40".
        fila.desglose = QStringLiteral("Tipo:") + fila.dato[0] + QString::fromUtf16(u" - Código:") + fila.dato[1] +
                        QStringLiteral(" - Registro:") + fila.dato[3] + QString::fromUtf16(u" - Línea:") + fila.dato[2];
        break;
    }
    }
    filas.append(std::move(fila));
    return std::nullopt;
}

Fallo textoDe(QByteArrayView linea, ConsultasCatalogo& catalogo, QString& cuerpo)
{
    const RespuestaSagarpa r = RespuestaSagarpa::lee(linea);
    if (r.clase == Clase::Resultado) {
        cuerpo += QString::fromUtf16(u"ID. Operación: ") + textoCampo(r.idOperacion) +
                  QStringLiteral("     Resultado: ") + Campos::texto(r.resultado) + CRLF + CRLF;
        return std::nullopt;
    }
    if (r.clase != Clase::Error)
        return std::nullopt;
    const auto n = numerosDe(r);
    if (!n)
        return n.error();
    // Written before the search, so if the catalogue fails the body still holds the error's own
    // fields.
    cuerpo += QStringLiteral("Error   Tipo: ") + NumerosSagarpa::texto(n->tipo) + QString::fromUtf16(u"    Código: ") +
              NumerosSagarpa::texto(n->codigo) + QString::fromUtf16(u"    Línea: ") + n->linea +
              QStringLiteral("    Registro: ") + textoCampo(r.registro) + CRLF;
    // Without its type and code the error cannot be looked up: it is explained by nothing.
    std::optional<EntradaCatalogo> entrada;
    if (n->tipo && n->codigo) {
        // The search has two kinds of bad outcome: a failure, which ends the reading of this line,
        // and an empty result, which only means there is no description.
        auto busqueda = catalogo.buscaSagarpa(*n->tipo, *n->codigo);
        if (!busqueda)
            return busqueda.error();
        entrada = std::move(*busqueda);
    }
    // Either way the record ends with a blank line; the description comes before it when there is
    // one.
    cuerpo += entrada ? QString::fromUtf16(u"Descripción: ") + entrada->descripcion + CRLF + CRLF : CRLF;
    return std::nullopt;
}
} // namespace

RespuestaSagarpa RespuestaSagarpa::lee(QByteArrayView linea)
{
    RespuestaSagarpa r;
    const char letra = Campos::caracter(linea, 1);
    const Campos::CamposBarra campos(linea);
    // Field 2 of a result is skipped. "R|5|77|OK" gives operation 77 and, from the text after the
    // last bar, the result OK.
    if (letra == 'R' || letra == 'r') {
        r.clase = Clase::Resultado;
        r.idOperacion = campos.siCerrado(3);
        r.resultado = campos.cola();
    } else if (letra == 'E' || letra == 'e') {
        r.clase = Clase::Error;
        r.tipo = campos.siCerrado(2);
        r.codigo = campos.siCerrado(3);
        r.linea = campos.siCerrado(4);
        r.registro = campos.siCerrado(5);
    }
    return r;
}

CuerpoRevision Sagarpa::revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                                 ConsultasCatalogo& catalogo)
{
    return LecturaRespuesta::cuerpo(TipoRespuesta::Sagarpa, respuesta, contexto, catalogo, &textoDe);
}

void Sagarpa::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // Set first, so the box is in plain type even when the rows fail.
    carga.detalle.base.negrita = false;
    // The sent file is looked for only when cargaFilas returns true.
    if (LecturaRespuesta::cargaFilas(TipoRespuesta::Sagarpa, respuesta, contexto, carga, &filasDe))
        LecturaRespuesta::muestraEnviado(TipoRespuesta::Sagarpa,
                                         ArchivoJuliano::nombreGeneral(TipoRespuesta::Sagarpa, respuesta), contexto,
                                         carga, &Detalle::numeradoCompartido);
}
