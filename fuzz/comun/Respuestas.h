#pragma once

#include "responses/logica/TipoRespuesta.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace Fuzz
{
// One kind of answer as a target reads it: the answer's name in its kind's answer folder and the
// name of its sent file in its kind's send folder (empty for a kind without one).
struct ObjetivoRespuesta
{
    TipoRespuesta tipo;
    QString respuesta;
    QString enviado;
};

// The input is the answer and, after the separator, the sent file (none without a separator). Both
// routines read them: the review window's load and the plain-text review.
int pruebaRespuesta(const ObjetivoRespuesta& objetivo, const uint8_t* datos, size_t tamano);
} // namespace Fuzz
