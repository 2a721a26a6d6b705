#pragma once

#include "platform/comun/Error.h"

#include <QString>

#include <optional>

class ClienteFtp;
class EstadoCompartido;

// The change of the electronic-payment password: the new file goes up to the server first, and only
// once it is there is the password saved in the parameters row and taken into memory.
namespace CambioClave
{
// The first objection to the three boxes (the current password, then the confirmation), or nothing.
std::optional<QString> objecion(const QString& actual, const QString& nueva, const QString& confirmacion,
                                const QString& PassBanActual);

enum class Desenlace
{
    Cambiada,
    NoEnviada,  // nothing changed: database, memory and server are as they were
    NoGuardada, // the server and memory have the new password; the row could not be saved
};

struct Informe
{
    Desenlace desenlace = Desenlace::Cambiada;
    std::optional<Error> error;
};

// Writes cfps<patente>.rgs with the flag and the new password in a private folder of "C:\", uploads it
// into "/update" with the broker's account on the control, and removes the local file on every path.
Informe cambia(EstadoCompartido& estado, ClienteFtp& ftp, const QString& exige, const QString& nueva);

// What the window tells the user when the change did not go through.
QString mensaje(const Informe& informe, int tipoAcceso);
} // namespace CambioClave
