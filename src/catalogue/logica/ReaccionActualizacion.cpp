#include "catalogue/logica/ReaccionActualizacion.h"

#include "platform/ftp/ErroresFtp.h"
#include "shell/logica/MensajesServidor.h"

ReaccionActualizacion ReaccionesActualizacion::reaccion(const Error& error, int tipoAcceso)
{
    ReaccionActualizacion r;
    switch (error.numero) {
    case NumeroFtp::NO_EXISTE:
    case NumeroFtp::CANCELADA:
        return r;
    case NumeroFtp::SIN_COMUNICACION:
        return {true, Avisos::Icono::Ninguno, QStringLiteral("No hay comunicación al servidor de validación"),
                TITULO_APLICACION};
    case NumeroFtp::ACCESO_NEGADO:
    case 1014:
    case 1015:
        return {true, Avisos::Icono::Critico, QStringLiteral("Usuario o Password no aceptado"), Avisos::TITULO};
    case NumeroFtp::SIN_CONEXION:
        return {true, Avisos::Icono::Critico, MensajesServidor::sinConexion(tipoAcceso, error), Avisos::TITULO};
    default:
        break;
    }
    if (esTablaInexistente(error))
        return r;
    return {true, Avisos::Icono::Ninguno,
            QStringLiteral("Error Número: %1\nDescripción: %2Proceso: Actualización del catálogo de errores")
                .arg(error.numero)
                .arg(error.descripcion),
            TITULO_APLICACION};
}

bool ReaccionesActualizacion::esTablaInexistente(const Error& error)
{
    return error.numero == NumeroError::BD_CONSULTA && error.descripcion.contains(QLatin1String("no such table"));
}
