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

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace
{
// The longest wait on the server between two runs of the events hook.
constexpr int MILISEGUNDOS_ESPERA = 100;
constexpr int MILISEGUNDOS_ENTRE_ATENCIONES = 50;
// The first wait before a refused connection is tried again; each next one doubles.
constexpr int MILISEGUNDOS_PRIMER_REINTENTO = 250;

// The sockets that libcurl makes for the session's handle.
struct Sockets
{
    CURL* facil = nullptr;
    // Opened and not yet seen connected. libcurl 7.88 leaves a passive data connection that is still
    // connecting out of the sockets it asks to be waited on, so without them a wait sleeps its whole time
    // after each passive-mode reply.
    QList<curl_socket_t> conectando;
    // An active-mode data connection came from another address than the server's, and was refused.
    bool ajena = false;
};

QByteArray direccionPar(curl_socket_t socket)
{
    sockaddr_storage direccion{};
    socklen_t largo = sizeof direccion;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0)
        return {};
    const void* ip = direccion.ss_family == AF_INET6
                         ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&direccion)->sin6_addr)
                         : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&direccion)->sin_addr);
    char texto[INET6_ADDRSTRLEN] = {};
    return ::inet_ntop(direccion.ss_family, ip, texto, sizeof texto) ? QByteArray(texto) : QByteArray();
}

int anotaSocket(void* datos, curl_socket_t socket, curlsocktype proposito)
{
    auto* sockets = static_cast<Sockets*>(datos);
    if (proposito == CURLSOCKTYPE_IPCXN) {
        sockets->conectando.append(socket);
    } else if (proposito == CURLSOCKTYPE_ACCEPT) {
        // In active mode anyone may connect to the port the server was given: only the server is taken.
        char* servidor = nullptr;
        curl_easy_getinfo(sockets->facil, CURLINFO_PRIMARY_IP, &servidor);
        const QByteArray par = direccionPar(socket);
        if (!servidor || par.isEmpty() || par != servidor) {
            sockets->ajena = true;
            return CURL_SOCKOPT_ERROR;
        }
    }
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

struct Escritura
{
    QFile* archivo = nullptr;
    qint64 tope = 0;
    qint64 escritos = 0;
    bool excedida = false;
    int error = 0; // errno of a write that failed
};

size_t escribeLocal(char* origen, size_t tamano, size_t cuantos, void* datos)
{
    auto* escritura = static_cast<Escritura*>(datos);
    const qint64 total = qint64(tamano * cuantos);
    if (total > escritura->tope - escritura->escritos) {
        escritura->excedida = true;
        return 0;
    }
    // Flushed at once, so that a full disk stops the transfer where it happens.
    errno = 0;
    if (escritura->archivo->write(origen, total) != total || !escritura->archivo->flush()) {
        escritura->error = errno != 0 ? errno : EIO;
        return 0;
    }
    escritura->escritos += total;
    return size_t(total);
}

// A refusal of the connection itself, not of the login: 421 ("too many connections"), or a refusal in place
// of the greeting.
bool conexionRechazada(int codigo, long respuesta)
{
    return respuesta == 421 || (codigo == CURLE_WEIRD_SERVER_REPLY && respuesta >= 400);
}

// The data connection could not be made in active mode.
bool fallaModoActivo(int codigo)
{
    switch (codigo) {
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return true;
    default:
        return false;
    }
}

struct ListaComandos
{
    curl_slist* lista = nullptr;
    ~ListaComandos() { curl_slist_free_all(lista); }
};

// Options shared by every operation of the session; the URL names the host, the port and the path.
// activo: the server connects back for the data (PORT), where passive mode was refused.
void opcionesSesion(CURL* facil, const QByteArray& url, const QString& usuario, const QString& clave,
                    const Ajustes& ajustes, Sockets& sockets, bool activo)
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
    curl_easy_setopt(facil, CURLOPT_SOCKOPTDATA, &sockets);
    if (activo) {
        curl_easy_setopt(facil, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(facil, CURLOPT_ACCEPTTIMEOUT_MS, long(ajustes.segundosConexion()) * 1000L);
    }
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
    Sockets sockets;
    // Of the last operation: libcurl's result and the server's last reply code.
    int codigo = CURLE_OK;
    long respuesta = 0;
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
    m_curl->sockets = Sockets();
    m_activo = false;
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
    m_curl->sockets.facil = m_curl->facil;
    m_host = host;
    m_usuario = usuario;
    m_clave = clave;

    // A server that allows few connections from one address may still count one just closed: its refusal is
    // tried again, after a short and growing wait, within the connection time-out.
    const qint64 plazo = qint64(m_ajustes.segundosConexion()) * 1000;
    QElapsedTimer desde;
    desde.start();
    int espera = MILISEGUNDOS_PRIMER_REINTENTO;
    for (;;) {
        aplicaOpciones(urlDe(m_host, m_puerto, "/"));
        // Nothing to fetch: the login itself is the operation.
        curl_easy_setopt(m_curl->facil, CURLOPT_NOBODY, 1L);
        Fallo f = ejecuta(OperacionFtp::Conexion, {});
        if (!f)
            return terminaBien();
        if (m_cancelada || !conexionRechazada(m_curl->codigo, m_curl->respuesta)) {
            cierraSesion();
            return f;
        }
        if (desde.elapsed() + espera >= plazo) {
            cierraSesion();
            return ErrorFtp::demasiadasConexiones(m_curl->codigo);
        }
        if (!pausa(espera)) {
            cierraSesion();
            return ErrorFtp::cancelada();
        }
        espera *= 2;
    }
}

bool ClienteFtpCurl::pausa(int milisegundos)
{
    QElapsedTimer desde;
    desde.start();
    for (qint64 falta = milisegundos; falta > 0; falta = milisegundos - desde.elapsed()) {
        const int espera = atiende();
        if (m_cancelada)
            return false;
        curl_multi_poll(m_curl->multi, nullptr, 0, int(std::min<qint64>(espera, falta)), nullptr);
    }
    return true;
}

void ClienteFtpCurl::aplicaOpciones(const QByteArray& url)
{
    opcionesSesion(m_curl->facil, url, m_usuario, m_clave, m_ajustes, m_curl->sockets, m_activo);
}

Fallo ClienteFtpCurl::transfiere(OperacionFtp operacion, const QString& rutaRemota, const QByteArray& url,
                                 const std::function<void()>& opciones)
{
    aplicaOpciones(url);
    opciones();
    Fallo f = ejecuta(operacion, rutaRemota);
    if (f && !m_cancelada && !m_activo && m_curl->codigo == CURLE_FTP_WEIRD_PASV_REPLY) {
        // Passive mode refused: once in active mode, and so on for the rest of the session.
        m_activo = true;
        aplicaOpciones(url);
        opciones();
        f = ejecuta(operacion, rutaRemota);
    }
    if (f && !m_cancelada && m_activo && (m_curl->sockets.ajena || fallaModoActivo(m_curl->codigo)))
        return ErrorFtp::sinModoPasivo(rutaRemota, m_curl->codigo);
    return f;
}

bool ClienteFtpCurl::borraParcial(const QString& rutaRemota)
{
    ListaComandos comandos;
    comandos.lista = curl_slist_append(nullptr, (QStringLiteral("DELE ") + rutaRemota).toUtf8().constData());
    aplicaOpciones(urlDe(m_host, m_puerto, "/"));
    curl_easy_setopt(m_curl->facil, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl->facil, CURLOPT_QUOTE, comandos.lista);
    const Fallo f = ejecuta(OperacionFtp::Envio, rutaRemota);
    curl_easy_setopt(m_curl->facil, CURLOPT_QUOTE, nullptr);
    return !f;
}

Fallo ClienteFtpCurl::preparaTransferencia(const QString& carpetaRemota, const QString& nombre, QString& rutaRemota,
                                           QByteArray& url)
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
    url = urlDe(m_host, m_puerto, ruta);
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
    QByteArray url;
    if (Fallo f = preparaTransferencia(carpetaRemota, nombre, rutaRemota, url))
        return f;
    if (QFileInfo(rutaLocal).isDir() || !archivo.open(QIODevice::ReadOnly))
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo abrir el archivo local: ") + rutaLocal};

    Lectura lectura{&archivo};
    const Fallo f = transfiere(OperacionFtp::Envio, rutaRemota, url, [&] {
        archivo.seek(0);
        curl_easy_setopt(m_curl->facil, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(m_curl->facil, CURLOPT_READFUNCTION, leeLocal);
        curl_easy_setopt(m_curl->facil, CURLOPT_READDATA, &lectura);
        curl_easy_setopt(m_curl->facil, CURLOPT_INFILESIZE_LARGE, curl_off_t(archivo.size()));
    });
    // Part of the file under its final name, which the service may take for a whole one. A cancellation
    // has closed the session, and its handle with it.
    curl_off_t subidos = 0;
    if (f && !m_cancelada)
        curl_easy_getinfo(m_curl->facil, CURLINFO_SIZE_UPLOAD_T, &subidos);
    const bool parcial = subidos > 0;
    const Fallo causa =
        lectura.fallo ? Fallo(Error{NumeroFtp::FALLA, QStringLiteral("No se pudo leer el archivo local: ") + rutaLocal})
                      : f;
    if (parcial)
        return ErrorFtp::envioIncompleto(*causa, borraParcial(rutaRemota));
    if (causa)
        return causa;
    return terminaBien();
}

Fallo ClienteFtpCurl::recibe(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre)
{
    if (m_ocupado)
        return ErrorFtp::ocupada();
    const Ocupacion ocupacion(*this);
    QString rutaRemota;
    QByteArray url;
    if (Fallo f = preparaTransferencia(carpetaRemota, nombre, rutaRemota, url))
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
    const int tope = m_ajustes.topeDescargaMb();
    Escritura escritura{&archivo.archivo(), qint64(tope) * 1024 * 1024};
    Fallo f = transfiere(OperacionFtp::Recepcion, rutaRemota, url, [&] {
        escritura.escritos = 0;
        archivo.archivo().seek(0);
        archivo.archivo().resize(0);
        // No SIZE before each RETR (one round trip less per answer): a transfer cut short is still caught by
        // the server's closing reply and the connection's end, and leaves no local file.
        curl_easy_setopt(m_curl->facil, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        curl_easy_setopt(m_curl->facil, CURLOPT_WRITEFUNCTION, escribeLocal);
        curl_easy_setopt(m_curl->facil, CURLOPT_WRITEDATA, &escritura);
    });
    if (f && m_curl->codigo == CURLE_WRITE_ERROR) {
        if (escritura.excedida)
            f = ErrorFtp::topeDescarga(rutaRemota, tope);
        else if (esDiscoLleno(escritura.error))
            f = errorDiscoLleno(rutaLocal);
        else
            f = ErrorFtp::escrituraLocal(rutaLocal);
    }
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
    m_curl->sockets.conectando.clear();
    m_curl->sockets.ajena = false;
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
        QList<curl_socket_t>& conectando = m_curl->sockets.conectando;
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
    m_curl->codigo = codigo;
    m_curl->respuesta = 0;
    curl_easy_getinfo(facil, CURLINFO_RESPONSE_CODE, &m_curl->respuesta);
    // Removing a handle whose transfer is still going drops that connection.
    curl_multi_remove_handle(multi, facil);
    if (m_cancelada)
        cierraSesion();
    if (propia)
        return propia;
    return falloCurl(codigo, operacion, rutaRemota);
}
