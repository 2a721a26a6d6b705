#pragma once

#include "platform/comun/Error.h"
#include "transfer/logica/AccionesPreVal.h"
#include "transfer/logica/Enrutamiento.h"
#include "transfer/logica/FilasTransferencia.h"

#include <QString>

#include <functional>
#include <optional>

class ClienteFtp;

// The send run ("Enviar/Recibir") and the registration run ("Recibir") of the transfer window, on its
// send control. A run handles the pending rows of the send list, registers in the reception list the
// answers each one brings, takes the handled rows off the send list on every path and switches the
// polling on when it ends well. One run at a time; a run asked for while one is under way is refused.
class EnvioPreVal final
{
public:
    // actualizaBoletin: the main window's quiet news refresh; cancelaBoletin ends the server operation
    // it waits on (on the main window's control). pidePassword: the modal payment-password prompt; it
    // leaves its verdict in PassBanAceptado and gives it.
    EnvioPreVal(AccionesPreVal acciones, ClienteFtp& eftpEnvio, std::function<void()> actualizaBoletin,
                std::function<bool()> pidePassword, std::function<void()> cancelaBoletin = {});
    EnvioPreVal(const EnvioPreVal&) = delete;
    EnvioPreVal& operator=(const EnvioPreVal&) = delete;

    void enviar();
    void recibir();

    // Closes the send session unless a run is using it.
    void cierreComun();

    bool enCurso() const { return m_enCurso; }
    // Ends the run under way as soon as it can: the server operation that waits fails with 1000 (the
    // news refresh's too, while the run waits inside it), and the run stops before its next step. The
    // rows it handled stay registered.
    void cancela();

    // The reception row of a handled send row, its answers awaited.
    static FilaRecepcion filaRecepcion(const FilaEnvio& envio, const Enrutamiento::Ruta& ruta);

private:
    enum class Tipo
    {
        Envio,
        Registro,
    };
    enum class Paso
    {
        Hecho,
        Omitido, // the user chose not to retry: the row stays pending
    };

    void corre(Tipo tipo);
    Fallo envia();
    Fallo registra();
    Fallo recorre(Tipo tipo);
    Fallo leeArchivoClave();
    bool compuertaClave();
    Resultado<Paso> manejaFila(Tipo tipo, ListaEnvio::Id id, const FilaEnvio& fila, const Enrutamiento::Ruta& ruta);
    Fallo preparaFila(Tipo tipo, const FilaEnvio& fila, const Enrutamiento::Ruta& ruta);
    Fallo borraCopiasViejas(const Enrutamiento::Ruta& ruta);
    void reporta(const Error& error);
    Fallo siCancelado() const;

    AccionesPreVal m_acciones;
    ClienteFtp& m_ftp;
    std::function<void()> m_actualizaBoletin;
    std::function<bool()> m_pidePassword;
    std::function<void()> m_cancelaBoletin;
    QList<ListaEnvio::Id> m_manejadas;
    bool m_enCurso = false;
    bool m_enBoletin = false;
    bool m_cancelado = false;
};
