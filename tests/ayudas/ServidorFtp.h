#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

enum class FallaServidorFtp
{
    Ninguna,
    RechazaAcceso,   // every login is refused
    EstancaDescarga, // a download sends half of the file, then nothing, and keeps the connection open
    CortaDescarga,   // a download sends half of the file, then the server drops the connection
    AbortaDescarga,  // a download sends half of the file, then 426 on a session that stays open
    CortaSubida,     // an upload takes its first part, then the server drops the connection
    EstancaSubida,   // an upload takes its first part, then nothing more, the connections kept open
    DescargaSinFin,  // a download sends bytes without end
};

enum class TipoServidorFtp
{
    Pyftpdlib, // servidor_ftp.py, which can inject faults
    Proftpd,   // a production server
};

// The server of the tests that leave it unsaid: proftpd where ZV_SERVIDOR_FTP is "proftpd".
TipoServidorFtp tipoServidorFtpPredeterminado();
const char* nombreTipoServidorFtp(TipoServidorFtp tipo);

struct OpcionesServidorFtp
{
    QString patente = QStringLiteral("1234");
    QString clave = QStringLiteral("demo");
    QString usuarioActualizacion = QStringLiteral("actualizador");
    QString claveActualizacion = QStringLiteral("actualiza");
    // The server addresses that the proxy form of the user names carries ("ag1234@127.0.0.1"); 127.0.0.1
    // when empty.
    QStringList servidores;
    FallaServidorFtp falla = FallaServidorFtp::Ninguna;
    TipoServidorFtp tipo = tipoServidorFtpPredeterminado();
    // Connections allowed from one address (0: no limit); past it pyftpdlib answers 421 and proftpd 530.
    int conexionesPorDireccion = 0;
    bool sinPasivo = false; // PASV and EPSV refused
    // PORT and EPRT: pyftpdlib takes them but cannot connect back (a NAT); proftpd refuses them.
    bool sinActivo = false;
    // The data connection of PORT and EPRT comes from another address (pyftpdlib only).
    bool activoAjeno = false;
    bool sinBorrado = false; // DELE refused (pyftpdlib only)
};

// A server that takes one connection from an address, a common setting of production servers.
inline OpcionesServidorFtp unaConexionPorDireccion()
{
    OpcionesServidorFtp opciones;
    opciones.conexionesPorDireccion = 1;
    return opciones;
}

// For tests: an FTP server on 127.0.0.1 and a free port, servidor_ftp.py or proftpd in the foreground with a
// configuration and virtual users of its own, its root in a temporary folder with the server's folders. It
// runs from inicia() until detiene() or the object goes.
class ServidorFtp final
{
public:
    explicit ServidorFtp(OpcionesServidorFtp opciones = OpcionesServidorFtp());

    // Why that server cannot give what the options ask for; nothing when it can.
    static std::optional<QString> noAdmite(const OpcionesServidorFtp& opciones);
    ~ServidorFtp();
    ServidorFtp(const ServidorFtp&) = delete;
    ServidorFtp& operator=(const ServidorFtp&) = delete;

    // Starts the server; false, with the reason as a test failure, when it does not come up.
    bool inicia();
    void detiene();

    int puerto() const { return m_puerto; }
    const OpcionesServidorFtp& opciones() const { return m_opciones; }

    // The native folder that is the server's "/", and the native path of a server path ("/update/x").
    QString raiz() const;
    QString ruta(const QString& rutaRemota) const;
    void ponArchivo(const QString& rutaRemota, const QByteArray& contenido) const;
    QByteArray archivo(const QString& rutaRemota) const;

    // One line per login attempt, in order: the user name, a space, "ok" or "rechazado".
    QStringList accesos() const;

    // A loopback port where nobody listens.
    static int puertoSinServidor();

private:
    bool iniciaPyftpdlib();
    bool iniciaProftpd();
    bool esperaPuerto();
    QString configuracionProftpd(int puerto) const;

    OpcionesServidorFtp m_opciones;
    QTemporaryDir m_dir;
    QProcess m_proceso;
    int m_puerto = 0;
};

// A connection to a server on loopback that holds one of its places, from its greeting until it goes.
class ConexionOcupante final
{
public:
    explicit ConexionOcupante(int puerto);
    ~ConexionOcupante();
    ConexionOcupante(const ConexionOcupante&) = delete;
    ConexionOcupante& operator=(const ConexionOcupante&) = delete;

    // The server greeted it, so it counts it.
    bool conectada() const { return m_conectada; }

private:
    int m_socket;
    bool m_conectada = false;
};

// The program's message where the server turned the connection away for the connections already open from
// this address (as with a ConexionOcupante held): that reason in place of the hint, then "despues".
inline void esperaRechazoPorConexiones(const QString& texto, const QString& despues = QString())
{
    EXPECT_TRUE(texto.startsWith(QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\nEl servidor rechazó la "
                                                "conexión porque hay demasiadas conexiones abiertas desde esta "
                                                "dirección (código curl ")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral(".\nEspera un momento e inténtalo de nuevo.") + despues))
        << texto.toStdString();
}

// Skips the test, by name, where its server cannot do what the options ask for.
#define ZV_SALTA_SI_NO_ADMITE(opciones)                                                                                \
    do {                                                                                                               \
        if (const std::optional<QString> zvNoAdmite = ServidorFtp::noAdmite(opciones))                                 \
            GTEST_SKIP() << zvNoAdmite->toStdString();                                                                 \
    } while (false)

// Starts the server in a test or its SetUp, skipping the test where that server cannot do what it asks.
#define ZV_INICIA_SERVIDOR_FTP(servidor)                                                                               \
    do {                                                                                                               \
        ZV_SALTA_SI_NO_ADMITE((servidor).opciones());                                                                  \
        ASSERT_TRUE((servidor).inicia());                                                                              \
    } while (false)
