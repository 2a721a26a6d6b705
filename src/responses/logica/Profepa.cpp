/*
 * Reads the bar-separated lines of a Profepa answer and words them twice: as rows for the review
 * window and as plain text. Each way picks leeFirma or leeError from the line's first letter, then
 * numerosDe converts the numeric fields before anything is written. A number that cannot be
 * converted therefore ends the line with a failure and adds nothing for it. The rows are loaded
 * first, and the sent file is shown only after they succeed.
 */
#include "responses/logica/Profepa.h"

#include "responses/logica/ArchivoJuliano.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/Numeros.h"

namespace
{
using Campos::textoCampo;

const QString CRLF = QStringLiteral("\r\n");

// The numbers of a record without leading zeros; empty where the record does not hold them.
struct NumerosProfepa
{
    QString consecutivo;
    QString campo;
};

// Converts both whole-number fields. The failure is passed from one call to the next and tested
// once, after both. For a firma, campo was never filled, so its text stays empty.
Resultado<NumerosProfepa> numerosDe(const RespuestaProfepa& r)
{
    NumerosProfepa n;
    Fallo fallo = Numeros::toma(Fallo(), Numeros::decimal16(r.consecutivo), n.consecutivo);
    fallo = Numeros::toma(fallo, Numeros::decimal16(r.campo), n.campo);
    if (fallo)
        return *fallo;
    return n;
}

Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    // Needed before linea[0] below, which must not be read on an empty line.
    if (linea.isEmpty())
        return std::nullopt;
    // The capital letter alone makes a firma here; the same line decides both how the fields are
    // cut and how the row is filled.
    const bool esFirma = linea[0] == 'F';
    const RespuestaProfepa r = esFirma ? RespuestaProfepa::leeFirma(linea) : RespuestaProfepa::leeError(linea);
    const auto n = numerosDe(r);
    if (!n)
        return n.error();
    FilaResultado fila;
    fila.operacion = textoCampo(r.pedimento);
    // The meaning of each data cell depends on the kind of row: consecutivo is cell 2 in a firma
    // and cell 3 in an error. The breakdown is built from the cells already filled, so both show
    // the same text.
    if (esFirma) {
        fila.resultado = QStringLiteral("FIRMA");
        fila.dato[0] = textoCampo(r.folio);
        fila.dato[1] = textoCampo(r.fecha);
        fila.dato[2] = n->consecutivo;
        fila.dato[3] = textoCampo(r.firma);
        fila.desglose = fila.dato[3] + QStringLiteral(" - Folio :") + fila.dato[0] + QStringLiteral(" - Fecha: ") +
                        fila.dato[1] + QStringLiteral(" - Consecutivo: ") + fila.dato[2];
    } else {
        fila.resultado = QStringLiteral("ERROR");
        fila.dato[0] = textoCampo(r.tipo);
        fila.dato[1] = textoCampo(r.registro);
        fila.dato[2] = n->campo;
        fila.dato[3] = n->consecutivo;
        fila.dato[4] = textoCampo(r.linea);
        // The review window shows the error's own text from here.
        fila.dato[5] = textoCampo(r.texto);
        fila.desglose = QStringLiteral("Tipo Error: ") + fila.dato[0] + QStringLiteral(" - Registro:") + fila.dato[1] +
                        QStringLiteral(" - Campo:") + fila.dato[2] + QStringLiteral(" - Consecutivo: ") + fila.dato[3] +
                        QString::fromUtf16(u" - Línea:") + fila.dato[4];
    }
    filas.append(std::move(fila));
    return std::nullopt;
}

// Profepa answers carry their own texts: no catalogue.
Fallo textoDe(QByteArrayView linea, ConsultasCatalogo&, QString& cuerpo)
{
    const char letra = Campos::caracter(linea, 1);
    const bool esFirma = letra == 'F' || letra == 'f';
    if (!esFirma && letra != 'E' && letra != 'e')
        return std::nullopt;
    const RespuestaProfepa r = esFirma ? RespuestaProfepa::leeFirma(linea) : RespuestaProfepa::leeError(linea);
    const auto n = numerosDe(r);
    if (!n)
        return n.error();
    // This opening is shared by both kinds; the branches below finish the same output line.
    cuerpo += QStringLiteral("Consecutivo: ") + n->consecutivo + QStringLiteral("     Pedimento: ") +
              textoCampo(r.pedimento);
    if (esFirma) {
        cuerpo += QStringLiteral("     Firma: ") + textoCampo(r.firma) + QStringLiteral("     Folio:") +
                  textoCampo(r.folio) + QStringLiteral("     Fecha: ") + textoCampo(r.fecha) + CRLF;
    } else {
        // An error takes two output lines: its fields, then its own text.
        cuerpo += QStringLiteral("     Error  Registro: ") + textoCampo(r.registro) + QStringLiteral("    Campo: ") +
                  n->campo + QStringLiteral("    Tipo: ") + textoCampo(r.tipo) + QString::fromUtf16(u"     Línea: ") +
                  textoCampo(r.linea) + CRLF + textoCampo(r.texto) + CRLF;
    }
    return std::nullopt;
}
} // namespace

// Takes only fields closed by a bar. In "F|3001234|0007|55|" the pedimento is 3001234, the
// consecutivo 0007 (shown as 7) and the folio 55; fecha and firma are not held.
RespuestaProfepa RespuestaProfepa::leeFirma(QByteArrayView linea)
{
    const Campos::CamposBarra campos(linea);
    RespuestaProfepa r;
    r.pedimento = campos.siCerrado(2);
    r.consecutivo = campos.siCerrado(3);
    r.folio = campos.siCerrado(4);
    r.fecha = campos.siCerrado(5);
    r.firma = campos.siCerrado(6);
    return r;
}

// Fields 2 and 3 match those of a firma, but from field 4 on the same positions mean other things.
// The error's text is field 7, before the line number in field 8, so a bar inside the text would
// shift the latter.
RespuestaProfepa RespuestaProfepa::leeError(QByteArrayView linea)
{
    const Campos::CamposBarra campos(linea);
    RespuestaProfepa r;
    r.pedimento = campos.siCerrado(2);
    r.consecutivo = campos.siCerrado(3);
    r.registro = campos.siCerrado(4);
    r.campo = campos.siCerrado(5);
    r.tipo = campos.siCerrado(6);
    r.texto = campos.siCerrado(7);
    r.linea = campos.siCerrado(8);
    return r;
}

CuerpoRevision Profepa::revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                                 ConsultasCatalogo& catalogo)
{
    return LecturaRespuesta::cuerpo(TipoRespuesta::Profepa, respuesta, contexto, catalogo, &textoDe);
}

void Profepa::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // Set before the load, so a failure leaves the box in plain type too.
    carga.detalle.base.negrita = false;
    // A false result skips the sent file, and the detail box gets no text from it.
    if (LecturaRespuesta::cargaFilas(TipoRespuesta::Profepa, respuesta, contexto, carga, &filasDe))
        LecturaRespuesta::muestraEnviado(TipoRespuesta::Profepa,
                                         ArchivoJuliano::nombreGeneral(TipoRespuesta::Profepa, respuesta), contexto,
                                         carga, &Detalle::numeradoSeparado);
}
