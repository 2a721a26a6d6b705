#pragma once

#include "platform/avisos/Avisos.h"
#include "platform/comun/Error.h"

#include <QString>

// What the update run does with a failure, chosen by its number.
struct ReaccionActualizacion
{
    // Nothing to show (a file not on the server, a cancelled operation, a table that does not exist).
    bool muestra = false;
    Avisos::Icono icono = Avisos::Icono::Ninguno;
    QString texto;
    QString titulo;
};

namespace ReaccionesActualizacion
{
// The title of the run's own two messages.
inline const QString TITULO_APLICACION = QStringLiteral("Zuvuzo");

// tipoAcceso chooses the hint of the missing connection (0 MODEM, otherwise the network).
ReaccionActualizacion reaccion(const Error& error, int tipoAcceso);

// The database reports that a table it was asked for does not exist.
bool esTablaInexistente(const Error& error);
} // namespace ReaccionesActualizacion
