/*
 * Cuts each line of a Cartas Cupo answer into fields by column and turns them into review text or
 * window rows. Both paths begin with RespuestaCartasCupo::lee and give LecturaRespuesta a function
 * that handles one line: textoDe for the text, filasDe for the rows. Only the text path converts
 * numbers and asks the catalogue, so only there can a field's content cause a failure.
 */
#include "responses/logica/CartasCupo.h"

#include "responses/logica/Catalogo.h"
#include "responses/logica/LecturaRespuesta.h"
#include "responses/logica/Numeros.h"

namespace
{
using Campos::texto;
using Campos::textoCampo;
using Clase = RespuestaCartasCupo::Clase;

const QString CRLF = QStringLiteral("\r\n");

// The row takes every field as the file writes it, leading zeros included: nothing is converted.
Fallo filasDe(QByteArrayView linea, QList<FilaResultado>& filas)
{
    const RespuestaCartasCupo r = RespuestaCartasCupo::lee(linea);
    FilaResultado fila;
    // An empty line returns from inside the switch and adds no row; the other two classes go on to
    // the append at the end.
    switch (r.clase) {
    case Clase::Ninguna:
        return std::nullopt;
    case Clase::Acuse:
        fila.resultado = QStringLiteral("FIRMA");
        fila.operacion = texto(r.pedimento);
        fila.dato[0] = texto(r.folio);
        fila.dato[1] = texto(r.agd);
        fila.dato[2] = texto(r.sdf);
        fila.dato[3] = texto(r.acuse);
        // The breakdown is put together from the dato texts, so these must be filled first.
        fila.desglose = fila.dato[3] + QStringLiteral(" - Folio CC:") + fila.dato[0] + QStringLiteral(" - A.G.D.: ") +
                        fila.dato[1] + QStringLiteral(" - S.D.F.: ") + fila.dato[2];
        break;
    case Clase::Error:
        // An error row names no operation.
        fila.resultado = QStringLiteral("ERROR");
        fila.dato[0] = textoCampo(r.tipo);
        fila.dato[1] = textoCampo(r.registro);
        fila.dato[2] = textoCampo(r.numero);
        fila.dato[3] = textoCampo(r.consecutivo);
        fila.dato[4] = textoCampo(r.linea);
        fila.desglose = QStringLiteral("Tipo Error: ") + fila.dato[0] + QStringLiteral(" - Registro:") + fila.dato[1] +
                        QString::fromUtf16(u" - Número:") + fila.dato[2] + QStringLiteral(" - Consecutivo: ") +
                        fila.dato[3] + QString::fromUtf16(u" - Línea:") + fila.dato[4];
        break;
    }
    filas.append(std::move(fila));
    return std::nullopt;
}

// Converts the four numbers before writing anything, so a bad one leaves cuerpo untouched. A
// catalogue failure comes later, when the record's own line is already in cuerpo. The failure is
// threaded through the conversions and tested once after the last.
Fallo revisaError(const RespuestaCartasCupo& r, ConsultasCatalogo& catalogo, QString& cuerpo)
{
    QString registro, linea;
    std::optional<qint16> campo, consecutivo;
    Fallo fallo = Numeros::toma(Fallo(), Numeros::decimal16(r.registro), registro);
    fallo = Numeros::toma(fallo, Numeros::decimal16(r.linea), linea);
    fallo = Numeros::toma(fallo, Numeros::entero16SiHay(r.numero), campo);
    fallo = Numeros::toma(fallo, Numeros::entero16SiHay(r.consecutivo), consecutivo);
    if (fallo)
        return fallo;
    // The field number is shown from its converted value, the consecutivo as the file has it: a
    // consecutivo of "03" is shown as 03 and looked up as 3.
    const QString numero = campo ? Numeros::decimal(*campo) : QString();
    cuerpo += QStringLiteral("Tipo Error: ") + textoCampo(r.tipo) + QStringLiteral("  -  Registro: ") + registro +
              QString::fromUtf16(u"  -  Número: ") + numero + QStringLiteral("  -  Consecutivo: ") +
              textoCampo(r.consecutivo) + QString::fromUtf16(u"  -  Línea: ") + linea + CRLF;
    // The catalogue writes the consecutivo without leading zeros; a record that ends before its
    // field or consecutivo has nothing to look up.
    std::optional<EntradaCatalogo> entrada;
    if (campo && consecutivo) {
        auto busqueda = catalogo.buscaCartasCupo(textoCampo(r.tipo), Numeros::decimal(*consecutivo), *campo);
        // A failed search ends the record here. A search that merely finds nothing is no failure:
        // it leaves entrada empty and the review goes on.
        if (!busqueda)
            return busqueda.error();
        entrada = std::move(*busqueda);
    }
    // With or without a description, the record closes with a blank line that separates it from
    // the next.
    cuerpo += entrada ? entrada->descripcion + CRLF + CRLF : CRLF;
    return std::nullopt;
}

Fallo textoDe(QByteArrayView linea, ConsultasCatalogo& catalogo, QString& cuerpo)
{
    const RespuestaCartasCupo r = RespuestaCartasCupo::lee(linea);
    if (r.clase == Clase::Acuse) {
        cuerpo += QStringLiteral("Patente: ") + texto(r.patente) + QStringLiteral("   Pedimento: ") +
                  texto(r.pedimento) + QStringLiteral("   A.G.D.: ") + texto(r.agd) + QStringLiteral("   S.D.F.: ") +
                  texto(r.sdf) + QStringLiteral("   Folio CC:") + texto(r.folio) +
                  QString::fromUtf16(u"   Acuse Electrónico:") + texto(r.acuse) + CRLF + CRLF;
        return std::nullopt;
    }
    // An empty line adds no text and is no failure.
    return r.clase == Clase::Error ? revisaError(r, catalogo, cuerpo) : std::nullopt;
}
} // namespace

// Fixed columns, counted from 1: "F36120001234" gives patente 3612 (columns 2-5) and pedimento
// 0001234 (6-12), and the later fields come out empty. The views share the line's bytes, so the
// line must outlive the record.
RespuestaCartasCupo RespuestaCartasCupo::lee(QByteArrayView linea)
{
    using Campos::columnas;
    using Campos::columnasSiHay;
    RespuestaCartasCupo r;
    // Must come before the first character is looked at, since an empty line has none.
    if (linea.isEmpty())
        return r;
    if (linea[0] == 'F') {
        r.clase = Clase::Acuse;
        r.patente = columnas(linea, 2, 4);
        r.pedimento = columnas(linea, 6, 7);
        r.agd = columnas(linea, 13, 4);
        r.sdf = columnas(linea, 17, 2);
        r.folio = columnas(linea, 19, 5);
        r.acuse = columnas(linea, 24, 8);
        return r;
    }
    r.clase = Clase::Error;
    r.pedimento = columnas(linea, 2, 7);
    // These fields tell "not there" from "there", which revisaError needs to decide on the
    // look-up. A line of 16 characters still holds tipo, but numero and consecutivo are nothing;
    // with 17, numero is the one character present.
    r.registro = columnasSiHay(linea, 9, 3);
    r.linea = columnasSiHay(linea, 12, 4);
    r.tipo = columnasSiHay(linea, 16, 1);
    r.numero = columnasSiHay(linea, 17, 2);
    r.consecutivo = columnasSiHay(linea, 19, 2);
    return r;
}

CuerpoRevision CartasCupo::revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                                    ConsultasCatalogo& catalogo)
{
    return LecturaRespuesta::cuerpo(TipoRespuesta::CartasCupo, respuesta, contexto, catalogo, &textoDe);
}

void CartasCupo::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // Set before the rows are read, so the detail box is already out of bold if cargaFilas returns
    // false and the sent file is not shown.
    carga.detalle.base.negrita = false;
    // Sent files carry the day of the year as their extension, not the answer's "err".
    if (LecturaRespuesta::cargaFilas(TipoRespuesta::CartasCupo, respuesta, contexto, carga, &filasDe))
        LecturaRespuesta::muestraEnviadoDelDia(TipoRespuesta::CartasCupo, respuesta, contexto, carga,
                                               &Detalle::numeradoCompartido);
}
