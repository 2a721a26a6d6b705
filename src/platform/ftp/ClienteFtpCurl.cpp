#include "platform/ftp/ClienteFtpCurl.h"

#include "platform/ajustes/Ajustes.h"
#include "platform/archivos/ArchivoAparte.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace
{
// The longest wait on the server between two runs of the events hook.
constexpr int MILISEGUNDOS_ESPERA = 100;
constexpr int MILISEGUNDOS_ENTRE_ATENCIONES = 50;

// The sockets that libcurl has opened and not yet seen connected. libcurl 7.88 leaves a passive data
// connection that is still connecting out of the sockets it asks to be waited on, so without them a
// wait sleeps its whole time after each passive-mode reply.
using Conectando = QList<curl_socket_t>;

int anotaSocket(void* datos, curl_socket_t socket, curlsocktype proposito)
{
    if (proposito == CURLSOCKTYPE_IPCXN)
        static_cast<Conectando*>(datos)->append(socket);
    return CURL_SOCKOPT_OK;
}

struct IniciaCurl
{
    IniciaCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

bool nombreValido(const QString& nombre)
{
    if (nombre.isEmpty() || nombre == QLatin1String(".") || nombre == QLatin1String(".."))
        return false;
    for (const QChar c : nombre) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

// No control characters: nothing that could end an FTP command line.
bool sinControl(const QString& texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool hostValido(const QString& host)
{
    if (host.isEmpty())
        return false;
    for (const QChar c : host) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || QStringLiteral("/?#@\\%").contains(c))
            return false;
    }
    return true;
}

struct Lectura
{
    QFile* archivo = nullptr;
    bool fallo = false;
};

size_t leeLocal(char* destino, size_t tamano, size_t cuantos, void* datos)
{
    auto* lectura = static_cast<Lectura*>(datos);
    const qint64 leidos = lectura->archivo->read(destino, qint64(tamano * cuantos));
    if (leidos < 0) {
        lectura->fallo = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(leidos);
}

size_t escribeLocal(char* origen, size_t tamano, size_t cuantos, void* datos)
{
    auto* archivo = static_cast<QFile*>(datos);
    const qint64 total = qint64(tamano * cuantos);
    return archivo->write(origen, total) == total ? size_t(total) : 0;
}

// Options shared by every operation of the session; the URL names the host, the port and the path.
void opcionesSesion(CURL* facil, const QByteArray& url, const QString& usuario, const QString& clave,
                    const Ajustes& ajustes, Conectando& conectando)
{
    curl_easy_reset(facil);
    curl_easy_setopt(facil, CURLOPT_URL, url.constData());
    curl_easy_setopt(facil, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(facil, CURLOPT_USERNAME, usuario.toUtf8().constData());
    curl_easy_setopt(facil, CURLOPT_PASSWORD, clave.toUtf8().constData());
    curl_easy_setopt(facil, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(facil, CURLOPT_CONNECTTIMEOUT, long(ajustes.segundosConexion()));
    curl_easy_setopt(facil, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(ajustes.segundosInactividad()));
    curl_easy_setopt(facil, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(facil, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(facil, CURLOPT_SOCKOPTFUNCTION, anotaSocket);
    curl_easy_setopt(facil, CURLOPT_SOCKOPTDATA, &conectando);
}

QByteArray urlDe(const QString& host, int puerto, const QByteArray& ruta)
{
    QString h = host;
    if (h.contains(QLatin1Char(':')) && !h.startsWith(QLatin1Char('[')))
        h = QLatin1Char('[') + h + QLatin1Char(']');
    return "ftp://" + h.toUtf8() + ':' + QByteArray::number(puerto) + ruta;
}
} // namespace

struct ClienteFtpCurl::Curl
{
    CURLM* multi = nullptr;
    CURL* facil = nullptr;
    QElapsedTimer ultimaAtencion;
    Conectando conectando;
};

// Marks the control busy for one operation; a cancellation asked for belongs to that operation only.
class ClienteFtpCurl::Ocupacion
{
public:
    explicit Ocupacion(ClienteFtpCurl& cliente) : m_cliente(cliente)
    {
        m_cliente.m_ocupado = true;
        m_cliente.m_cancelada = false;
        m_cliente.m_curl->ultimaAtencion.invalidate();
    }
    ~Ocupacion()
    {
        m_cliente.m_ocupado = false;
        m_cliente.m_cancelada = false;
    }
    Ocupacion(const Ocupacion&) = delete;
    Ocupacion& operator=(const Ocupacion&) = delete;

private:
    ClienteFtpCurl& m_cliente;
};

ClienteFtpCurl::ClienteFtpCurl(const Ajustes& ajustes, std::function<void()> atiendeEventos)
    : m_ajustes(ajustes), m_atiendeEventos(std::move(atiendeEventos)), m_curl(std::make_unique<Curl>())
{
    static const IniciaCurl inicio;
}

ClienteFtpCurl::~ClienteFtpCurl()
{
    cierraSesion();
}

void ClienteFtpCurl::procesaEventos()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

int ClienteFtpCurl::atiende()
{
    QElapsedTimer& ultima = m_curl->ultimaAtencion;
    if (!m_atiendeEventos)
        return MILISEGUNDOS_ESPERA;
    if (!ultima.isValid() || ultima.elapsed() >= MILISEGUNDOS_ENTRE_ATENCIONES) {
        ultima.start();
        m_atiendeEventos();
    }
    return int(std::clamp<qint64>(MILISEGUNDOS_ESPERA - ultima.elapsed(), 0, MILISEGUNDOS_ESPERA));
}

void ClienteFtpCurl::cierraSesion()
{
    // Closing the multi handle says QUIT on the cached connection.
    if (m_curl->multi)
        curl_multi_cleanup(m_curl->multi);
    if (m_curl->facil)
        curl_easy_cleanup(m_curl->facil);
    m_curl->multi = nullptr;
    m_curl->facil = nullptr;
    m_curl->conectando.clear();
    m_host.clear();
    m_usuario.clear();
    m_clave.clear();
}

Fallo ClienteFtpCurl::conecta(const QString& host, const QString& usuario, const QString& clave)
{
    if (m_ocupado)
        return ErrorFtp::ocupada();
    const Ocupacion ocupacion(*this);
    cierraSesion();
    if (!hostValido(host))
        return Error{NumeroFtp::SIN_CONEXION, QStringLiteral("La dirección del servidor no es válida: ") + host};
    // A line break in either would let a stored value send commands of its own to the server.
    if (!sinControl(usuario) || !sinControl(clave))
        return Error{NumeroFtp::ACCESO_NEGADO,
                     QStringLiteral("El usuario o la contraseña contienen caracteres de control y no se envían.")};
    m_curl->multi = curl_multi_init();
    m_curl->facil = curl_easy_init();
    m_host = host;
    m_usuario = usuario;
    m_clave = clave;
    opcionesSesion(m_curl->facil, urlDe(m_host, m_puerto, "/"), m_usuario, m_clave, m_ajustes, m_curl->conectando);
    // Nothing to fetch: the login itself is the operation.
    curl_easy_setopt(m_curl->facil, CURLOPT_NOBODY, 1L);
    if (Fallo f = ejecuta(OperacionFtp::Conexion, {})) {
        cierraSesion();
        return f;
    }
    return terminaBien();
}

Fallo ClienteFtpCurl::preparaTransferencia(const QString& carpetaRemota, const QString& nombre, QString& rutaRemota)
{
    if (!nombreValido(nombre))
        return ErrorFtp::nombreInvalido(nombre);
    if (!sinControl(carpetaRemota))
        return ErrorFtp::nombreInvalido(carpetaRemota);
    if (!m_curl->facil)
        return ErrorFtp::sinSesion();

    const QStringList partes = carpetaRemota.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    rutaRemota = QLatin1Char('/') + partes.join(QLatin1Char('/'));
    if (!partes.isEmpty())
        rutaRemota += QLatin1Char('/');
    rutaRemota += nombre;

    // "%2F" first: the folder is taken from the server's root, never from the login folder.
    QByteArray ruta = "/%2F";
    auto escapa = [this](const QString& parte) {
        const QByteArray bytes = parte.toUtf8();
        char* escapada = curl_easy_escape(m_curl->facil, bytes.constData(), int(bytes.size()));
        const QByteArray resultado(escapada);
        curl_free(escapada);
        return resultado;
    };
    QByteArrayList carpetas;
    for (const QString& parte : partes)
        carpetas.append(escapa(parte));
    ruta += carpetas.join('/') + '/' + escapa(nombre);
    opcionesSesion(m_curl->facil, urlDe(m_host, m_puerto, ruta), m_usuario, m_clave, m_ajustes, m_curl->conectando);
    return std::nullopt;
}

Fallo ClienteFtpCurl::envia(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre)
{
    if (m_ocupado)
        return ErrorFtp::ocupada();
    const Ocupacion ocupacion(*this);
    QFile archivo(rutaLocal);
    if (!QFileInfo::exists(rutaLocal))
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO, QStringLiteral("No se encuentra el archivo local: ") + rutaLocal};
    QString rutaRemota;
    if (Fallo f = preparaTransferencia(carpetaRemota, nombre, rutaRemota))
        return f;
    if (QFileInfo(rutaLocal).isDir() || !archivo.open(QIODevice::ReadOnly))
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo abrir el archivo local: ") + rutaLocal};

    Lectura lectura{&archivo};
    curl_easy_setopt(m_curl->facil, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl->facil, CURLOPT_READFUNCTION, leeLocal);
    curl_easy_setopt(m_curl->facil, CURLOPT_READDATA, &lectura);
    curl_easy_setopt(m_curl->facil, CURLOPT_INFILESIZE_LARGE, curl_off_t(archivo.size()));
    const Fallo f = ejecuta(OperacionFtp::Envio, rutaRemota);
    if (lectura.fallo)
        return Error{NumeroFtp::FALLA, QStringLiteral("No se pudo leer el archivo local: ") + rutaLocal};
    if (f)
        return f;
    return terminaBien();
}

Fallo ClienteFtpCurl::recibe(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre)
{
    if (m_ocupado)
        return ErrorFtp::ocupada();
    const Ocupacion ocupacion(*this);
    QString rutaRemota;
    if (Fallo f = preparaTransferencia(carpetaRemota, nombre, rutaRemota))
        return f;
    const QFileInfo destino(rutaLocal);
    if (!destino.absoluteDir().exists())
        return Error{NumeroError::RUTA_NO_ENCONTRADA,
                     QStringLiteral("No se encuentra la carpeta local: ") + destino.absolutePath()};

    // Written beside the real name and put in its place only once complete. A download is a work
    // file: whoever stores it for good puts it on the disk.
    ArchivoAparte archivo(rutaLocal);
    if (destino.isDir() || !archivo.abre())
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo crear el archivo local: ") + rutaLocal};
    // No SIZE before each RETR (one round trip less per answer): a transfer cut short is still caught
    // by the server's closing reply and the connection's end, and leaves no local file.
    curl_easy_setopt(m_curl->facil, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    curl_easy_setopt(m_curl->facil, CURLOPT_WRITEFUNCTION, escribeLocal);
    curl_easy_setopt(m_curl->facil, CURLOPT_WRITEDATA, &archivo.archivo());
    Fallo f = ejecuta(OperacionFtp::Recepcion, rutaRemota);
    if (!f)
        f = terminaBien();
    if (f)
        return f;
    // A file it replaces keeps its permissions.
    const QFileInfo reemplazado(rutaLocal);
    const std::optional<QFileDevice::Permissions> permisos =
        reemplazado.exists() ? std::optional(reemplazado.permissions()) : std::nullopt;
    if (!archivo.ponEnSuSitio(ArchivoAparte::Disco::SinEsperar, permisos))
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo guardar el archivo local: ") + rutaLocal};
    return std::nullopt;
}

Fallo ClienteFtpCurl::desconecta()
{
    if (m_ocupado)
        return ErrorFtp::ocupada();
    const Ocupacion ocupacion(*this);
    cierraSesion();
    if (m_atiendeEventos)
        m_atiendeEventos();
    return std::nullopt;
}

void ClienteFtpCurl::cancela()
{
    if (m_ocupado)
        m_cancelada = true;
}

Fallo ClienteFtpCurl::terminaBien()
{
    if (m_atiendeEventos)
        m_atiendeEventos();
    if (m_cancelada) {
        cierraSesion();
        return ErrorFtp::cancelada();
    }
    return std::nullopt;
}

Fallo ClienteFtpCurl::ejecuta(OperacionFtp operacion, const QString& rutaRemota)
{
    CURLM* multi = m_curl->multi;
    CURL* facil = m_curl->facil;
    const qint64 limiteQuieto = qint64(m_ajustes.segundosInactividad()) * 1000;
    // Sockets of earlier operations are connected or gone.
    m_curl->conectando.clear();
    curl_multi_add_handle(multi, facil);

    Fallo propia;
    QElapsedTimer quieto;
    quieto.start();
    curl_off_t movidos = -1;
    int corriendo = 1;
    for (;;) {
        if (curl_multi_perform(multi, &corriendo) != CURLM_OK) {
            propia = Error{NumeroFtp::FALLA, QStringLiteral("Falla interna del cliente FTP")};
            break;
        }
        if (!corriendo)
            break;
        // Once the data flows, a transfer that moves nothing for the idle time has stalled; before, the
        // connect and response time-outs watch the server.
        curl_off_t inicio = 0;
        curl_off_t bajados = 0;
        curl_off_t subidos = 0;
        curl_easy_getinfo(facil, CURLINFO_PRETRANSFER_TIME_T, &inicio);
        curl_easy_getinfo(facil, CURLINFO_SIZE_DOWNLOAD_T, &bajados);
        curl_easy_getinfo(facil, CURLINFO_SIZE_UPLOAD_T, &subidos);
        if (inicio == 0 || bajados + subidos != movidos) {
            movidos = bajados + subidos;
            quieto.restart();
        } else if (quieto.elapsed() >= limiteQuieto) {
            propia = ErrorFtp::estancada(rutaRemota);
            break;
        }
        const int espera = atiende();
        if (m_cancelada) {
            propia = ErrorFtp::cancelada();
            break;
        }
        // On libcurl's own sockets and time-out, and on the sockets it is still connecting, until the
        // events are due again.
        Conectando& conectando = m_curl->conectando;
        QVarLengthArray<curl_waitfd, 4> extras;
        for (const curl_socket_t socket : std::as_const(conectando))
            extras.append(curl_waitfd{socket, CURL_WAIT_POLLOUT, 0});
        curl_multi_poll(multi, extras.data(), unsigned(extras.size()), espera, nullptr);
        // Connected (or failed, or gone): from now on libcurl waits on it itself.
        for (const curl_waitfd& extra : extras) {
            if (extra.revents != 0)
                conectando.removeOne(extra.fd);
        }
    }

    CURLcode codigo = CURLE_OK;
    int pendientes = 0;
    while (CURLMsg* mensaje = curl_multi_info_read(multi, &pendientes)) {
        if (mensaje->msg == CURLMSG_DONE)
            codigo = mensaje->data.result;
    }
    // Removing a handle whose transfer is still going drops that connection.
    curl_multi_remove_handle(multi, facil);
    if (m_cancelada)
        cierraSesion();
    if (propia)
        return propia;
    return falloCurl(codigo, operacion, rutaRemota);
}
