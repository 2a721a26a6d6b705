#pragma once

#include "platform/comun/Error.h"

#include <QString>

// The numbers that the callers of the FTP layer handle.
namespace NumeroFtp
{
constexpr int CANCELADA = 1000;        // the session was closed under the operation
constexpr int FALLA = 1001;            // any other failure; the description keeps curl's code
constexpr int SIN_COMUNICACION = 1002; // the session broke or stalled, or there is none
constexpr int NO_EXISTE = 1003;        // the file asked for is not on the server
constexpr int OCUPADA = 1004;          // the control is still busy with another operation
constexpr int ACCESO_NEGADO = 1013;    // the server refused the user name or the password
constexpr int SIN_CONEXION = 1029;     // no connection to the server could be made
constexpr int NOMBRE_INVALIDO = 52;    // a file or folder name that would change the command or the path
} // namespace NumeroFtp

enum class OperacionFtp
{
    Conexion,
    Envio,
    Recepcion,
};

// The failure of a libcurl result (a CURLcode) in the callers' numbers, with a Spanish description that
// names the remote file or folder when one is given. Nothing for CURLE_OK.
Fallo falloCurl(int codigoCurl, OperacionFtp operacion, const QString& rutaRemota = {});

// Failures that the client finds itself.
namespace ErrorFtp
{
Error cancelada();
Error ocupada();
Error sinSesion();
Error estancada(const QString& rutaRemota);
Error nombreInvalido(const QString& nombre);
// The server turned the connection away for the connections already open from this address.
Error demasiadasConexiones(int codigoCurl);
bool esDemasiadasConexiones(const Error& error);
// Passive mode refused, and the transfer in active mode failed too.
Error sinModoPasivo(const QString& rutaRemota, int codigoCurl);
// An upload that failed after part of the file went out; borrada: that part was deleted from the server.
Error envioIncompleto(const Error& causa, bool borrada);
Error topeDescarga(const QString& rutaRemota, int megas);
Error escrituraLocal(const QString& rutaLocal);
} // namespace ErrorFtp
