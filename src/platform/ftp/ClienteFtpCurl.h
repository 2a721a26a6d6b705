#pragma once

#include "platform/ftp/ClienteFtp.h"

#include <functional>
#include <memory>

class Ajustes;

// The FTP control over libcurl. One easy handle keeps the session; a private multi handle drives it,
// waiting on libcurl's sockets and time-out, and the event hook runs at least every tenth of a second
// while an operation waits. Transfers are binary; the connect and response time-outs, the stall limit and the
// largest download come from the settings at each operation.
class ClienteFtpCurl final : public ClienteFtp
{
public:
    static constexpr int PUERTO_FTP = 21;

    // atiendeEventos runs while an operation waits and once after each operation that succeeds; by
    // default it lets the application's pending events run.
    explicit ClienteFtpCurl(const Ajustes& ajustes, std::function<void()> atiendeEventos = procesaEventos);
    ~ClienteFtpCurl() override;
    ClienteFtpCurl(const ClienteFtpCurl&) = delete;
    ClienteFtpCurl& operator=(const ClienteFtpCurl&) = delete;

    // The server's port; for tests, which run their server on a free one.
    void ponPuerto(int puerto) { m_puerto = puerto; }

    Fallo conecta(const QString& host, const QString& usuario, const QString& clave) override;
    Fallo envia(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre) override;
    Fallo recibe(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre) override;
    Fallo desconecta() override;
    void cancela() override;
    bool ocupado() const override { return m_ocupado; }

    static void procesaEventos();

private:
    class Ocupacion;
    struct Curl;

    // Checks the names and gives the remote path and its URL.
    Fallo preparaTransferencia(const QString& carpetaRemota, const QString& nombre, QString& rutaRemota,
                               QByteArray& url);
    void aplicaOpciones(const QByteArray& url);
    // One transfer on the URL, opciones setting what is its own; where passive mode is refused, again in
    // active mode.
    Fallo transfiere(OperacionFtp operacion, const QString& rutaRemota, const QByteArray& url,
                     const std::function<void()>& opciones);
    // Deletes what an upload that failed left on the server; false when it could not.
    bool borraParcial(const QString& rutaRemota);
    Fallo ejecuta(OperacionFtp operacion, const QString& rutaRemota);
    // Waits with the events running; false when the operation was cancelled meanwhile.
    bool pausa(int milisegundos);
    Fallo terminaBien();
    // Runs the events hook when it is due; how long the wait may last before it is due again.
    int atiende();
    void cierraSesion();

    const Ajustes& m_ajustes;
    std::function<void()> m_atiendeEventos;
    std::unique_ptr<Curl> m_curl;
    int m_puerto = PUERTO_FTP;
    QString m_host;
    QString m_usuario;
    QString m_clave;
    bool m_ocupado = false;
    bool m_cancelada = false;
    bool m_activo = false; // the session's server refused passive mode
};
