/*
 * Turns the failure kept by a load into message text.
 */
#include "responses/logica/ResultadosLectura.h"

#include "responses/logica/ContextoLectura.h"

QString CargaRevision::mensaje() const
{
    return fallo ? ArchivosRespuesta::mensajeDeFallo(*fallo) : QString();
}
