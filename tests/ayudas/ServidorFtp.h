#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

enum class FallaServidorFtp
{
    Ninguna,
    RechazaAcceso,   // every login is refused
    EstancaDescarga, // a download sends half of the file, then nothing, and keeps the connection open
    CortaDescarga,   // a download sends half of the file, then the server drops the connection
    AbortaDescarga,  // a download sends half of the file, then 426 on a session that stays open
};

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
};

// For tests: the FTP server of servidor_ftp.py on 127.0.0.1 and a free port, its root in a temporary
// folder with the server's folders. It runs from inicia() until detiene() or the object goes.
class ServidorFtp final
{
public:
    explicit ServidorFtp(OpcionesServidorFtp opciones = OpcionesServidorFtp());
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
    OpcionesServidorFtp m_opciones;
    QTemporaryDir m_dir;
    QProcess m_proceso;
    int m_puerto = 0;
};
