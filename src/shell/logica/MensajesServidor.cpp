#include "shell/logica/MensajesServidor.h"

#include "platform/ftp/ErroresFtp.h"

QString MensajesServidor::usuarioNoAceptado()
{
    return QStringLiteral("El Usuario o Contraseña no aceptado");
}

QString MensajesServidor::sinConexion(int tipoAcceso)
{
    return QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\n%1 o tu Contraseña de Acceso")
        .arg(tipoAcceso == 0 ? QStringLiteral("Revisa tu Zuvuzo Telefónico") : QStringLiteral("Revisa tu Conexión de Red"));
}

QString MensajesServidor::sinConexion(int tipoAcceso, const Error& causa)
{
    if (!ErrorFtp::esDemasiadasConexiones(causa))
        return sinConexion(tipoAcceso);
    return QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\n%1.\nEspera un momento e inténtalo de nuevo.")
        .arg(causa.descripcion);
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
