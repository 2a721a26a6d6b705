/*
 * Turns the index into a kind, looks up that kind's reader and lets it fill one CargaRevision.
 */
#include "responses/logica/CargaRevision.h"

#include "responses/logica/ContextoLectura.h"
#include "responses/logica/Lectores.h"
#include "responses/logica/TipoRespuesta.h"

CargaRevision Carga_Revision(const QString& Archivo, const RegistroParametros& rsParametros, const MapaRutas& rutas,
                             int tipo)
{
    // An empty list and boxes, the detail box writing in bold.
    CargaRevision carga;
    const auto tipoRespuesta = TiposRespuesta::deIndice(tipo);
    if (!tipoRespuesta)
        return carga;
    const LeeCarga lector = Lectores::de(*tipoRespuesta).carga;
    if (!lector) {
        carga.fallo = Lectores::sinLector(*tipoRespuesta);
        return carga;
    }
    // The reader returns nothing: rows and failure alike travel in carga, so whatever it wrote
    // before failing reaches the caller.
    lector(ArchivoRespuesta(Archivo), ContextoLectura(rsParametros, rutas), carga);
    return carga;
}
