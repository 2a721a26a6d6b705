/*
 * Drives one update run from connection to clean-up. ejecuta reserves the FTP control and calls
 * corre, which connects and then takes the password, parameter and catalogue steps in that order.
 * Each step fetches through descarga, which notes the file name in m_copias, and a file the server
 * lacks ends its step without an error. Any other failure stops the remaining steps and travels
 * back to ejecuta, the one place that decides whether to show it.
 */
#include "catalogue/logica/ActualizacionCatalogo.h"

#include "catalogue/logica/EdicionCatalogo.h"
#include "catalogue/logica/InflaArchivo.h"
#include "catalogue/logica/InstalaEdicion.h"
#include "catalogue/logica/LectorAccessAislado.h"
#include "catalogue/logica/NumerosActualizacion.h"
#include "catalogue/logica/PushClave.h"
#include "catalogue/logica/PushParametros.h"
#include "catalogue/logica/ReaccionActualizacion.h"
#include "platform/ftp/ClienteFtp.h"
#include "platform/texto/LectorTexto.h"
#include "shell/logica/Ayudas.h"
#include "shell/logica/EstadoCompartido.h"
#include "shell/logica/SesionFtp.h"

#include <QFileInfo>

#include <utility>

namespace
{
using Marcador = SalidaActualizacion::Marcador;

const QString& CARPETA_LOCAL = MapaRutas::UNIDAD_C;
const QString ARCHIVO_NUMERO_PUSH = QStringLiteral("revactp.txt");
const QString ARCHIVO_VERSION = QStringLiteral("revact.txt");

// The values are the marker positions passed to m_salida.marca and count from 1, as the loop in
// ejecuta does.
enum Paso
{
    LISTA = 1,
    REVISION = 2,
    DESCARGA = 3,
    INSTALACION = 4,
};
} // namespace

// The four references are kept, so their objects must outlive this one. The date is a function
// because each push asks for the day when it is applied.
ActualizacionCatalogo::ActualizacionCatalogo(EstadoCompartido& estado, CamposConfiguracion& campos, ClienteFtp& ftp,
                                             SalidaActualizacion& salida, std::function<QDate()> hoy)
    : m_estado(estado), m_campos(campos), m_ftp(ftp), m_salida(salida), m_hoy(std::move(hoy))
{
}

void ActualizacionCatalogo::ejecuta()
{
    // A second request must leave before the resets below, because the first run still uses
    // m_cancelado and m_copias.
    if (m_enCurso)
        return;
    // The reservation lasts until ejecuta returns, so it also covers the clean-up, the
    // disconnection and the message. If the control is taken or busy, the request ends silently
    // with the earlier markers untouched.
    const ReservaControl reserva(m_ftp);
    if (!reserva.conseguida() || m_ftp.ocupado())
        return;
    m_enCurso = true;
    m_cancelado = false;
    m_copias.clear();
    for (int paso = 1; paso <= SalidaActualizacion::PASOS; ++paso)
        m_salida.marca(paso, Marcador::Ninguno);
    m_salida.ponResultado(QString());

    const Fallo fallo = corre();

    // The list also holds names that never arrived or are already deleted. Results are ignored
    // here, so a failed delete cannot replace the failure that corre returned.
    for (const QString& copia : std::as_const(m_copias))
        Borra_Archivo(local(copia));
    m_copias.clear();
    Desconecta_Servidor(m_ftp);
    if (fallo) {
        const ReaccionActualizacion r =
            ReaccionesActualizacion::reaccion(*fallo, m_estado.rsParametros.valor(u"tipo_acceso").toInt());
        if (r.muestra)
            m_salida.muestra(r.icono, r.texto, r.titulo);
    }
    // Cleared last, so a request made while the message is showing still counts as a second run
    // and is ignored.
    m_enCurso = false;
}

void ActualizacionCatalogo::cancela()
{
    if (!m_enCurso)
        return;
    // Both lines are needed: the FTP call ends an operation that is waiting, while the flag stops
    // a run that is between operations at its next descarga.
    m_cancelado = true;
    m_ftp.cancela();
}

void ActualizacionCatalogo::cierraSesion()
{
    if (!m_enCurso && !m_ftp.reservado() && !m_ftp.ocupado())
        Desconecta_Servidor(m_ftp);
}

// Gives the flag the form of an FTP failure, so a cancelled run ends along the same path as any
// other error.
Fallo ActualizacionCatalogo::siCancelado() const
{
    if (m_cancelado)
        return ErrorFtp::cancelada();
    return std::nullopt;
}

Fallo ActualizacionCatalogo::corre()
{
    if (Fallo f = Conecta_Servidor(m_ftp, true, m_estado))
        return f;
    m_salida.marca(LISTA, Marcador::EnCurso);
    if (Fallo f = pushClave())
        return f;
    // This step has to precede the catalogue step: it may change Dir_update, and the edition is
    // then looked for in the new folder.
    if (Fallo f = pushParametros())
        return f;
    return pasoCatalogo();
}

QString ActualizacionCatalogo::local(const QString& nombre) const
{
    return m_estado.rutas.archivo(CARPETA_LOCAL, nombre);
}

Resultado<bool> ActualizacionCatalogo::descarga(const QString& nombre)
{
    if (Fallo f = siCancelado())
        return *f;
    // Noted before anything is written, so that a partial copy from a broken transfer is deleted
    // at the end too.
    m_copias.append(nombre);
    // A copy that an earlier failure left behind is never taken for the server's.
    if (Fallo f = Borra_Archivo(local(nombre)))
        return *f;
    // Dir_update is read anew: a pushed update folder applies to the rest of the run.
    if (Fallo f = Recibe_Archivo(m_ftp, CARPETA_LOCAL, m_estado.Dir_update, nombre, m_estado)) {
        // A file missing on the server is not a failure. The old copy is already gone, so the
        // isFile test below then gives false.
        if (f->numero != NumeroFtp::NO_EXISTE)
            return *f;
    }
    return QFileInfo(local(nombre)).isFile();
}

Resultado<QList<QByteArray>> ActualizacionCatalogo::leeYBorra(const QString& nombre)
{
    const QString ruta = local(nombre);
    LectorTexto lector;
    const bool leido = lector.abre(ruta);
    // The copy is deleted before leido is checked, so an unreadable file does not stay behind
    // either. If both the read and the delete fail, the delete's error is the one returned.
    if (Fallo f = Borra_Archivo(ruta))
        return *f;
    if (!leido)
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo leer el archivo %1.").arg(nombre)};
    return lector.lineas();
}

Resultado<QByteArray> ActualizacionCatalogo::primeraLinea(const QString& nombre)
{
    const Resultado<QList<QByteArray>> lineas = leeYBorra(nombre);
    if (!lineas)
        return lineas.error();
    // An empty file is an error, unlike an absent one, which recibePrimeraLinea reports as an
    // empty optional.
    if (lineas->isEmpty())
        return Error{NumeroActualizacion::FIN_DE_ARCHIVO,
                     QStringLiteral("Se leyó más allá del final del archivo %1: está vacío.").arg(nombre)};
    return lineas->first();
}

// The result has three cases, which callers must test in this order: an error, no file (an empty
// optional), and the line itself, reached with two dereferences.
Resultado<std::optional<QByteArray>> ActualizacionCatalogo::recibePrimeraLinea(const QString& nombre)
{
    const Resultado<bool> llego = descarga(nombre);
    if (!llego)
        return llego.error();
    if (!*llego)
        return std::optional<QByteArray>();
    const Resultado<QByteArray> linea = primeraLinea(nombre);
    if (!linea)
        return linea.error();
    return std::optional<QByteArray>(*linea);
}

Fallo ActualizacionCatalogo::pushClave()
{
    const auto linea = recibePrimeraLinea(PushClave::nombreArchivo(m_estado.NumPatente));
    if (!linea)
        return linea.error();
    if (!*linea)
        return std::nullopt;
    return PushClave::aplica(**linea, m_hoy(), m_estado, m_campos);
}

Fallo ActualizacionCatalogo::pushParametros()
{
    const auto linea = recibePrimeraLinea(ARCHIVO_NUMERO_PUSH);
    if (!linea)
        return linea.error();
    if (!*linea)
        return std::nullopt;
    const Resultado<qint16> numero = PushParametros::numeroDe(**linea);
    if (!numero)
        return numero.error();
    RegistroParametros& fila = m_estado.rsParametros;
    // With VerPar at 7, a number of 7 or less ends the step and 8 goes on to fetch push 8.
    if (*numero <= fila.valor(u"VerPar").toInt())
        return std::nullopt;

    const QString nombre = PushParametros::nombreArchivo(*numero);
    const Resultado<bool> llegoPush = descarga(nombre);
    if (!llegoPush)
        return llegoPush.error();
    // VerPar stays as it was, so a later run asks for this push again.
    if (!*llegoPush)
        return std::nullopt;
    const Resultado<QList<QByteArray>> lineas = leeYBorra(nombre);
    if (!lineas)
        return lineas.error();
    // The row is saved once, at the end: a failure on the way saves none of the push's columns.
    Fallo f = PushParametros::aplica(*lineas, m_hoy(), m_estado);
    if (!f) {
        // VerPar goes into the same save as the pushed columns, so the stored number never runs
        // ahead of the stored values. After a failure descarta drops the unsaved changes, and the
        // next run still sees the old number.
        fila.asigna(u"VerPar", int(*numero));
        f = fila.actualiza(m_estado.Conexion);
    }
    if (f)
        fila.descarta();
    return f;
}

Fallo ActualizacionCatalogo::pasoCatalogo()
{
    const Resultado<bool> llego = descarga(ARCHIVO_VERSION);
    if (!llego)
        return llego.error();
    if (!*llego)
        return std::nullopt;
    m_salida.marca(LISTA, Marcador::Hecho);
    m_salida.marca(REVISION, Marcador::EnCurso);
    const Resultado<QByteArray> linea = primeraLinea(ARCHIVO_VERSION);
    if (!linea)
        return linea.error();
    const Resultado<QString> edicion = EdicionCatalogo::deLinea(*linea);
    if (!edicion)
        return edicion.error();
    // Compared as numbers, since as text "99" would sort after "100". With vererr at 120, editions
    // 119 and 120 end here and 121 is downloaded; a stored value that does not convert counts as
    // 0.
    if (edicion->toLongLong() <= m_estado.rsParametros.valor(u"vererr").toLongLong()) {
        m_salida.marca(REVISION, Marcador::SinCambios);
        m_salida.ponResultado(SIN_ACTUALIZACIONES);
        return std::nullopt;
    }
    m_salida.marca(REVISION, Marcador::Hecho);
    m_salida.marca(DESCARGA, Marcador::EnCurso);

    const QString archivo = EdicionCatalogo::nombreArchivo(*edicion);
    const QString base = local(EdicionCatalogo::nombreBase(*edicion));
    // An unpacked database that an earlier run left behind is never installed.
    m_copias.append(EdicionCatalogo::nombreBase(*edicion));
    if (Fallo f = Borra_Archivo(base))
        return f;
    const Resultado<bool> llegoArchivo = descarga(archivo);
    if (!llegoArchivo)
        return llegoArchivo.error();
    // An empty file counts as not received; instalaEdicion turns that into the error the user
    // gets.
    const bool recibido = *llegoArchivo && QFileInfo(local(archivo)).size() > 0;
    if (recibido) {
        const Fallo inflado = InflaArchivo::inflaArchivo(local(archivo), base);
        // The packed file is of no use whether or not it unpacked, so it goes before inflado is
        // checked. Its name is still in m_copias, which gives a failed delete a second try.
        Borra_Archivo(local(archivo));
        if (inflado)
            return inflado;
    }
    m_salida.marca(DESCARGA, Marcador::Hecho);
    return instalaEdicion(*edicion, recibido);
}

Fallo ActualizacionCatalogo::instalaEdicion(const QString& edicion, bool archivoRecibido)
{
    const QString base = local(EdicionCatalogo::nombreBase(edicion));
    // Checked first, so the database is not touched when there is nothing to install.
    if (!archivoRecibido)
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("No se encuentra la base de datos de la edición %1: el servidor no tiene el archivo "
                                    "%2 o está vacío; no se instaló nada.")
                         .arg(EdicionCatalogo::nombreBase(edicion), EdicionCatalogo::nombreArchivo(edicion))};
    // The rows go into the database as the reader's process hands them over.
    const auto fuente = [&base](ReceptorEdicion& receptor) { return LectorAccessAislado::lee(base, receptor); };
    // A failure leaves the unpacked file in place for the moment; ejecuta deletes it through
    // m_copias.
    if (Fallo f = InstalaEdicion::instala(m_estado.Conexion, fuente, m_estado.rsParametros, edicion.toInt()))
        return f;
    m_salida.marca(INSTALACION, Marcador::Hecho);
    m_salida.ponResultado(ACTUALIZADO);
    // By now the edition is installed, yet a delete that fails is still returned as the run's
    // failure.
    return Borra_Archivo(base);
}
