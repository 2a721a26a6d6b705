#include "transfer/logica/MensajesTransferencia.h"

#include "platform/ftp/ErroresFtp.h"
#include "shell/logica/MensajesServidor.h"

QString MensajesTransferencia::archivoNoExiste()
{
    return QStringLiteral("El archivo juliano no existe en las rutas configuradas.");
}

QString MensajesTransferencia::yaEnLista()
{
    return QStringLiteral("El archivo ya esta en la lista de envío!!!");
}

QString MensajesTransferencia::preguntaQuitaEnvio(const QString& archivo)
{
    return QStringLiteral("¿Deseas eliminar el archivo %1 de la lista de envío?").arg(archivo);
}

QString MensajesTransferencia::preguntaLimpiaEnvio()
{
    return QStringLiteral("¿Deseas eliminar todos los elementos de la lista de envío?");
}

QString MensajesTransferencia::preguntaQuitaRecepcion(const QString& archivo)
{
    return QStringLiteral("¿Deseas eliminar el archivo %1 de la lista de recepción?").arg(archivo);
}

QString MensajesTransferencia::claveNoValida()
{
    return QStringLiteral("Contraseña de pago electrónico no válida");
}

QString MensajesTransferencia::claveActualNoCoincide()
{
    return QStringLiteral("No coincide la contraseña actual");
}

QString MensajesTransferencia::confirmacionNoCoincide()
{
    return QStringLiteral("La contraseña nueva no coincide con la confirmación");
}

QString MensajesTransferencia::cambioNoEnviado(const Error& error, int tipoAcceso)
{
    return QStringLiteral("No se pudo enviar la contraseña nueva al servidor de QUEMBRAL; la contraseña de pago "
                          "electrónico no cambió.\n\n") +
           falloServidor(error, tipoAcceso);
}

QString MensajesTransferencia::cambioNoGuardado(const Error& error)
{
    return QStringLiteral("La contraseña nueva ya está en el servidor de QUEMBRAL, pero no se pudo guardar en la "
                          "base de datos.\n\n") +
           MensajesServidor::general(error);
}

namespace
{
QString falloConAcceso(const Error& error, int tipoAcceso, const QString& accesoNegado)
{
    switch (error.numero) {
    case NumeroFtp::ACCESO_NEGADO:
    case 1014:
    case 1015:
        return accesoNegado;
    case NumeroFtp::SIN_CONEXION:
        return MensajesServidor::sinConexion(tipoAcceso, error);
    default:
        return MensajesServidor::general(error);
    }
}
} // namespace

QString MensajesTransferencia::falloServidor(const Error& error, int tipoAcceso)
{
    return falloConAcceso(error, tipoAcceso, QStringLiteral("Usuario o Contraseña no aceptado"));
}

QString MensajesTransferencia::sinArchivosEnvio()
{
    return QStringLiteral("Debes incluir al menos un archivo en la lista de envío!!!");
}

QString MensajesTransferencia::sinArchivosRecepcion()
{
    return QStringLiteral("Debes incluir al menos un archivo en la lista de recepción!!!");
}

QString MensajesTransferencia::preguntaRutaNoEncontrada(const QString& archivo)
{
    return QStringLiteral("La ruta o directorio del archivo : %1 no se encuentra, ¿deseas reintentar el envío?")
        .arg(archivo);
}

QString MensajesTransferencia::preguntaBloqueado(const QString& archivo)
{
    return QStringLiteral("Archivo : %1 se encuentra bloqueado, ¿deseas reintentar el envío?").arg(archivo);
}

QString MensajesTransferencia::envioEnCurso()
{
    return QStringLiteral("Ya hay un envío en curso. Espera a que termine.");
}

QString MensajesTransferencia::preguntaDetener()
{
    return QStringLiteral("¿Deseas detener la recepción de archivos en proceso?");
}

QString MensajesTransferencia::falloSondeo(const Error& error, int tipoAcceso)
{
    return falloConAcceso(error, tipoAcceso, QStringLiteral("Usuario o Contraseña no válido"));
}

QString MensajesTransferencia::respuestaNoGuardada(const QString& archivo, const Error& error)
{
    return QStringLiteral("La respuesta %1 llegó pero no se pudo guardar en su carpeta; se volverá a recibir.\n\n")
               .arg(archivo) +
           MensajesServidor::general(error);
}
