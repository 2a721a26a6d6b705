#pragma once

#include "responses/logica/Catalogo.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"
#include "responses/logica/TipoRespuesta.h"

// The readers of each kind of answer, for the two routines that read answers. A kind's reader
// opens its answer from its kind's folder through the context and fills what it is given.
using LeeRevision = CuerpoRevision (*)(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                                       ConsultasCatalogo& catalogo);
using LeeCarga = void (*)(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga);

struct LectorRespuesta
{
    // The body of the plain-text review; null for a kind that the review does not read this way.
    LeeRevision revision = nullptr;
    // The rows and the detail box of the review window.
    LeeCarga carga = nullptr;
};

namespace Lectores
{
const LectorRespuesta& de(TipoRespuesta tipo);

// The failure of a kind that a routine has no reader for.
Error sinLector(TipoRespuesta tipo);
} // namespace Lectores
