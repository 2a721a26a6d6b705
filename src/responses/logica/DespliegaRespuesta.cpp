/*
 * Builds the plain-text review of one answer file. The name alone decides the form; a
 * pre-validation answer is then read straight from its folder, while the other known kinds get a
 * header followed by the body that the reader of their kind produces from the saved parameters and
 * the catalogue. Text is added in that order, so a failure at any later step leaves what was
 * already written and puts its message after it.
 */
#include "responses/logica/DespliegaRespuesta.h"

#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/Catalogo.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/Lectores.h"
#include "responses/logica/Numeros.h"
#include "responses/logica/Prevalidacion.h"
#include "shell/logica/RegistroParametros.h"

namespace
{
const QString CRLF = QStringLiteral("\r\n");

QString hora12(const QTime& hora, const QLocale& locale)
{
    // Hours 0 and 12 both show as 12: 00:05:09 becomes 12:05:09 with the morning designator, and
    // 13:05:09 becomes 01:05:09 with the afternoon one.
    const int h = hora.hour() % 12 == 0 ? 12 : hora.hour() % 12;
    return Numeros::conCeros(h, 2) + QLatin1Char(':') + Numeros::conCeros(hora.minute(), 2) + QLatin1Char(':') +
           Numeros::conCeros(hora.second(), 2) + QLatin1Char(' ') + (hora.hour() < 12 ? locale.amText() : locale.pmText());
}

void terminaConFallo(TextoRevision& revision, const Error& error)
{
    // The message starts on a line of its own; text that already ends in a line break, such as the
    // bare header, gets no second one.
    if (!revision.texto.isEmpty() && !revision.texto.endsWith(CRLF))
        revision.texto += CRLF;
    QString mensaje = ArchivosRespuesta::mensajeDeFallo(error);
    // mensajeDeFallo separates its lines with a lone LF, while the review uses CR LF throughout
    // its own text.
    mensaje.replace(QLatin1Char('\n'), CRLF);
    revision.texto += mensaje;
    revision.fallo = error;
}
} // namespace

DespachoRevision despachoRevision(const QString& Archivo)
{
    using Forma = DespachoRevision::Forma;
    const ArchivoRespuesta archivo(Archivo);
    const QString extension = archivo.extension();
    const QChar letra = archivo.letra();
    // The comparison is case-sensitive. An extension of "ERR" goes on to the letter tests below,
    // where M, C and D are not known and give an empty review.
    if (extension == QLatin1String("err")) {
        if (letra == u'M')
            return {Forma::Lector, TipoRespuesta::Validacion};
        if (letra == u'C')
            return {Forma::Lector, TipoRespuesta::EncargoConferido};
        if (letra == u'D')
            return {Forma::Lector, TipoRespuesta::CartasCupo};
        return {Forma::SoloEncabezado, std::nullopt};
    }
    // Tested before A, X and Q, so an "ERP" extension wins over those letters.
    if (letra == u'K' || extension.toUpper() == QLatin1String("ERP"))
        return {Forma::Prevalidacion, TipoRespuesta::Prevalidacion};
    if (letra == u'A')
        return {Forma::Lector, TipoRespuesta::PagoElectronicoCentralizado};
    if (letra == u'X')
        return {Forma::Lector, TipoRespuesta::Sagarpa};
    if (letra == u'Q')
        return {Forma::Lector, TipoRespuesta::Profepa};
    return {Forma::Vacia, std::nullopt};
}

QString encabezadoRevision(const QString& Titulo, const QString& Archivo, const QDateTime& momento, const QLocale& locale)
{
    return Titulo + QStringLiteral(" Archivo: ") + Archivo.toUpper() + QStringLiteral("  -  ") +
           locale.toString(momento.date(), QLocale::ShortFormat) + QStringLiteral("  ") + hora12(momento.time(), locale) +
           CRLF + CRLF;
}

TextoRevision Despliega_Respuesta(const QString& Titulo, const QString& Archivo, const EntornoRevision& entorno)
{
    using Forma = DespachoRevision::Forma;
    TextoRevision revision;
    const DespachoRevision despacho = despachoRevision(Archivo);
    const ArchivoRespuesta archivo(Archivo);
    if (despacho.forma == Forma::Vacia)
        return revision;
    if (despacho.forma == Forma::Prevalidacion) {
        // With no function set, the folder is empty and Prevalidacion::texto has to deal with
        // that.
        const QString carpeta = entorno.carpetaValRec ? entorno.carpetaValRec() : QString();
        const auto texto = Prevalidacion::texto(entorno.rutas, carpeta, archivo);
        if (texto)
            revision.texto = *texto;
        else
            terminaConFallo(revision, texto.error());
        // Leaves before the clock is read and the parameters are loaded: this form has no header
        // and uses the folder shown in the window, not the saved one.
        return revision;
    }

    const QDateTime momento = entorno.reloj ? entorno.reloj() : QDateTime::currentDateTime();
    // Written before the steps that can fail, so their messages appear under the header.
    revision.texto = encabezadoRevision(Titulo, Archivo, momento, entorno.locale);
    if (despacho.forma == Forma::SoloEncabezado)
        return revision;

    // The answer folders as saved in the database, not as the configuration window shows them.
    RegistroParametros parametros;
    if (const Fallo fallo = parametros.carga(entorno.Conexion)) {
        terminaConFallo(revision, *fallo);
        return revision;
    }
    // The tipo is dereferenced without a test because despachoRevision sets one with each Lector
    // form, the only form that gets this far. A new Lector case must set it too.
    const LeeRevision lector = Lectores::de(*despacho.tipo).revision;
    if (!lector) {
        terminaConFallo(revision, Lectores::sinLector(*despacho.tipo));
        return revision;
    }
    // One statement per catalogue table for the whole review, its look-ups in one read transaction.
    ConsultasCatalogo catalogo(entorno.Conexion);
    const CuerpoRevision cuerpo = lector(archivo, ContextoLectura(parametros, entorno.rutas), catalogo);
    // The body goes in even when the reader failed, so the lines it managed to read stay above the
    // message.
    revision.texto += cuerpo.texto;
    if (cuerpo.fallo)
        terminaConFallo(revision, *cuerpo.fallo);
    return revision;
}
