/*
 * Hands over the whole text of a pre-validation answer without splitting it into records. One way
 * returns it as a string from a folder the caller names; the other puts it in the detail box. Both
 * resolve the path, then read the file, and stop at the first failure.
 */
#include "responses/logica/Prevalidacion.h"

#include "responses/logica/Campos.h"

Resultado<QString> Prevalidacion::texto(const MapaRutas& rutas, const QString& carpeta, const ArchivoRespuesta& respuesta)
{
    const auto ruta = ArchivosRespuesta::ruta(rutas, carpeta, respuesta.nombre());
    if (!ruta)
        return ruta.error();
    const auto contenido = ArchivosRespuesta::contenido(*ruta);
    if (!contenido)
        return contenido.error();
    return Campos::texto(*contenido);
}

void Prevalidacion::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    // Set before the steps that can fail.
    carga.detalle.base.negrita = false;
    const auto ruta = contexto.ruta(QStringLiteral("val_rec"), respuesta.nombre());
    if (!ruta) {
        carga.fallo = ruta.error();
        return;
    }
    const auto contenido = ArchivosRespuesta::contenido(*ruta);
    if (!contenido) {
        carga.fallo = contenido.error();
        return;
    }
    carga.detalle.texto = Detalle::textoDeArchivo(*contenido);
}
