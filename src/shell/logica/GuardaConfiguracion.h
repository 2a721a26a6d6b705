#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"
#include "shell/logica/DatosConfiguracion.h"
#include "shell/logica/RegistroParametros.h"

#include <QString>

#include <array>

// What the configuration window's save takes from its controls.
struct EdicionConfiguracion
{
    std::array<QString, DatosConfiguracion::NUMERO_CAMPOS> campos;
    int posicion = -1;
    bool proxy = false;
};

namespace GuardaConfiguracion
{
// Fields to row and the row to the database, vererr set to 1. A save the row cannot take is refused
// with a message for the user, and the row is left as it was. On success, the saved server address.
Resultado<QString> Guarda_Datos(const EdicionConfiguracion& edicion, RegistroParametros& fila, const BaseDatos& bd,
                                int sumando);
} // namespace GuardaConfiguracion
