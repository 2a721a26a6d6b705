#pragma once

#include "platform/ftp/ClienteFtp.h"

#include <functional>
#include <memory>

class Ajustes;

// The FTP control over libcurl. One easy handle keeps the session; a private multi handle drives it,
// waiting on libcurl's sockets and time-out, and the event hook runs at least every tenth of a second
// while an operation waits. Transfers are binary; the connect and response time-outs and the stall
// limit come from the settings at each operation.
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

    Fallo preparaTransferencia(const QString& carpetaRemota, const QString& nombre, QString& rutaRemota);
    Fallo ejecuta(OperacionFtp operacion, const QString& rutaRemota);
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
};
