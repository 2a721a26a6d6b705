#include "shell/logica/ServiciosQuembral.h"

#include "platform/archivos/ArchivoAparte.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"
#include "shell/logica/Ayudas.h"
#include "shell/logica/Boletin.h"
#include "shell/logica/MensajesServidor.h"
#include "shell/logica/SesionFtp.h"

#include <QCoreApplication>
#include <QFile>

namespace
{
const QString& CARPETA_C = MapaRutas::UNIDAD_C;
const QString ARCHIVO_BOLETIN = QStringLiteral("InfoQOR.txt");

int tipoAcceso(const EstadoCompartido& estado)
{
    return estado.rsParametros.valor(u"tipo_acceso").toInt();
}

// Actualiza_Boletin tests 1014 before it asks here, so there it counts as a missing connection. In
// Envia_Password the same number counts as a refused login.
bool esAccesoNegado(int numero)
{
    return numero == NumeroFtp::ACCESO_NEGADO || numero == 1014 || numero == 1015;
}
} // namespace

void ServiciosQuembral::Actualiza_Boletin(bool boton, ClienteFtp& ftp, EstadoCompartido& estado, Avisos& avisos,
                                          const PonBoletin& ponBoletin)
{
    const ReservaControl reserva(ftp);
    if (!reserva.conseguida()) {
        // The send run goes on without the news; the user hears that the control is busy.
        if (boton)
            avisos.advierte(MensajesServidor::controlOcupado());
        return;
    }
    // Looked up at each step: an old copy whose name differs in case is not the one downloaded.
    const auto local = [&estado] { return estado.rutas.archivo(CARPETA_C, ARCHIVO_BOLETIN); };
    bool conectado = false;
    const auto refresca = [&]() -> Fallo {
        if (Fallo f = Conecta_Servidor(ftp, true, estado))
            return f;
        conectado = true;
        // An old copy must never show as today's news.
        if (QFile::exists(local())) {
            if (Fallo f = Borra_Archivo(local()))
                return f;
            QCoreApplication::processEvents();
        }
        if (Fallo f = Recibe_Archivo(ftp, CARPETA_C, estado.Dir_update, ARCHIVO_BOLETIN, estado))
            return f;
        const QString descargado = local();
        LectorTexto lector;
        if (!lector.abre(descargado)) {
            ponBoletin(QString(), false);
            return std::nullopt;
        }
        const auto texto = Boletin::compone(lector.siguienteLinea().value_or(QByteArray()), estado.Conexion);
        if (!texto)
            return texto.error();
        if (Fallo f = Borra_Archivo(descargado))
            return f;
        QCoreApplication::processEvents();
        if (texto->muestra())
            ponBoletin(texto->texto, true);
        else
            ponBoletin(QString(), false);
        return std::nullopt;
    };

    const Fallo fallo = refresca();
    if (fallo) {
        // The news refresh takes 1014 for a missing connection.
        const int n = fallo->numero;
        const bool sinConexion = n == 1014 || n == NumeroFtp::SIN_CONEXION;
        if (n == NumeroFtp::NO_EXISTE) {
            ponBoletin(QString(), false);
        } else if (n == NumeroFtp::CANCELADA) {
            // Ended under the refresh (its send run's window closed, the program ending): nothing to say.
        } else if (sinConexion) {
            if (boton)
                avisos.error(MensajesServidor::sinConexion(tipoAcceso(estado), *fallo));
        } else if (esAccesoNegado(n)) {
            if (boton)
                avisos.error(MensajesServidor::usuarioNoAceptado());
        } else {
            avisos.error(MensajesServidor::general(*fallo));
        }
        Borra_Archivo(local());
    }
    // Only a session this refresh opened is closed: the control may be serving another action.
    if (conectado)
        Desconecta_Servidor(ftp);
}

QString ServiciosQuembral::nombreArchivoPassword(qint16 patente)
{
    // Patente 57 gives PASS0057.TXT.
    return QStringLiteral("PASS%1.TXT").arg(patente, 4, 10, QLatin1Char('0'));
}

QByteArray ServiciosQuembral::contenidoArchivoPassword(qint16 patente, const QString& password)
{
    // Patente 57 with password ABC gives "Password de la patente 0057:  ABC" and a line break. The
    // password is filled in last, so a "%1" in it stays as typed.
    return CodigoWindows::codifica(QStringLiteral("Password de la patente %1:  %2")
                                       .arg(patente, 4, 10, QLatin1Char('0'))
                                       .arg(password))
        + "\r\n";
}

void ServiciosQuembral::Envia_Password(ClienteFtp& ftp, EstadoCompartido& estado, Avisos& avisos)
{
    const ReservaControl reserva(ftp);
    if (!reserva.conseguida()) {
        avisos.advierte(MensajesServidor::controlOcupado());
        return;
    }
    const QString nombre = nombreArchivoPassword(estado.NumPatente);
    const QString local = estado.rutas.archivo(CARPETA_C, nombre);
    bool conectado = false;
    const auto envia = [&]() -> Fallo {
        // A fresh file of the user's alone put at the name: a link planted there is replaced, never
        // written through.
        ArchivoAparte archivo(local);
        const QByteArray contenido = contenidoArchivoPassword(estado.NumPatente, estado.PassBanActual);
        const bool escrito =
            archivo.escribeEntero(contenido, ArchivoAparte::Disco::SinEsperar, QFile::ReadOwner | QFile::WriteOwner);
        if (!escrito && archivo.discoLleno())
            return errorDiscoLleno(local);
        if (!escrito)
            return Error{NumeroError::PERMISO_DENEGADO,
                         QStringLiteral("No se pudo escribir el archivo %1: %2").arg(nombre, archivo.error())};
        if (Fallo f = Conecta_Servidor(ftp, true, estado))
            return f;
        conectado = true;
        return Envia_Archivo(ftp, CARPETA_C, estado.Dir_update, nombre, estado);
    };

    const Fallo fallo = envia();
    // The password never stays on disk in the clear.
    Borra_Archivo(local);
    // Whatever failed, the user hears that the password did not go.
    const QString noEnviado = QStringLiteral("El password no fue enviado.");
    if (!fallo) {
        avisos.informa(QStringLiteral("Envio satisfactorio"));
    } else if (esAccesoNegado(fallo->numero)) {
        avisos.error(MensajesServidor::usuarioNoAceptado() + QStringLiteral("\n\n") + noEnviado);
    } else if (fallo->numero == NumeroFtp::SIN_CONEXION) {
        avisos.error(MensajesServidor::sinConexion(tipoAcceso(estado), *fallo) + QStringLiteral("\n\n") + noEnviado);
    } else {
        Error e = *fallo;
        e.descripcion = noEnviado + QLatin1Char(' ') + e.descripcion;
        avisos.error(MensajesServidor::general(e));
    }
    if (conectado)
        Desconecta_Servidor(ftp);
}
