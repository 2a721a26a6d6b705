/*
 * Turns libcurl result codes, and failures that the client detects itself, into Error values
 * holding a caller's number and a Spanish description. For a curl code, falloCurl looks up number
 * and text separately, then joins the remote path and the code to the text. Both lookups try their
 * specific cases first and fall back on one shared test for a broken link. The ErrorFtp builders
 * choose their number directly, so several causes can share one number and differ only in the
 * description.
 */
#include "platform/ftp/ErroresFtp.h"

#include <curl/curl.h>

namespace
{
// The connection or the session itself failed, not the file or folder asked for.
bool esFallaDeEnlace(int codigo)
{
    switch (codigo) {
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_PARTIAL_FILE:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return true;
    default:
        return false;
    }
}

// The operation matters as well as the code: CURLE_OPERATION_TIMEDOUT gives SIN_CONEXION (1029)
// during Conexion but SIN_COMUNICACION (1002) during Envio. CURLE_COULDNT_CONNECT gives 1029 in
// either case.
int numero(int codigo, OperacionFtp operacion)
{
    switch (codigo) {
    case CURLE_LOGIN_DENIED:
        return NumeroFtp::ACCESO_NEGADO;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return NumeroFtp::SIN_CONEXION;
    case CURLE_ABORTED_BY_CALLBACK:
        return NumeroFtp::CANCELADA;
    // Only a download reports NO_EXISTE; for the other operations this code becomes the general
    // FALLA.
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return operacion == OperacionFtp::Recepcion ? NumeroFtp::NO_EXISTE : NumeroFtp::FALLA;
    default:
        break;
    }
    if (esFallaDeEnlace(codigo))
        // Before the login there is no session yet to break.
        return operacion == OperacionFtp::Conexion ? NumeroFtp::SIN_CONEXION : NumeroFtp::SIN_COMUNICACION;
    return NumeroFtp::FALLA;
}

QString texto(int codigo)
{
    switch (codigo) {
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("El servidor no aceptó el usuario o la contraseña");
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("No se encontró la dirección del servidor");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("No se pudo conectar con el servidor");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("El servidor no respondió a tiempo");
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("La transferencia se interrumpió antes de terminar");
    case CURLE_ABORTED_BY_CALLBACK:
        return QStringLiteral("Se canceló la operación");
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("El archivo no existe en el servidor");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("El servidor negó el acceso a la carpeta o al archivo");
    case CURLE_UPLOAD_FAILED:
        return QStringLiteral("El servidor no aceptó el archivo enviado");
    case CURLE_REMOTE_DISK_FULL:
        return QStringLiteral("El servidor no tiene espacio para el archivo");
    case CURLE_QUOTE_ERROR:
        return QStringLiteral("El servidor rechazó un comando");
    case CURLE_FTP_COULDNT_RETR_FILE:
        return QStringLiteral("El servidor no entregó el archivo");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("No se pudo escribir el archivo local");
    case CURLE_READ_ERROR:
        return QStringLiteral("No se pudo leer el archivo local");
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("La dirección del servidor no es válida");
    case CURLE_OUT_OF_MEMORY:
        return QStringLiteral("No hay memoria suficiente");
    default:
        break;
    }
    // Time-outs and partial files also count as link failures but have returned their own text
    // above; codes such as CURLE_RECV_ERROR get this general one.
    if (esFallaDeEnlace(codigo))
        return QStringLiteral("Se perdió la comunicación con el servidor");
    return QStringLiteral("Falla en la comunicación FTP");
}

// Shared by the builder and the recogniser of this error, so the wording can change in one place.
// It must stay at the start of the description, because it is matched as a prefix.
const QString DEMASIADAS_CONEXIONES =
    QStringLiteral("El servidor rechazó la conexión porque hay demasiadas conexiones abiertas desde esta dirección");

// The code goes last, leaving the start of the description intact for prefix matching. arg() works
// on the suffix alone, so a percent sign in a remote path is left as it is.
QString conCodigo(const QString& descripcion, int codigoCurl)
{
    return descripcion + QStringLiteral(" (código curl %1)").arg(codigoCurl);
}
} // namespace

// For example, CURLE_REMOTE_FILE_NOT_FOUND (78) on a download of /a/b.txt gives number 1003 and
// "El archivo no existe en el servidor: /a/b.txt (código curl 78)".
Fallo falloCurl(int codigoCurl, OperacionFtp operacion, const QString& rutaRemota)
{
    if (codigoCurl == CURLE_OK)
        return std::nullopt;
    QString descripcion = texto(codigoCurl);
    if (!rutaRemota.isEmpty())
        descripcion += QStringLiteral(": ") + rutaRemota;
    return Error{numero(codigoCurl, operacion), conCodigo(descripcion, codigoCurl)};
}

namespace ErrorFtp
{
Error cancelada()
{
    return {NumeroFtp::CANCELADA, QStringLiteral("Se canceló la operación porque se cerró la sesión con el servidor")};
}

Error ocupada()
{
    return {NumeroFtp::OCUPADA,
            QStringLiteral("La conexión FTP está ocupada con otra operación; inténtalo de nuevo cuando termine")};
}

Error sinSesion()
{
    return {NumeroFtp::SIN_COMUNICACION, QStringLiteral("No hay una sesión abierta con el servidor")};
}

Error estancada(const QString& rutaRemota)
{
    return {NumeroFtp::SIN_COMUNICACION,
            QStringLiteral("La transferencia se detuvo: el servidor dejó de responder: ") + rutaRemota};
}

Error nombreInvalido(const QString& nombre)
{
    QString visible = nombre;
    for (QChar& c : visible) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('?');
    }
    return {NumeroFtp::NOMBRE_INVALIDO, QStringLiteral("Nombre de archivo o carpeta no válido: \"%1\"").arg(visible)};
}

Error demasiadasConexiones(int codigoCurl)
{
    return {NumeroFtp::SIN_CONEXION, conCodigo(DEMASIADAS_CONEXIONES, codigoCurl)};
}

// The number alone is not enough, since other connection failures also use SIN_CONEXION; the text
// tells them apart.
bool esDemasiadasConexiones(const Error& error)
{
    return error.numero == NumeroFtp::SIN_CONEXION && error.descripcion.startsWith(DEMASIADAS_CONEXIONES);
}

// The number is fixed whatever the curl code, which survives only in the text.
Error sinModoPasivo(const QString& rutaRemota, int codigoCurl)
{
    return {NumeroFtp::SIN_COMUNICACION, conCodigo(QStringLiteral("El servidor no aceptó el modo pasivo, y la "
                                                                  "transferencia en modo activo tampoco "
                                                                  "se pudo hacer: ")
                                                       + rutaRemota,
                                                   codigoCurl)};
}

// Keeps the cause's number, so a cancelled upload still reports CANCELADA. The new text is added
// after the cause's, so esDemasiadasConexiones gives the same answer as for the cause.
Error envioIncompleto(const Error& causa, bool borrada)
{
    return {causa.numero, causa.descripcion + QStringLiteral(". El archivo no se envió completo")
                              + (borrada ? QStringLiteral("; se borró del servidor la parte que llegó.")
                                         : QStringLiteral("; la parte que llegó puede haber quedado en "
                                                          "el servidor."))};
}

Error topeDescarga(const QString& rutaRemota, int megas)
{
    // The limit is filled in before the path is appended, so a "%1" inside the path is not
    // replaced.
    return {NumeroFtp::FALLA,
            QStringLiteral("La descarga se detuvo porque pasó del tamaño máximo de %1 MiB: ").arg(megas) + rutaRemota};
}

// Gives the same number that CURLE_WRITE_ERROR gets from falloCurl, but names the local path and
// carries no curl code.
Error escrituraLocal(const QString& rutaLocal)
{
    return {NumeroFtp::FALLA, QStringLiteral("No se pudo escribir el archivo local: ") + rutaLocal};
}
} // namespace ErrorFtp
