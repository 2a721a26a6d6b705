#pragma once

#include "platform/avisos/Avisos.h"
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
    };

    Programa(Avisos& avisos, Opciones opciones);
    ~Programa();

    // Runs start-up and shows the main window: 0; or shows the failure and gives the exit status.
    int arranca();

    EstadoCompartido& estado() { return *m_estado; }
    frmPrincipal* principal() { return m_principal.get(); }

private:
    Avisos& m_avisos;
    Opciones m_opciones;
    std::unique_ptr<EstadoCompartido> m_estado;
    std::unique_ptr<frmPrincipal> m_principal;
};
