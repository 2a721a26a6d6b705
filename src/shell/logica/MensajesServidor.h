#pragma once

#include "platform/comun/Error.h"

#include <QString>

// The wording of the failures of the actions that talk to the server.
namespace MensajesServidor
{
QString usuarioNoAceptado();
// With the hint at the telephone link (access type 0) or the network (any other value).
QString sinConexion(int tipoAcceso);
// The same for the failure that left no connection: where the server turned the connection away (too
// many connections from this address), that reason in place of the hint.
QString sinConexion(int tipoAcceso, const Error& causa);
// "Error No. <n>", a line break, "Descripcion: <descripcion>".
QString general(const Error& error);
// Another action is using the same connection to the server.
QString controlOcupado();
} // namespace MensajesServidor
