#include "responses/logica/Lectores.h"

#include "responses/logica/Prevalidacion.h"
#include "responses/logica/Validacion.h"

#include <array>

namespace
{
// One entry per kind, in kind order; a new kind's reader takes its place here.
const std::array<LectorRespuesta, TiposRespuesta::CUANTOS> LECTORES = {{
    {nullptr, &Prevalidacion::carga},          // the plain-text review shows the file itself
    {&Validacion::revision, &Validacion::carga},
    {},                                         // Tránsito
    {},                                         // Pago Electrónico
    {},                                         // Pago Electrónico Centralizado
    {},                                         // Sagarpa
    {},                                         // Muellajes API
    {},                                         // Encargo Conferido
    {},                                         // Cartas Cupo
    {},                                         // Profepa
}};
} // namespace

const LectorRespuesta& Lectores::de(TipoRespuesta tipo)
{
    return LECTORES[static_cast<int>(tipo)];
}

Error Lectores::sinLector(TipoRespuesta tipo)
{
    return Error{NumeroError::ARGUMENTO_INVALIDO,
                 QStringLiteral("Las respuestas de tipo %1 no se pueden revisar en esta versión.")
                     .arg(TiposRespuesta::datos(tipo).texto)};
}
