#include "responses/logica/Lectores.h"

#include "responses/logica/CartasCupo.h"
#include "responses/logica/Encargo.h"
#include "responses/logica/Muellajes.h"
#include "responses/logica/PagoCentralizado.h"
#include "responses/logica/PagoElectronico.h"
#include "responses/logica/Prevalidacion.h"
#include "responses/logica/Profepa.h"
#include "responses/logica/Sagarpa.h"
#include "responses/logica/Transito.h"
#include "responses/logica/Validacion.h"

#include <array>

namespace
{
// One entry per kind, in kind order. The kinds that the transfer window never fetches (Tránsito,
// Pago Electrónico, Muellajes API) have no plain-text review.
const std::array<LectorRespuesta, TiposRespuesta::CUANTOS> LECTORES = {{
    {nullptr, &Prevalidacion::carga}, // the plain-text review shows the file itself
    {&Validacion::revision, &Validacion::carga},
    {nullptr, &Transito::carga},
    {nullptr, &PagoElectronico::carga},
    {&PagoCentralizado::revision, &PagoCentralizado::carga},
    {&Sagarpa::revision, &Sagarpa::carga},
    {nullptr, &Muellajes::carga},
    {&Encargo::revision, &Encargo::carga},
    {&CartasCupo::revision, &CartasCupo::carga},
    {&Profepa::revision, &Profepa::carga},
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
