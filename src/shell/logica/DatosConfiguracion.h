#pragma once

#include "platform/comun/Error.h"
#include "shell/logica/RegistroParametros.h"

#include <QString>
#include <array>
#include <optional>

// What the configuration window shows of the parameters row, worked out without widgets.
namespace DatosConfiguracion
{
constexpr int NUMERO_CAMPOS = 21;
constexpr int MAXIMO_PASSWORD = 8;

// The folder fields and their columns of the parameters row.
struct CampoCarpeta
{
    int campo;
    const char* columna;
};
inline constexpr CampoCarpeta CARPETAS[] = {
    {5, "val_env"},  {6, "val_rec"},  {7, "tra_env"},  {8, "tra_rec"},  {9, "pag_env"},   {10, "pag_rec"},
    {11, "sag_env"}, {12, "sag_rec"}, {14, "api_env"}, {15, "api_rec"}, {19, "prof_env"}, {20, "prof_rec"},
};

struct Vista
{
    std::array<QString, NUMERO_CAMPOS> campos;
    // Field 2 is left alone when the access type names no address column.
    bool ponCampo2 = false;
    int posicion = -1;
    bool proxy = false;
};

// The folder field of each picker button (0-11).
int campoDeSelector(int selector);

// The address column of an access type (0 Host_Ras, 1 Host_Internet, 2 Host); empty for another value.
QString columnaServidor(int tipoAcceso);

// What the Password field shows of the row: the decoded, lower-cased column; the scrambler's error when
// the column cannot be decoded.
Resultado<QString> passwordDeFila(const RegistroParametros& fila, int sumando);

// Row to fields, as the window fills them. The Password field holds the decoded, lower-cased value
// (empty when it cannot be decoded; start-up refuses such a row).
Vista desdeFila(const RegistroParametros& fila, int sumando);
} // namespace DatosConfiguracion
