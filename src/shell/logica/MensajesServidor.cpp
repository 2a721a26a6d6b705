/*
 * Builds the texts the user reads when a server action fails; it shows nothing itself, so callers
 * decide when to speak.
 */
#include "shell/logica/MensajesServidor.h"

QString MensajesServidor::usuarioNoAceptado()
{
    return QStringLiteral("El Usuario o Contraseña no aceptado");
}

QString MensajesServidor::sinConexion(int tipoAcceso)
{
    return QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\n%1 o tu Contraseña de Acceso")
        .arg(tipoAcceso == 0 ? QStringLiteral("Revisa tu Zuvuzo Telefónico") : QStringLiteral("Revisa tu Conexión de Red"));
}

QString MensajesServidor::general(const Error& error)
{
    // The description goes in last, so a "%1" inside it is left as text.
    return QStringLiteral("Error No. %1\nDescripcion: %2").arg(error.numero).arg(error.descripcion);
}

QString MensajesServidor::controlOcupado()
{
    return QStringLiteral("Hay otra operación en curso con el servidor de QUEMBRAL; inténtalo de nuevo cuando termine.");
}
