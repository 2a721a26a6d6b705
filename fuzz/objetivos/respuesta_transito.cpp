/*
 * Fuzzes replies of type Transito, passing each input with a fixed target to the shared check.
 */
#include "comun/Respuestas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const Fuzz::ObjetivoRespuesta objetivo{TipoRespuesta::Transito, QStringLiteral("t1234001.err"),
                                                  QStringLiteral("T1234001.err")};
    return Fuzz::pruebaRespuesta(objetivo, datos, tamano);
}
