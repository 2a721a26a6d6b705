/*
 * Puts a fuzzed answer, and its sent file where the kind has one, in the folders that the
 * parameters row names, then runs both readers over them. pruebaRespuesta() loads the files twice
 * with Carga_Revision() and compares the loads, then calls Despliega_Respuesta() on the same
 * files. The checks are on form and consistency, since no expected reading exists for arbitrary
 * bytes; one that fails aborts the run.
 */
#include "comun/Respuestas.h"

#include "comun/EntornoFuzz.h"
#include "comun/Exige.h"
#include "platform/texto/LectorTexto.h"
#include "responses/logica/CargaRevision.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/DespliegaRespuesta.h"

#include <QFile>
#include <QRegularExpression>

namespace
{
const QString TITULO = QStringLiteral("Veltrano  -  Revisión");
// Serves both as the clock given to the review and as the time in the expected heading; with the
// real time the two could differ.
const QDateTime MOMENTO(QDate(2026, 3, 5), QTime(14, 7, 9));

QString describe(const Fallo& fallo)
{
    return fallo ? fallo->texto() : QStringLiteral("(sin fallo)");
}

// A failure that names a line of the answer names one it has.
void exigeLineaDeLaRespuesta(const Fallo& fallo, const QString& nombre, qsizetype lineas)
{
    if (!fallo)
        return;
    static const QRegularExpression lugar(QStringLiteral("\\(línea (\\d+) del archivo (.*)\\)$"));
    const QRegularExpressionMatch m = lugar.match(fallo->descripcion);
    if (!m.hasMatch())
        return;
    // A number too large for qlonglong converts to 0, which the lower bound below rejects. For an
    // answer of 3 lines, 1 to 3 pass and 0 or 4 abort.
    const qlonglong linea = m.captured(1).toLongLong();
    ZV_EXIGE(m.captured(2) == nombre && linea >= 1 && linea <= lineas,
             fallo->descripcion + QStringLiteral(" / líneas: %1").arg(lineas));
}

void exigeCargaSana(const CargaRevision& carga, const QString& nombre, qsizetype lineas)
{
    static const QStringList RESULTADOS{QString(), QStringLiteral("ERROR"), QStringLiteral("ADVERTENCIA"),
                                        QStringLiteral("FIRMA"), QStringLiteral("FOLIO")};
    for (const FilaResultado& fila : carga.filas)
        ZV_EXIGE(RESULTADOS.contains(fila.resultado), fila.resultado);
    const DocumentoDetalle& detalle = carga.detalle;
    ZV_EXIGE(!detalle.texto.contains(QLatin1Char('\r')), QStringLiteral("CR en el detalle"));
    // Compared by subtraction because the sum of start and length could overflow. In a text of 10,
    // start 7 with length 3 passes, and with length 4 it fails, as 7 > 6.
    for (const Tramo& t : detalle.tramos)
        ZV_EXIGE(t.inicio >= 0 && t.largo >= 0 && t.inicio <= detalle.texto.size() - t.largo,
                 QStringLiteral("tramo %1+%2 en un texto de %3").arg(t.inicio).arg(t.largo).arg(detalle.texto.size()));
    // A load has a message exactly when it has a failure: neither a silent failure nor a message
    // without one passes.
    ZV_EXIGE(carga.mensaje().isEmpty() == !carga.fallo, describe(carga.fallo));
    exigeLineaDeLaRespuesta(carga.fallo, nombre, lineas);
}

void exigeRevisionSana(const TextoRevision& revision, const QString& nombre, qsizetype lineas)
{
    using Forma = DespachoRevision::Forma;
    const Forma forma = despachoRevision(nombre).forma;
    if (forma == Forma::Vacia)
        ZV_EXIGE(revision.texto.isEmpty() && !revision.fallo, revision.texto);
    // The heading is required even when the reading failed, so this does not look at the failure.
    if (forma == Forma::Lector || forma == Forma::SoloEncabezado)
        ZV_EXIGE(revision.texto.startsWith(encabezadoRevision(TITULO, nombre, MOMENTO, QLocale::c())), revision.texto);
    if (revision.fallo) {
        QString mensaje = ArchivosRespuesta::mensajeDeFallo(*revision.fallo);
        // The review's text ends its lines with CR LF, so the message must be converted before the
        // two are compared.
        mensaje.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // Only the end is compared, because the heading and what was read before the failure may
        // precede the message.
        ZV_EXIGE(revision.texto.endsWith(mensaje), revision.texto);
    }
    exigeLineaDeLaRespuesta(revision.fallo, nombre, lineas);
}
} // namespace

int Fuzz::pruebaRespuesta(const ObjetivoRespuesta& objetivo, const uint8_t* datos, size_t tamano)
{
    Entorno& e = entorno();
    const DatosTipoRespuesta& tipo = TiposRespuesta::datos(objetivo.tipo);
    const Partes partes = separa(bytes(datos, tamano), ZV_FUZZ_SEPARADOR);

    escribe(e.carpetaDe(tipo.carpetaRespuesta) + QLatin1Char('/') + objetivo.respuesta, partes.primera);
    // An input without a separator stands for a missing sent file. A copy left by an earlier input
    // must go, or the result would depend on the order of the inputs.
    if (!objetivo.enviado.isEmpty()) {
        const QString enviado = e.carpetaDe(tipo.carpetaEnvio) + QLatin1Char('/') + objetivo.enviado;
        if (partes.separadas)
            escribe(enviado, partes.segunda);
        else
            QFile::remove(enviado);
    }
    // Counts the answer's lines only, since that is the file whose lines a failure may name.
    const qsizetype lineas = separaLineas(partes.primera).size();

    const int indice = static_cast<int>(objetivo.tipo);
    const CargaRevision carga = Carga_Revision(objetivo.respuesta, e.parametros, e.rutas, indice);
    exigeCargaSana(carga, objetivo.respuesta, lineas);
    // The same files read again give the same load.
    const CargaRevision otra = Carga_Revision(objetivo.respuesta, e.parametros, e.rutas, indice);
    ZV_EXIGE(otra.filas == carga.filas && otra.detalle == carga.detalle && otra.mensaje() == carga.mensaje(),
             QStringLiteral("dos cargas distintas"));

    const QString valRec = e.carpetaDe(QStringLiteral("val_rec"));
    // The first lambda holds valRec by reference, so revision must not be used after this function
    // returns.
    const EntornoRevision revision{e.bd, e.rutas, [&] { return valRec; }, [] { return MOMENTO; }, QLocale::c()};
    exigeRevisionSana(Despliega_Respuesta(TITULO, objetivo.respuesta, revision), objetivo.respuesta, lineas);
    return 0;
}
