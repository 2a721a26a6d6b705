/*
 * Reads an answer line by line for two uses: rows of the review window and the body of the
 * plain-text review. Both pass a lambda to one shared loop, which stops at the first failing line
 * and returns that failure, so what earlier lines produced stays in place. The sent file is a
 * separate step that writes to the same load result, either its failure or the detail text.
 */
#include "responses/logica/LecturaRespuesta.h"

#include "platform/texto/LectorTexto.h"
#include "responses/logica/ArchivoJuliano.h"

#include <functional>

namespace
{
// Hands each line of the answer to leeLinea until one fails; the failure, named by its line.
Fallo recorre(TipoRespuesta tipo, const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
              const std::function<Fallo(QByteArrayView)>& leeLinea)
{
    const auto contenido = contexto.contenido(TiposRespuesta::datos(tipo).carpetaRespuesta, respuesta.nombre());
    if (!contenido)
        return contenido.error();
    // The lines are views on contenido, which ends with this function, so leeLinea must copy
    // whatever it keeps.
    const QList<QByteArrayView> lineas = vistasDeLineas(*contenido);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (const Fallo fallo = leeLinea(lineas[i]))
            return ArchivosRespuesta::enLinea(*fallo, i + 1, respuesta);
    }
    return std::nullopt;
}
} // namespace

bool LecturaRespuesta::cargaFilas(TipoRespuesta tipo, const ArchivoRespuesta& respuesta,
                                  const ContextoLectura& contexto, CargaRevision& carga, FilasDeLinea filasDe)
{
    // Emptied before the answer is opened, so an answer that cannot be read leaves no rows of an
    // earlier load.
    carga.filas.clear();
    carga.fallo = recorre(tipo, respuesta, contexto, [&](QByteArrayView linea) { return filasDe(linea, carga.filas); });
    return !carga.fallo;
}

CuerpoRevision LecturaRespuesta::cuerpo(TipoRespuesta tipo, const ArchivoRespuesta& respuesta,
                                        const ContextoLectura& contexto, ConsultasCatalogo& catalogo,
                                        TextoDeLinea textoDe)
{
    CuerpoRevision cuerpo;
    cuerpo.fallo = recorre(tipo, respuesta, contexto,
                           [&](QByteArrayView linea) { return textoDe(linea, catalogo, cuerpo.texto); });
    return cuerpo;
}

void LecturaRespuesta::muestraEnviado(TipoRespuesta tipo, const QString& nombre, const ContextoLectura& contexto,
                                      CargaRevision& carga, FormaDetalle forma)
{
    const DatosTipoRespuesta& datos = TiposRespuesta::datos(tipo);
    // An empty name is how a search reports that it found nothing; it gets its own message here
    // and never reaches the folder.
    if (nombre.isEmpty()) {
        carga.fallo = Error{
            NumeroError::ARCHIVO_NO_ENCONTRADO,
            QString::fromUtf16(u"No hay en la carpeta de envío un archivo de %1 que corresponda.").arg(datos.texto)};
        return;
    }
    const auto lineas = contexto.lineas(datos.carpetaEnvio, nombre);
    if (!lineas) {
        carga.fallo = lineas.error();
        return;
    }
    // Reached only with the file read; carga.fallo is left untouched on this path.
    carga.detalle.texto = forma(*lineas);
}

void LecturaRespuesta::muestraEnviadoDelDia(TipoRespuesta tipo, const ArchivoRespuesta& respuesta,
                                            const ContextoLectura& contexto, CargaRevision& carga, FormaDetalle forma)
{
    const QString carpeta = contexto.carpeta(TiposRespuesta::datos(tipo).carpetaEnvio);
    muestraEnviado(tipo, ArchivoJuliano::masReciente(carpeta, respuesta), contexto, carga, forma);
}
