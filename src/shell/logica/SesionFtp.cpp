/*
 * Works out the login and the local paths from the shared state and hands each step to the FTP
 * control. It keeps nothing between calls, and the control's failure goes back to the caller
 * unchanged.
 */
#include "shell/logica/SesionFtp.h"

Fallo Conecta_Servidor(ClienteFtp& ftp, bool actualiza, const EstadoCompartido& estado)
{
    QString usuario;
    QString clave;
    if (actualiza) {
        usuario = estado.ajustes.usuarioActualizacion();
        clave = estado.ajustes.claveActualizacion();
    } else {
        usuario = QStringLiteral("ag") + estado.patente4();
        clave = estado.ClaveFTP;
    }
    QString host = estado.Servidor;
    // Read from the row at every connect, so a saved change applies from the next session on.
    if (estado.rsParametros.siNo(u"proxy")) {
        // For patente 57 the user name becomes "ag0057@" followed by Servidor, so the real server
        // is still named once the host is the proxy.
        usuario += QLatin1Char('@') + estado.Servidor;
        host = estado.rsParametros.texto(u"ip_proxy");
    }
    return ftp.conecta(host, usuario, clave);
}

Fallo Envia_Archivo(ClienteFtp& ftp, const QString& carpetaLocal, const QString& carpetaRemota,
                    const QString& nombre, const EstadoCompartido& estado)
{
    // Only the local side goes through the path map; the remote folder and name are passed as
    // given.
    return ftp.envia(estado.rutas.archivo(carpetaLocal, nombre), carpetaRemota, nombre);
}

Fallo Recibe_Archivo(ClienteFtp& ftp, const QString& carpetaLocal, const QString& carpetaRemota,
                     const QString& nombre, const EstadoCompartido& estado)
{
    return ftp.recibe(estado.rutas.archivo(carpetaLocal, nombre), carpetaRemota, nombre);
}

Fallo Desconecta_Servidor(ClienteFtp& ftp)
{
    return ftp.desconecta();
}
