/*
 * Fuzzes replies of type PagoElectronicoCentralizado, passing each input and a fixed target to the
 * shared check.
 */
#include "comun/Respuestas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const Fuzz::ObjetivoRespuesta objetivo{TipoRespuesta::PagoElectronicoCentralizado,
                                                  QStringLiteral("a1234001.045"), QString()};
    return Fuzz::pruebaRespuesta(objetivo, datos, tamano);
}
