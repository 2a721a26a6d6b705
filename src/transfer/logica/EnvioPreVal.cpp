/*
 * Takes the rows of the send list through one run, which either uploads their files or only
 * registers them, and moves each handled row to the reception list so that the polling can look
 * for its answers. Both kinds of run enter through corre, which admits one at a time, reserves the
 * FTP control and does the common closing. Sending first refreshes the news, connects, reads the
 * payment-password file and passes the password gate; registering goes straight to the rows after
 * at most one password prompt. Failures and cancellation travel up as a Fallo, and corre reports
 * them once, after the session is closed.
 */
#include "transfer/logica/EnvioPreVal.h"

#include "platform/avisos/Avisos.h"
#include "platform/ftp/ClienteFtp.h"
#include "shell/logica/Ayudas.h"
#include "shell/logica/EstadoCompartido.h"
#include "shell/logica/SesionFtp.h"
#include "transfer/logica/ArchivoClave.h"
#include "transfer/logica/ArchivosLocales.h"
#include "transfer/logica/CopiaTrabajo.h"
#include "transfer/logica/EstadoTransferencia.h"
#include "transfer/logica/ListasPreVal.h"
#include "transfer/logica/MensajesTransferencia.h"
#include "transfer/logica/NombresArchivo.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <QTimer>

#include <utility>

namespace
{
// The platform's number for a drive or folder that is not available.

const QString& CARPETA_TRABAJO = MapaRutas::VAZADERUD;
const QString& RAIZ = MapaRutas::UNIDAD_C;

// A file is an electronic payment by its first letter alone, in either case.
bool esPagoElectronico(const QString& nombre)
{
    return nombre.startsWith(QLatin1Char('E'), Qt::CaseInsensitive);
}
} // namespace

// The client is kept by reference and must outlive this object. The two news callbacks may be
// empty, but pidePassword is called without a check and must be set.
EnvioPreVal::EnvioPreVal(AccionesPreVal acciones, ClienteFtp& eftpEnvio, std::function<void()> actualizaBoletin,
                         std::function<bool()> pidePassword, std::function<void()> cancelaBoletin)
    : m_acciones(acciones), m_ftp(eftpEnvio), m_actualizaBoletin(std::move(actualizaBoletin)),
      m_pidePassword(std::move(pidePassword)), m_cancelaBoletin(std::move(cancelaBoletin))
{
}

void EnvioPreVal::enviar()
{
    corre(Tipo::Envio);
}

// Nothing is uploaded and no session is opened: the rows are taken as already sent and only start
// waiting for their answers.
void EnvioPreVal::recibir()
{
    corre(Tipo::Registro);
}

// The flag m_enCurso stays set until the error has been shown, so a second request arriving during
// a prompt or a message is turned away instead of starting a nested run.
void EnvioPreVal::corre(Tipo tipo)
{
    Avisos& avisos = m_acciones.avisos;
    if (m_enCurso) {
        // The session belongs to the run under way: nothing here touches it.
        avisos.informa(MensajesTransferencia::envioEnCurso());
        return;
    }
    ListaEnvio& envio = m_acciones.listas.envio();
    if (envio.vacia()) {
        avisos.informa(tipo == Tipo::Envio ? MensajesTransferencia::sinArchivosEnvio()
                                           : MensajesTransferencia::sinArchivosRecepcion());
        cierreComun();
        return;
    }
    const ReservaControl reserva(m_ftp);
    // Another action holds the control, so this leaves without disconnecting its session.
    if (!reserva.conseguida() || m_ftp.ocupado()) {
        avisos.informa(MensajesTransferencia::envioEnCurso());
        return;
    }
    m_enCurso = true;
    m_cancelado = false;
    m_manejadas.clear();

    // The result is kept instead of returned so that the closing steps below run after a failure
    // as well.
    const Fallo fallo = tipo == Tipo::Envio ? envia() : registra();

    // The handled rows are registered: they leave the send list whatever ended the run.
    for (const ListaEnvio::Id id : std::as_const(m_manejadas))
        envio.quita(id);
    m_manejadas.clear();
    Desconecta_Servidor(m_ftp);
    // Polling is started only by a run that ended without an error, and one already active is left
    // as it is.
    if (fallo)
        reporta(*fallo);
    else if (!m_acciones.sondeo.isActive())
        m_acciones.sondeo.start();
    m_enCurso = false;
}

Fallo EnvioPreVal::envia()
{
    if (m_actualizaBoletin) {
        // The mark tells cancela that the news refresh is what must be stopped at that moment.
        m_enBoletin = true;
        m_actualizaBoletin();
        m_enBoletin = false;
    }
    if (Fallo f = siCancelado())
        return f;
    EstadoCompartido& estado = m_acciones.estado;
    if (Fallo f = Conecta_Servidor(m_ftp, false, estado))
        return f;
    if (Fallo f = leeArchivoClave())
        return f;
    if (Fallo f = siCancelado())
        return f;
    // A refused password ends the run quietly with no error; a cancellation made during the prompt
    // is passed on as such.
    if (!compuertaClave())
        return siCancelado();

    return recorre(Tipo::Envio);
}

// One electronic-payment row is enough to ask, and the prompt comes once however many there are.
// After a refusal those rows get no route and are skipped in recorre, while the others are still
// registered.
Fallo EnvioPreVal::registra()
{
    EstadoCompartido& estado = m_acciones.estado;
    ListaEnvio& envio = m_acciones.listas.envio();
    estado.PassBanAceptado = true;
    for (qsizetype i = 0; i < envio.cuenta(); ++i) {
        if (esPagoElectronico(envio.fila(i).texto)) {
            // Cleared before the prompt so that an acceptance from before cannot count while the
            // answer is awaited.
            estado.PassBanAceptado = false;
            estado.PassBanAceptado = m_pidePassword();
            break;
        }
    }
    return recorre(Tipo::Registro);
}

Fallo EnvioPreVal::recorre(Tipo tipo)
{
    EstadoCompartido& estado = m_acciones.estado;
    ListaEnvio& envio = m_acciones.listas.envio();
    // The loop goes over identities, not positions, because the list can change while a row waits
    // for the user or the server.
    for (const ListaEnvio::Id id : envio.ids()) {
        if (Fallo f = siCancelado())
            return f;
        // A row that the user removed while the run waited is gone; the others are found by identity.
        const FilaEnvio* actual = envio.busca(id);
        if (!actual || !actual->pendiente())
            continue;
        // A copy, since the row that the pointer names may be removed during manejaFila.
        const FilaEnvio fila = *actual;
        if (tipo == Tipo::Envio) {
            // Only sending looks at the day in the name: a row of another day stays in the list,
            // and a name whose day cannot be read ends the run.
            const Resultado<bool> hoy = NombresArchivo::esDelDia(fila.texto, estado.DiaJuliano);
            if (!hoy)
                return hoy.error();
            if (!*hoy)
                continue;
        }
        const std::optional<Enrutamiento::Ruta> ruta = Enrutamiento::enruta(fila.texto, m_acciones.campos, estado);
        if (!ruta)
            continue;
        // A failure stops the remaining rows, but the ones handled before it are already noted in
        // m_manejadas and still leave the send list.
        const Resultado<Paso> paso = manejaFila(tipo, id, fila, *ruta);
        if (!paso)
            return paso.error();
    }
    return std::nullopt;
}

// Leaves the requirement flag and, when the file exists, the current password in the shared state.
// The password is replaced only after reading, parsing and deciphering have all succeeded, so a
// failure part way keeps the earlier one.
Fallo EnvioPreVal::leeArchivoClave()
{
    EstadoCompartido& estado = m_acciones.estado;
    const QString nombre = ArchivoClave::nombre(estado.NumPatente);
    const QString local = estado.rutas.archivo(RAIZ, nombre);
    // A copy left by an earlier run must never pass for the server's.
    if (Fallo f = m_acciones.archivos.borra(local))
        return f;
    const Fallo recibido = Recibe_Archivo(m_ftp, RAIZ, ArchivoClave::carpetaRemota(), nombre, estado);
    // A file missing from the server is a normal answer, settled just below with the default flag;
    // any other failure ends the run.
    if (recibido && recibido->numero != NumeroFtp::NO_EXISTE)
        return recibido;
    if (!QFileInfo(local).isFile()) {
        estado.ExigePassBan = ArchivoClave::exigeSinArchivo();
        m_acciones.transferencia.ExigePassBanServidor = estado.ExigePassBan;
        return std::nullopt;
    }
    QFile archivo(local);
    const bool abierto = archivo.open(QIODevice::ReadOnly);
    const QByteArray bytes = abierto ? archivo.readAll() : QByteArray();
    const QString razon = archivo.errorString();
    archivo.close();
    // The file carries the password: it goes at once, read or not.
    m_acciones.archivos.borra(local);
    if (!abierto)
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo leer el archivo '%1': %2").arg(nombre, razon)};
    const Resultado<ArchivoClave::Contenido> contenido = ArchivoClave::lee(bytes);
    if (!contenido)
        return contenido.error();
    const Resultado<QString> clave = Decodifica_Cadena(contenido->claveCifrada, estado.sumando());
    if (!clave)
        return clave.error();
    estado.PassBanActual = *clave;
    estado.ExigePassBan = contenido->exige;
    // The server's own flag is kept apart because compuertaClave may raise ExigePassBan to "S" for
    // the run.
    m_acciones.transferencia.ExigePassBanServidor = contenido->exige;
    return std::nullopt;
}

// With "S" the password is always asked. With "N" it is asked only if an electronic-payment row is
// pending, and the flag then becomes "S": a list with "E1" pending and a refused prompt gives "S"
// and not accepted, so the whole run stops, other files included. With "N" and no such row the run
// goes on without a prompt.
bool EnvioPreVal::compuertaClave()
{
    EstadoCompartido& estado = m_acciones.estado;
    const QString S = QStringLiteral("S");
    if (estado.ExigePassBan != S) {
        estado.PassBanAceptado = true;
        const ListaEnvio& envio = m_acciones.listas.envio();
        for (qsizetype i = 0; i < envio.cuenta(); ++i) {
            const FilaEnvio& fila = envio.fila(i);
            if (fila.pendiente() && esPagoElectronico(fila.texto)) {
                estado.PassBanAceptado = false;
                estado.ExigePassBan = S;
                estado.PassBanAceptado = m_pidePassword();
                break;
            }
        }
    } else {
        estado.PassBanAceptado = false;
        estado.PassBanAceptado = m_pidePassword();
    }
    return estado.ExigePassBan == QLatin1String("N") || (estado.ExigePassBan == S && estado.PassBanAceptado);
}

// Repeats the step until it succeeds, the user declines or the run is cancelled. Errors 68 and 70
// are worth a question, as the user can plug in a drive or close a file and try again; another
// one, such as 61 for a full disk, ends the run.
Resultado<EnvioPreVal::Paso> EnvioPreVal::manejaFila(Tipo tipo, ListaEnvio::Id id, const FilaEnvio& fila,
                                                     const Enrutamiento::Ruta& ruta)
{
    for (;;) {
        const Fallo fallo = preparaFila(tipo, fila, ruta);
        if (!fallo)
            break;
        if (fallo->numero != NumeroError::DISPOSITIVO_NO_DISPONIBLE && fallo->numero != NumeroError::PERMISO_DENEGADO)
            return *fallo;
        const QString pregunta = fallo->numero == NumeroError::DISPOSITIVO_NO_DISPONIBLE
                                     ? MensajesTransferencia::preguntaRutaNoEncontrada(fila.texto)
                                     : MensajesTransferencia::preguntaBloqueado(fila.texto);
        // No: the file did not go, so the row stays pending and nothing waits for its answers.
        if (!m_acciones.avisos.preguntaSiNo(pregunta, Avisos::Icono::Ninguno))
            return Paso::Omitido;
        if (Fallo f = siCancelado())
            return *f;
    }
    // Registered even when the user removed the row meanwhile: the file is on its way.
    m_acciones.listas.recepcion().agrega(filaRecepcion(fila, ruta));
    // The row is only noted here and removed by corre at the end, whatever ended the run.
    m_manejadas.append(id);
    return Paso::Hecho;
}

// When registering, only the old answers are cleared. Each attempt at sending makes a new work
// copy, because the previous one went with its scope.
Fallo EnvioPreVal::preparaFila(Tipo tipo, const FilaEnvio& fila, const Enrutamiento::Ruta& ruta)
{
    if (tipo == Tipo::Envio) {
        // A work copy of its own, uploaded under the file's name; it goes once this step is done,
        // and the office's own file is never touched, even when its send folder is the work folder.
        CopiaTrabajo copia(m_acciones.estado.rutas, fila.texto);
        if (Fallo f = copia.crea())
            return f;
        if (Fallo f = m_acciones.archivos.copia(ruta.archivoLocal, copia.ruta(), ArchivosLocales::Copia::DeTrabajo))
            return f;
        if (Fallo f = m_ftp.envia(copia.ruta(), ruta.carpetaIngreso, fila.texto))
            return f;
    }
    return borraCopiasViejas(ruta);
}

// An old answer left there would be taken for the reply to the file just sent. The first answer's
// name is empty for types that have none, and then only the second is deleted.
Fallo EnvioPreVal::borraCopiasViejas(const Enrutamiento::Ruta& ruta)
{
    // The polling takes any non-empty file of an answer's name in the work folder as arrived.
    const MapaRutas& rutas = m_acciones.estado.rutas;
    if (Fallo f = m_acciones.archivos.borra(rutas.archivo(CARPETA_TRABAJO, ruta.ArchivoVal)))
        return f;
    if (!ruta.ArchivoPrev.isEmpty())
        return m_acciones.archivos.borra(rutas.archivo(CARPETA_TRABAJO, ruta.ArchivoPrev));
    return std::nullopt;
}

// A cancellation was the user's own request, so it is dropped without a message.
void EnvioPreVal::reporta(const Error& error)
{
    if (error.numero == NumeroFtp::CANCELADA)
        return;
    m_acciones.avisos.error(
        MensajesTransferencia::falloServidor(error, m_acciones.estado.rsParametros.valor(u"tipo_acceso").toInt()));
}

void EnvioPreVal::cierreComun()
{
    // Never under a run that uses the session.
    if (!m_enCurso && !m_ftp.reservado() && !m_ftp.ocupado())
        Desconecta_Servidor(m_ftp);
}

// Only asks for the stop. The flag is needed besides the client's cancel because the run may be
// between transfers or at a prompt; it takes effect at the next siCancelado.
void EnvioPreVal::cancela()
{
    if (!m_enCurso)
        return;
    m_cancelado = true;
    m_ftp.cancela();
    if (m_enBoletin && m_cancelaBoletin)
        m_cancelaBoletin();
}

// Turns the flag into an ordinary error, so that the steps need no separate way out for a
// cancellation.
Fallo EnvioPreVal::siCancelado() const
{
    if (m_cancelado)
        return ErrorFtp::cancelada();
    return std::nullopt;
}

// For a type without a first answer the state starts as LLEGADA and its path stays empty, so that
// only the second answer remains to be awaited.
FilaRecepcion EnvioPreVal::filaRecepcion(const FilaEnvio& envio, const Enrutamiento::Ruta& ruta)
{
    const bool conPrimera = !ruta.ArchivoPrev.isEmpty();
    FilaRecepcion fila;
    fila.texto = envio.texto;
    fila.imagen = envio.imagen;
    fila.EstadoPrev = conPrimera ? QString() : FilaRecepcion::LLEGADA;
    // A twelve-hour clock with the program's own morning or afternoon designator.
    fila.HoraEnvio = QLocale().toString(QTime::currentTime(), QStringLiteral("hh:mm Ap"));
    fila.RutaPrev = conPrimera ? envio.RutaPre : QString();
    fila.RutaVal = envio.RutaVal;
    fila.ArchivoPrev = ruta.ArchivoPrev;
    fila.ArchivoVal = ruta.ArchivoVal;
    fila.RutaDest = ruta.RutaDest;
    fila.Icono = envio.Icono;
    return fila;
}
