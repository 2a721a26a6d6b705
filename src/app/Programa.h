#pragma once

#include "platform/avisos/Avisos.h"
#include "platform/ftp/ClienteFtp.h"
#include "shell/logica/EstadoCompartido.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class frmPrincipal;

// Puts the program together: settings, paths, shared state and the main window.
class Programa final
{
public:
    struct Opciones
    {
        QString carpetaPrograma;
        // Empty for the user's configuration folder.
        QString carpetaAjustes;
        bool usaLlavero = true;
        std::function<QDate()> hoy = [] { return QDate::currentDate(); };
        // The FTP controls of the windows; by default over libcurl on the standard port.
        std::function<std::unique_ptr<ClienteFtp>(const Ajustes&)> fabricaFtp;
    };

    Programa(Avisos& avisos, Opciones opciones);
    ~Programa();

    // Runs start-up and shows the main window: 0; or shows the failure and gives the exit status.
    int arranca();

    EstadoCompartido& estado() { return *m_estado; }
    // A new FTP control for a window that talks to the server.
    std::unique_ptr<ClienteFtp> nuevoClienteFtp() const { return m_opciones.fabricaFtp(m_estado->ajustes); }
    frmPrincipal* principal() { return m_principal.get(); }

private:
    Avisos& m_avisos;
    Opciones m_opciones;
    std::unique_ptr<EstadoCompartido> m_estado;
    std::unique_ptr<frmPrincipal> m_principal;
};
