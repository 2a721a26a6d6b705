/*
 * Runs the polling for awaited answers. A tick connects, asks the server for both answers of each
 * reception row, files what arrived and adds it to the send list, then drops the rows whose two
 * answers are in. Other events can run while a tick waits, so rows are looked up again by id after
 * a download and a cancel is looked for after each answer. Filing failures are gathered along the
 * way and shown only once the session is closed.
 */
#include "transfer/logica/SondeoPreVal.h"

#include "platform/avisos/Avisos.h"
#include "platform/ftp/ClienteFtp.h"
#include "shell/logica/EstadoCompartido.h"
#include "shell/logica/SesionFtp.h"
#include "transfer/logica/ArchivosLocales.h"
#include "transfer/logica/CopiaTrabajo.h"
#include "transfer/logica/Enrutamiento.h"
#include "transfer/logica/ListasPreVal.h"
#include "transfer/logica/MensajesTransferencia.h"

#include <QTimer>

namespace
{
constexpr int IMAGEN_PRIMERA = 1;
} // namespace

SondeoPreVal::SondeoPreVal(AccionesPreVal acciones, ClienteFtp& eftpRecepcion)
    : m_acciones(acciones), m_ftp(eftpRecepcion)
{
}

void SondeoPreVal::tmrPreVal_Timer()
{
    if (m_enCurso)
        return;
    QTimer& sondeo = m_acciones.sondeo;
    // Only the first wait lasts 2000 ms; from here on it is 5000 ms, even if this tick then gives
    // way because the client is taken.
    if (sondeo.interval() == INTERVALO_INICIAL)
        sondeo.setInterval(INTERVALO);
    const ReservaControl reserva(m_ftp);
    if (!reserva.conseguida() || m_ftp.ocupado())
        return;
    m_enCurso = true;
    // Cleared at the start, so a cancel that ended an earlier tick does not end this one.
    m_cancelado = false;
    m_copiasFallidas.clear();

    const Fallo fallo = sondea();
    // Whatever ended the tick, its session goes with it, before any message waits on the user.
    Desconecta_Servidor(m_ftp);

    Avisos& avisos = m_acciones.avisos;
    // m_enCurso is still set while a message is open, so no nested tick can clear the list being
    // walked.
    for (const QString& texto : std::as_const(m_copiasFallidas))
        avisos.error(texto);
    if (fallo && fallo->numero != NumeroFtp::CANCELADA)
        avisos.error(
            MensajesTransferencia::falloSondeo(*fallo, m_acciones.estado.rsParametros.valor(u"tipo_acceso").toInt()));
    // After a failure the timer keeps running, and the next tick asks again for whatever is still
    // awaited.
    if (!fallo && m_acciones.listas.recepcion().vacia())
        sondeo.stop();
    m_enCurso = false;
}

Fallo SondeoPreVal::sondea()
{
    if (Fallo f = Conecta_Servidor(m_ftp, false, m_acciones.estado))
        return f;
    ListaRecepcion& recepcion = m_acciones.listas.recepcion();
    for (const Id id : recepcion.ids()) {
        for (const Cual cual : {Cual::Primera, Cual::Segunda}) {
            if (Fallo f = recibe(id, cual))
                return f;
            // recibe can return without a failure although a cancel came, for instance when its
            // row is gone, so the flag is checked apart.
            if (m_cancelado)
                return ErrorFtp::cancelada();
        }
    }
    quitaTerminadas();
    return std::nullopt;
}

Fallo SondeoPreVal::recibe(Id id, Cual cual)
{
    ListaRecepcion& recepcion = m_acciones.listas.recepcion();
    const FilaRecepcion* actual = recepcion.busca(id);
    // A row removed while the tick waited is no longer awaited.
    if (!actual)
        return std::nullopt;
    // A copy, because the list can change during the download; marca and nombre refer into this
    // copy.
    const FilaRecepcion fila = *actual;
    const bool primera = cual == Cual::Primera;
    const QString& marca = primera ? fila.EstadoPrev : fila.EstadoVal;
    const QString& nombre = primera ? fila.ArchivoPrev : fila.ArchivoVal;
    if (!marca.isEmpty() || nombre.isEmpty())
        return std::nullopt;

    EstadoCompartido& estado = m_acciones.estado;
    // Downloaded into a work copy of its own: another instance awaiting the same name never shares it.
    CopiaTrabajo trabajo(estado.rutas, nombre);
    if (Fallo f = trabajo.crea())
        return f;
    const QString& copia = trabajo.ruta();
    const Fallo recibido = m_ftp.recibe(copia, primera ? fila.RutaPrev : fila.RutaVal, nombre);
    // NO_EXISTE only means that the answer is not on the server yet; the length check further down
    // settles it.
    if (recibido && recibido->numero != NumeroFtp::NO_EXISTE)
        return recibido;
    if (!recepcion.busca(id))
        return std::nullopt;

    ArchivosLocales& archivos = m_acciones.archivos;
    const std::optional<qint64> longitud = archivos.longitud(copia);
    if (!longitud)
        return std::nullopt;
    // An empty file is an answer that is not there yet.
    if (*longitud == 0)
        return archivos.borra(copia);

    // Read now, so that a field changed in the configuration window counts from this answer on.
    const QString carpeta = primera ? Enrutamiento::carpetaPrimeraRespuesta(m_acciones.campos) : fila.RutaDest;
    // Row and answer together make the key, so the two answers of one row are each reported on
    // their own.
    const std::pair<Id, int> clave{id, static_cast<int>(cual)};
    const QString destino = Enrutamiento::archivoEn(estado.rutas, carpeta, nombre);
    if (Fallo f = archivos.copia(copia, destino, ArchivosLocales::Copia::Guardada)) {
        // Still awaited; the user hears about it once.
        if (!m_copiasReportadas.contains(clave)) {
            m_copiasReportadas.insert(clave);
            m_copiasFallidas.append(MensajesTransferencia::respuestaNoGuardada(nombre, *f));
        }
        return std::nullopt;
    }
    m_copiasReportadas.remove(clave);
    // Marked only once the file is in its folder: a failed copy leaves the mark empty and the
    // answer is asked for again.
    recepcion.modifica(id, [primera](FilaRecepcion& r) { (primera ? r.EstadoPrev : r.EstadoVal) = FilaRecepcion::LLEGADA; });

    FilaEnvio llegada;
    llegada.texto = nombre;
    llegada.Estado = primera ? FilaEnvio::PRIMERA_LLEGADA : FilaEnvio::SEGUNDA_LLEGADA;
    bool numero = false;
    const int icono = fila.Icono.toInt(&numero);
    // A second answer whose row has Icono "7" shows picture 7; if Icono is not a number it shows
    // none.
    llegada.imagen = primera ? std::optional<int>(IMAGEN_PRIMERA) : numero ? std::optional<int>(icono) : std::nullopt;
    m_acciones.listas.envio().agrega(llegada);
    return archivos.borra(copia);
}

void SondeoPreVal::quitaTerminadas()
{
    ListaRecepcion& recepcion = m_acciones.listas.recepcion();
    for (const Id id : recepcion.ids()) {
        const FilaRecepcion* fila = recepcion.busca(id);
        if (fila && fila->EstadoPrev == FilaRecepcion::LLEGADA && fila->EstadoVal == FilaRecepcion::LLEGADA)
            recepcion.quita(id);
    }
}

void SondeoPreVal::detener()
{
    QTimer& sondeo = m_acciones.sondeo;
    if (!sondeo.isActive())
        return;
    // Ticks can begin or end while the question is open, so m_enCurso is read only after the
    // reply.
    if (!m_acciones.avisos.preguntaSiNo(MensajesTransferencia::preguntaDetener()))
        return;
    sondeo.stop();
    if (m_enCurso)
        cancela();
    else
        Desconecta_Servidor(m_ftp);
    m_acciones.listas.recepcion().limpia();
}

void SondeoPreVal::cancela()
{
    if (!m_enCurso)
        return;
    // Set as well as cancelling the client, so that sondea stops even when no server operation was
    // under way.
    m_cancelado = true;
    m_ftp.cancela();
}
