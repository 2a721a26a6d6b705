/*
 * Fuzzes replies of type Profepa, passing each input with a fixed target to the shared check.
 */
#include "comun/Respuestas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const Fuzz::ObjetivoRespuesta objetivo{TipoRespuesta::Profepa, QStringLiteral("q1234001.045"),
                                                  QStringLiteral("P1234001.045")};
    return Fuzz::pruebaRespuesta(objetivo, datos, tamano);
}
