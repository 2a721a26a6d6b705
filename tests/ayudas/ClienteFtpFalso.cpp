/*
 * Imitates an FTP session in memory, with remote files in a map keyed by full path. Connecting and
 * both transfers pass through inicia(), which logs the call, applies the busy and session rules,
 * runs the test's callback and hands out scripted failures; only then does the operation do its
 * own work. A transfer needs an earlier successful conecta(), and a cancellation closes that
 * session.
 */
#include "ClienteFtpFalso.h"

#include <QFile>

ClienteFtpFalso::Llamada ClienteFtpFalso::transferencia(const QString& operacion, const QString& rutaLocal,
                                                       const QString& carpetaRemota, const QString& nombre)
{
    Llamada llamada{operacion};
    llamada.rutaLocal = rutaLocal;
    llamada.carpetaRemota = carpetaRemota;
    llamada.nombre = nombre;
    return llamada;
}

QString ClienteFtpFalso::clave(const QString& carpeta, const QString& nombre)
{
    // Slashes at either end of the folder are dropped, so "ag1234", "/ag1234" and "/ag1234/" with
    // "k1234001.123" all give "/ag1234/k1234001.123". The folder "/" leaves nothing here and gives
    // "/k1234001.123".
    const QString limpia = carpeta.section(QLatin1Char('/'), 0, -1, QString::SectionSkipEmpty);
    return QLatin1Char('/') + (limpia.isEmpty() ? nombre : limpia + QLatin1Char('/') + nombre);
}

void ClienteFtpFalso::ponArchivoRemoto(const QString& carpeta, const QString& nombre, const QByteArray& contenido)
{
    m_archivos.insert(clave(carpeta, nombre), contenido);
}

std::optional<QByteArray> ClienteFtpFalso::archivoRemoto(const QString& carpeta, const QString& nombre) const
{
    // An empty remote file is found and returned as empty bytes; nullopt means only that the key
    // is absent.
    const auto it = m_archivos.constFind(clave(carpeta, nombre));
    if (it == m_archivos.cend())
        return std::nullopt;
    return *it;
}

void ClienteFtpFalso::quitaArchivoRemoto(const QString& carpeta, const QString& nombre)
{
    m_archivos.remove(clave(carpeta, nombre));
}

void ClienteFtpFalso::fallaLaSiguiente(const QString& operacion, Error error)
{
    m_fallas[operacion].append(std::move(error));
}

QStringList ClienteFtpFalso::operaciones() const
{
    QStringList nombres;
    for (const Llamada& l : m_llamadas)
        nombres.append(l.operacion);
    return nombres;
}

// Records the call, then does what every operation does before its own work: refuse while busy, run the
// events of the middle, and fail when cancelled or told to.
Fallo ClienteFtpFalso::inicia(const Llamada& llamada, bool pideSesion)
{
    // Logged before any check, so refused calls also appear in llamadas().
    m_llamadas.append(llamada);
    if (m_ocupado)
        return ErrorFtp::ocupada();
    if (pideSesion && !m_sesion)
        return ErrorFtp::sinSesion();
    // Set before the callback so that an operation started inside it is refused as busy and a
    // cancela() made there takes effect. Clearing m_cancelada keeps a cancellation from reaching a
    // later operation.
    m_ocupado = true;
    m_cancelada = false;
    if (m_durante)
        m_durante(llamada);
    m_ocupado = false;
    // Cancellation is looked at before the scripted failures, so a failure queued for this
    // operation stays queued for its next call.
    if (m_cancelada) {
        m_cancelada = false;
        m_sesion = false;
        return ErrorFtp::cancelada();
    }
    // Held by reference because takeFirst() must remove the error from the stored queue; a copy
    // would fail every later call too.
    QList<Error>& fallas = m_fallas[llamada.operacion];
    if (!fallas.isEmpty())
        return fallas.takeFirst();
    return std::nullopt;
}

Fallo ClienteFtpFalso::conecta(const QString& host, const QString& usuario, const QString& clave)
{
    Llamada llamada{QStringLiteral("conecta")};
    llamada.host = host;
    llamada.usuario = usuario;
    llamada.clave = clave;
    // Checked here, ahead of inicia(), so that a refused conecta() does not clear the session of
    // the operation in progress. It must therefore log the call itself.
    if (m_ocupado) {
        m_llamadas.append(llamada);
        return ErrorFtp::ocupada();
    }
    // A new session replaces the earlier one, even when the login then fails.
    m_sesion = false;
    if (Fallo f = inicia(llamada, false))
        return f;
    m_sesion = true;
    return std::nullopt;
}

Fallo ClienteFtpFalso::envia(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre)
{
    if (Fallo f = inicia(transferencia(QStringLiteral("envia"), rutaLocal, carpetaRemota, nombre), true))
        return f;
    // Read after inicia(), so the upload carries whatever the callback left in the local file.
    QFile local(rutaLocal);
    if (!local.open(QIODevice::ReadOnly))
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO, QStringLiteral("No se encuentra el archivo local: ") + rutaLocal};
    ponArchivoRemoto(carpetaRemota, nombre, local.readAll());
    return std::nullopt;
}

Fallo ClienteFtpFalso::recibe(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre)
{
    if (Fallo f = inicia(transferencia(QStringLiteral("recibe"), rutaLocal, carpetaRemota, nombre), true))
        return f;
    // Looked up before the local file is opened, so a missing remote file leaves an existing local
    // one untouched rather than truncated.
    const std::optional<QByteArray> contenido = archivoRemoto(carpetaRemota, nombre);
    if (!contenido)
        return Error{NumeroFtp::NO_EXISTE, QStringLiteral("El archivo no existe en el servidor")};
    QFile local(rutaLocal);
    if (!local.open(QIODevice::WriteOnly | QIODevice::Truncate) || local.write(*contenido) != contenido->size())
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo crear el archivo local: ") + rutaLocal};
    return std::nullopt;
}

Fallo ClienteFtpFalso::desconecta()
{
    // Does not go through inicia(): the callback does not run, scripted failures do not apply, and
    // it succeeds even without a session.
    m_llamadas.append(Llamada{QStringLiteral("desconecta")});
    if (m_ocupado)
        return ErrorFtp::ocupada();
    m_sesion = false;
    return std::nullopt;
}

void ClienteFtpFalso::cancela()
{
    m_llamadas.append(Llamada{QStringLiteral("cancela")});
    // With nothing running the call is only logged. Otherwise inicia() sees the flag once the
    // callback returns.
    if (m_ocupado)
        m_cancelada = true;
}
