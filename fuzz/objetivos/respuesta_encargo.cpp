/*
 * Fuzzes replies of type EncargoConferido, passing each input with one fixed target description to
 * the shared check.
 */
#include "comun/Respuestas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const Fuzz::ObjetivoRespuesta objetivo{TipoRespuesta::EncargoConferido, QStringLiteral("c1234001.err"),
                                                  QStringLiteral("C1234001.002")};
    return Fuzz::pruebaRespuesta(objetivo, datos, tamano);
}
