#pragma once

#include "platform/comun/Error.h"
#include "platform/ftp/ErroresFtp.h"

#include <QString>

// One FTP control: a session with the server from connect to disconnect, serving one operation at a
// time. Each operation returns only when it has finished; failures carry the numbers of NumeroFtp.
// While an operation waits the control lets the application's events run; an operation asked for
// meanwhile on the same control (from a timer tick or a click) is refused with OCUPADA and the first
// one goes on.
class ClienteFtp
{
public:
    virtual ~ClienteFtp() = default;

    // Opens a new session and logs in; an earlier session of this control is closed first.
    virtual Fallo conecta(const QString& host, const QString& usuario, const QString& clave) = 0;

    // Uploads the local file (a full native path) into the remote folder under the given name.
    // The remote folder is absolute on the server ("/update"), never under the login folder.
    virtual Fallo envia(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre) = 0;

    // Downloads the remote file into the local path. The local file appears only once complete (an
    // empty remote file gives an empty one); after a failure the local path is as it was before.
    virtual Fallo recibe(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre) = 0;

    // Closes the session; with none open it does nothing and reports nothing.
    virtual Fallo desconecta() = 0;

    // Closes the session under the operation that is running, which then fails with CANCELADA.
    // Does nothing when the control is idle.
    virtual void cancela() = 0;

    // An operation is running (its caller is waiting, and events run meanwhile).
    virtual bool ocupado() const = 0;

    // An action holds its control from its connect to its disconnect (ReservaControl).
    bool reservado() const { return m_reservado; }

private:
    friend class ReservaControl;
    bool m_reservado = false;
};

// Holds a control for one action, from its connect to its disconnect, so that an action started from an
// event meanwhile (a tick, a click) cannot replace its session. Released when it goes.
class ReservaControl final
{
public:
    explicit ReservaControl(ClienteFtp& control) : m_control(control), m_conseguida(!control.m_reservado)
    {
        if (m_conseguida)
            m_control.m_reservado = true;
    }
    ~ReservaControl()
    {
        if (m_conseguida)
            m_control.m_reservado = false;
    }
    ReservaControl(const ReservaControl&) = delete;
    ReservaControl& operator=(const ReservaControl&) = delete;

    // False when another action holds the control: this one must not touch it.
    bool conseguida() const { return m_conseguida; }

private:
    ClienteFtp& m_control;
    bool m_conseguida;
};
