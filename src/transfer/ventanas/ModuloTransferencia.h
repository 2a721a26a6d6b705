#pragma once

#include "transfer/logica/EstadoTransferencia.h"

#include <functional>
#include <memory>

class Avisos;
class CamposConfiguracion;
class ClienteFtp;
class Dialogos;
class EstadoCompartido;
class QWidget;
class frmCambPassword;
class frmManuales;
class frmPassword;
class frmPreVal;

// The file-transfer subsystem for one run of the program: what its windows share and what outlives
// one transfer window (the manual viewer and the two password windows, which are only ever hidden).
class ModuloTransferencia final
{
public:
    struct Servicios
    {
        EstadoCompartido& estado;
        // The configuration window's fields, read as they stand.
        CamposConfiguracion& campos;
        Avisos& avisos;
        // Nothing for the real modal dialogs.
        Dialogos* dialogos = nullptr;
        // The main window's FTP control, which the password change uses.
        std::function<ClienteFtp&()> eftpPrincipal;
        // The main window's news refresh.
        std::function<void()> Actualiza_Boletin;
        // Makes the transfer window's own FTP controls.
        std::function<std::unique_ptr<ClienteFtp>()> creaClienteFtp;
        // The main window, by whose width the transfer window is placed.
        const QWidget* ventanaPrincipal = nullptr;
    };

    explicit ModuloTransferencia(Servicios servicios);
    ~ModuloTransferencia();
    ModuloTransferencia(const ModuloTransferencia&) = delete;
    ModuloTransferencia& operator=(const ModuloTransferencia&) = delete;

    // The main window's factory for its "preval" entry; the module lives as long as the factory.
    static std::function<QWidget*()> fabrica(Servicios servicios);

    frmPreVal* creaVentana();

    EstadoCompartido& estado() { return m_servicios.estado; }
    CamposConfiguracion& campos() { return m_servicios.campos; }
    Avisos& avisos() { return m_servicios.avisos; }
    Dialogos& dialogos() { return *m_dialogos; }
    const Servicios& servicios() const { return m_servicios; }
    EstadoTransferencia& transferencia() { return m_transferencia; }

    // Shows the manual viewer, not modal; it is made at its first showing.
    void muestraManual();
    frmManuales* manual() const { return m_manual.get(); }

    // The payment-password prompt, modal: true when the password was given right (PassBanAceptado).
    bool pidePassword();
    // The payment-password change, modal.
    void cambiaPassword();
    frmPassword& ventanaPassword();
    frmCambPassword& ventanaCambio();

private:
    Servicios m_servicios;
    std::unique_ptr<Dialogos> m_dialogosPropios;
    Dialogos* m_dialogos;
    EstadoTransferencia m_transferencia;
    std::unique_ptr<frmManuales> m_manual;
    std::unique_ptr<frmPassword> m_password;
    std::unique_ptr<frmCambPassword> m_cambio;
};
