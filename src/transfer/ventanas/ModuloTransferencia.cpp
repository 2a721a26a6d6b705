/*
 * Creates the transfer subsystem's windows and gives them shared services and state. The manual
 * viewer and the password windows are made at first use and then reused, while creaVentana makes a
 * new window at each call.
 */
#include "transfer/ventanas/ModuloTransferencia.h"

#include "platform/avisos/Dialogos.h"
#include "shell/logica/EstadoCompartido.h"
#include "transfer/ventanas/frmCambPassword.h"
#include "transfer/ventanas/frmManuales.h"
#include "transfer/ventanas/frmPassword.h"
#include "transfer/ventanas/frmPreVal.h"

#include <utility>

ModuloTransferencia::ModuloTransferencia(Servicios servicios) : m_servicios(std::move(servicios))
{
    // After this m_dialogos is not null; a Dialogos passed in is not owned and must outlive the
    // module.
    if (!m_servicios.dialogos)
        m_dialogosPropios = std::make_unique<DialogosQt>();
    m_dialogos = m_servicios.dialogos ? m_servicios.dialogos : m_dialogosPropios.get();
}

// Defined here because the unique_ptr members need the complete window classes to delete them.
ModuloTransferencia::~ModuloTransferencia() = default;

std::function<QWidget*()> ModuloTransferencia::fabrica(Servicios servicios)
{
    // Copies of the returned function share this one module, and so its state.
    auto modulo = std::make_shared<ModuloTransferencia>(std::move(servicios));
    return [modulo] { return modulo->creaVentana(); };
}

frmPreVal* ModuloTransferencia::creaVentana()
{
    return new frmPreVal(*this);
}

void ModuloTransferencia::muestraManual()
{
    if (!m_manual)
        m_manual = std::make_unique<frmManuales>(m_servicios.estado.rutas);
    m_manual->show();
    m_manual->raise();
    m_manual->activateWindow();
}

frmPassword& ModuloTransferencia::ventanaPassword()
{
    if (!m_password)
        m_password = std::make_unique<frmPassword>(m_servicios.estado, m_servicios.avisos);
    return *m_password;
}

frmCambPassword& ModuloTransferencia::ventanaCambio()
{
    if (!m_cambio)
        m_cambio = std::make_unique<frmCambPassword>(*this);
    return *m_cambio;
}

bool ModuloTransferencia::pidePassword()
{
    // Cleared first, so that an earlier acceptance does not count when the prompt is cancelled.
    m_servicios.estado.PassBanAceptado = false;
    frmPassword& ventana = ventanaPassword();
    ventana.Form_Activate();
    m_dialogos->ejecuta(ventana);
    return m_servicios.estado.PassBanAceptado;
}

void ModuloTransferencia::cambiaPassword()
{
    frmCambPassword& ventana = ventanaCambio();
    // The window is reused, so its boxes must be emptied before it is shown again.
    ventana.Form_Activate();
    m_dialogos->ejecuta(ventana);
}
