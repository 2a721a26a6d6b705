/*
 * Changes the payment password by writing the flag and the enciphered password to a private file,
 * uploading it, and then updating memory and the parameters row, in that order. Each step before
 * the upload can fail and end with NoEnviada, so nothing shared has been altered when it does.
 * Once the server holds the file the only failure left is saving the row, reported as NoGuardada.
 * The caller checks the boxes with objecion first, since cambia does not compare them again, and
 * turns the returned Informe into text with mensaje.
 */
#include "transfer/logica/CambioClave.h"

#include "platform/archivos/ArchivoAparte.h"
#include "shell/logica/Ayudas.h"
#include "shell/logica/EstadoCompartido.h"
#include "shell/logica/MensajesServidor.h"
#include "shell/logica/SesionFtp.h"
#include "transfer/logica/ArchivoClave.h"
#include "transfer/logica/MensajesTransferencia.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{
CambioClave::Informe noEnviada(Error error)
{
    return {CambioClave::Desenlace::NoEnviada, std::move(error)};
}

Error errorArchivo(const QString& ruta, const QString& detalle)
{
    return Error{
        NumeroError::PERMISO_DENEGADO,
        QStringLiteral("No se pudo escribir el archivo '%1': %2").arg(QDir::toNativeSeparators(ruta), detalle)};
}
} // namespace

// Compares exactly, case included, and reports one objection at a time: when the current password
// and the confirmation are both wrong, only the current password is mentioned.
std::optional<QString> CambioClave::objecion(const QString& actual, const QString& nueva, const QString& confirmacion,
                                             const QString& PassBanActual)
{
    if (actual != PassBanActual)
        return MensajesTransferencia::claveActualNoCoincide();
    if (nueva != confirmacion)
        return MensajesTransferencia::confirmacionNoCoincide();
    return std::nullopt;
}

CambioClave::Informe CambioClave::cambia(EstadoCompartido& estado, ClienteFtp& ftp, const QString& exige,
                                           const QString& nueva)
{
    // Another action of the same control is under way (the news refresh, the payment-password send);
    // its session is left alone.
    const ReservaControl reserva(ftp);
    // The reservation is held until the function returns, so it covers the upload and the saving
    // of the row.
    if (!reserva.conseguida() || ftp.ocupado())
        return noEnviada(ErrorFtp::ocupada());
    // Enciphering comes before any file or connection, so a failure here leaves nothing to undo.
    const ::Resultado<QString> cifrada = Codifica_Cadena(nueva, estado.sumando());
    if (!cifrada)
        return noEnviada(cifrada.error());
    const QByteArray contenido = ArchivoClave::contenido(exige, *cifrada);

    // A folder of its own, so that a send run reading the server's copy into "C:\" meanwhile cannot
    // overwrite it; it goes, file and all, when this ends.
    const QString raiz = estado.rutas.raizC();
    QDir().mkpath(raiz);
    QTemporaryDir carpeta(raiz + QStringLiteral("/cfps-XXXXXX"));
    if (!carpeta.isValid())
        return noEnviada(errorArchivo(raiz, carpeta.errorString()));
    const QString nombre = ArchivoClave::nombre(estado.NumPatente);
    const QString ruta = carpeta.filePath(nombre);
    ArchivoAparte archivo(ruta);
    // The file only has to live until the upload ends, so there is no need to wait for the disk.
    if (!archivo.escribeEntero(contenido, ArchivoAparte::Disco::SinEsperar))
        return noEnviada(archivo.discoLleno() ? errorDiscoLleno(ruta) : errorArchivo(ruta, archivo.error()));

    if (Fallo f = Conecta_Servidor(ftp, false, estado))
        return noEnviada(*f);
    if (Fallo f = Envia_Archivo(ftp, carpeta.path(), ArchivoClave::carpetaRemota(), nombre, estado)) {
        Desconecta_Servidor(ftp);
        return noEnviada(*f);
    }
    // The server has the file; a failed goodbye changes nothing of that.
    Desconecta_Servidor(ftp);

    // Memory follows the server even if the row then fails to save, because the next comparison in
    // objecion must be against the password the server now holds.
    estado.PassBanActual = nueva;
    estado.rsParametros.asigna(u"PassBan", *cifrada);
    if (Fallo f = estado.rsParametros.actualiza(estado.Conexion))
        return {Desenlace::NoGuardada, *f};
    return {};
}

// Empty when the change went through or no error came with the outcome; a busy control gets its
// own text instead of the upload failure's.
QString CambioClave::mensaje(const Informe& informe, int tipoAcceso)
{
    if (informe.desenlace == Desenlace::Cambiada || !informe.error)
        return {};
    if (informe.desenlace == Desenlace::NoGuardada)
        return MensajesTransferencia::cambioNoGuardado(*informe.error);
    if (informe.error->numero == NumeroFtp::OCUPADA)
        return MensajesServidor::controlOcupado();
    return MensajesTransferencia::cambioNoEnviado(*informe.error, tipoAcceso);
}
