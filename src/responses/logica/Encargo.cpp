/*
 * Reads Encargo Conferido answers line by line and presents them in two ways.
 * RespuestaEncargo::lee splits a line into a firma or an error record; textoDe then writes it as
 * review text, asking the catalogue for the error's description, while filasDe makes it a row of
 * the result list without any look-up. Both are handed to LecturaRespuesta, which takes them as
 * the per-line step. The fields are views into the line, so a record must not outlive the bytes it
 * was read from.
 */
#include "responses/logica/Encargo.h"

#include "responses/logica/Catalogo.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/Numeros.h"

namespace
{
using Campos::textoCampo;
using Clase = RespuestaEncargo::Clase;

const QString CRLF = QStringLiteral("\r\n");
constexpr qsizetype BARRAS_ANTES_DE_FIRMA = 4;

// The numbers of an error record as the result list writes them.
struct NumerosFila
{
    QString registro;
    QString campo;
    QString clave;
};

Resultado<NumerosFila> numerosFila(const RespuestaEncargo& r)
{
    NumerosFila n;
    // The failure is carried through the three conversions and tested once at the end, so no
    // partly filled set of numbers is returned as a good one.
    Fallo fallo = Numeros::toma(Fallo(), Numeros::decimal16(r.registro), n.registro);
    fallo = Numeros::toma(fallo, Numeros::decimal16(r.campo), n.campo);
    fallo = Numeros::toma(fallo, Numeros::decimal16(r.clave), n.clave);
    if (fallo)
        return *fallo;
    return n;
}

// The plain-text review reads a registro or clave that is no number as 0.
Resultado<std::optional<qint16>> ceroSiNoEsNumero(const Campos::Campo& campo)
{
    // Only a field that is present and not a number becomes 0. One the record does not hold passes
    // on to entero16SiHay, so that a missing clave can still be told from a clave of 0.
    if (campo && !Numeros::esNumero(*campo))
        return std::optional<qint16>(0);
    return Numeros::entero16SiHay(campo);
}

QString decimalSiHay(const std::optional<qint16>& n)
{
    return n ? Numeros::decimal(*n) : QString();
}

Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    const RespuestaEncargo r = RespuestaEncargo::lee(linea);
    FilaResultado fila;
    fila.operacion = textoCampo(r.folio);
    switch (r.clase) {
    // An empty line adds no row and is no failure.
    case Clase::Ninguna:
        return std::nullopt;
    case Clase::Firma:
        fila.resultado = QStringLiteral("FIRMA");
        fila.desglose = Campos::texto(r.firma) + QStringLiteral("  -  Curp:") + textoCampo(r.curp);
        break;
    case Clase::Error: {
        const auto n = numerosFila(r);
        // Returns before the append, so a record whose numbers fail leaves no half-filled row in
        // the list.
        if (!n)
            return n.error();
        fila.resultado = QStringLiteral("ERROR");
        fila.dato[0] = n->registro;
        fila.dato[1] = textoCampo(r.posicionActual);
        fila.dato[2] = textoCampo(r.posicionArchivo);
        // The review window names the class from here and looks the error up by Dato5.
        fila.dato[3] = textoCampo(r.tipo);
        fila.dato[4] = n->campo;
        fila.dato[5] = n->clave;
        // Put together from the dato entries set above, so the summary and the columns show the
        // same values; it has to come after them.
        fila.desglose = QStringLiteral("Tipo:") + fila.dato[3] + QStringLiteral(" - Registro:") + fila.dato[0] +
                        QStringLiteral(" - P.R. Aut:") + fila.dato[1] + QStringLiteral(" - P.R. Arch:") + fila.dato[2] +
                        QStringLiteral(" Campo:") + fila.dato[4] + QString::fromUtf16(u" - Número:") + fila.dato[5];
        break;
    }
    }
    filas.append(std::move(fila));
    return std::nullopt;
}

Fallo revisaError(const RespuestaEncargo& r, ConsultasCatalogo& catalogo, QString& cuerpo)
{
    std::optional<qint16> registro, tipo, campo, clave;
    // The registro and clave take the lenient reading and the tipo and campo do not. The result
    // list differs: numerosFila converts registro, campo and clave alike, and the tipo is shown
    // there as plain text.
    Fallo fallo = Numeros::toma(Fallo(), ceroSiNoEsNumero(r.registro), registro);
    fallo = Numeros::toma(fallo, Numeros::entero16SiHay(r.tipo), tipo);
    fallo = Numeros::toma(fallo, Numeros::entero16SiHay(r.campo), campo);
    fallo = Numeros::toma(fallo, ceroSiNoEsNumero(r.clave), clave);
    if (fallo)
        return fallo;
    // Added before the look-up, so the record's own data stay in the review when the catalogue
    // query fails.
    cuerpo += QStringLiteral("Registro: ") + decimalSiHay(registro) + QStringLiteral("   Folio: ") +
              textoCampo(r.folio) + QStringLiteral("   Pos. Reg. Act: ") + textoCampo(r.posicionActual) +
              QStringLiteral("   Pos. Reg. Arch: ") + textoCampo(r.posicionArchivo) + QStringLiteral("   T. Error: ") +
              decimalSiHay(tipo) + QStringLiteral("   Campo: ") + decimalSiHay(campo) + QStringLiteral("   Clave: ") +
              decimalSiHay(clave) + CRLF;
    // A record that ends before its clave has nothing to look up.
    if (!clave)
        return std::nullopt;
    const auto entrada = catalogo.buscaEncargo(*clave);
    if (!entrada)
        return entrada.error();
    // A clave that the catalogue does not hold is no failure: the record's line stands without an
    // explanation and without the blank line that follows one.
    if (*entrada)
        cuerpo += Encargo::prefijoDeClase((*entrada)->tipo_error) + Catalogo::primeraComoEsta((*entrada)->descripcion) +
                  CRLF + CRLF;
    return std::nullopt;
}

Fallo textoDe(QByteArrayView linea, ConsultasCatalogo& catalogo, QString& cuerpo)
{
    const RespuestaEncargo r = RespuestaEncargo::lee(linea);
    if (r.clase == Clase::Firma) {
        cuerpo += QStringLiteral("Patente: ") + textoCampo(r.patente) + QStringLiteral("   CURP: ") +
                  textoCampo(r.curp) + QStringLiteral("   Folio: ") + textoCampo(r.folio) +
                  QStringLiteral("   Firma: ") + Campos::texto(r.firma) + CRLF + CRLF;
        return std::nullopt;
    }
    // An empty line adds nothing and lets the reading go on.
    return r.clase == Clase::Error ? revisaError(r, catalogo, cuerpo) : std::nullopt;
}
} // namespace

RespuestaEncargo RespuestaEncargo::lee(QByteArrayView linea)
{
    RespuestaEncargo r;
    if (linea.isEmpty())
        return r;
    const Campos::CamposBarra campos(linea);
    // Only the first three characters count, not the whole first field, so a line that begins
    // "2001|" is a firma record as well.
    if (linea.startsWith("200")) {
        r.clase = Clase::Firma;
        r.patente = campos.siCerrado(2);
        r.curp = campos.siCerrado(3);
        r.folio = campos.siCerrado(4);
        // In "200|a|b|c|xy|z|" the folio is c and the firma starts after the 4th bar: "xy|z|",
        // stored as "xyz". In "200|a|b" only one field is closed, so the firma is what follows
        // that bar, "b".
        const qsizetype barra = Campos::posicionBarra(linea, qMin(campos.cerrados(), BARRAS_ANTES_DE_FIRMA));
        // Copied because the bars are then removed from it; the firma therefore owns its bytes,
        // unlike the other fields.
        r.firma = linea.sliced(barra + 1).toByteArray();
        r.firma.replace("|", "");
        return r;
    }
    // Any other non-empty line lands here, whatever it holds. Its fields are not checked at this
    // point; numerosFila and revisaError convert them later.
    r.clase = Clase::Error;
    r.registro = campos.siCerrado(1);
    r.folio = campos.siCerrado(2);
    r.posicionActual = campos.siCerrado(3);
    r.posicionArchivo = campos.siCerrado(4);
    r.tipo = campos.siCerrado(5);
    r.campo = campos.siCerrado(6);
    // In "7|F1|2|3|1|4|55|" the clave is 55. Without the last bar it is absent, and revisaError
    // writes the record but looks nothing up.
    r.clave = campos.siCerrado(7);
    return r;
}

QString Encargo::prefijoDeClase(int tipo_error)
{
    switch (tipo_error) {
    case 1:
        return QStringLiteral("Error Normativo: ");
    case 2:
        return QString::fromUtf16(u"Error Sintáctico-Catalógico: ");
    case 3:
        return QString::fromUtf16(u"Error Técnico: ");
    // The description then stands in the review with no prefix.
    default:
        return QString();
    }
}

CuerpoRevision Encargo::revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                                 ConsultasCatalogo& catalogo)
{
    return LecturaRespuesta::cuerpo(TipoRespuesta::EncargoConferido, respuesta, contexto, catalogo, &textoDe);
}

void Encargo::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // The detail's base format is bold by default. It is changed before the rows are read, so it
    // also holds when that step fails and the load stops.
    carga.detalle.base.negrita = false;
    if (!LecturaRespuesta::cargaFilas(TipoRespuesta::EncargoConferido, respuesta, contexto, carga, &filasDe))
        return;
    // Sent files carry the day of the year as their extension, not the answer's "err".
    LecturaRespuesta::muestraEnviadoDelDia(TipoRespuesta::EncargoConferido, respuesta, contexto, carga,
                                           &Detalle::numeradoCompartido);
}
