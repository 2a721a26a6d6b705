#pragma once

#include "ayudas/AvisosGrabados.h"

#include <functional>
#include <utility>

// For tests: recorded messages whose next question, or next message, first runs something else, as a
// polling tick or a click can while a message box is open.
class AvisosConAccion final : public Avisos
{
public:
    void duranteLaPregunta(std::function<void()> accion) { m_accion = std::move(accion); }
    void duranteElAviso(std::function<void()> accion) { m_accionAviso = std::move(accion); }
    AvisosGrabados& grabados() { return m_grabados; }

    void muestra(Icono icono, const QString& texto, const QString& titulo) override
    {
        if (auto accion = std::exchange(m_accionAviso, nullptr))
            accion();
        m_grabados.muestra(icono, texto, titulo);
    }
    Respuesta pregunta(Icono icono, const QString& texto, Botones botones, const QString& titulo) override
    {
        if (auto accion = std::exchange(m_accion, nullptr))
            accion();
        return m_grabados.pregunta(icono, texto, botones, titulo);
    }

private:
    AvisosGrabados m_grabados;
    std::function<void()> m_accion;
    std::function<void()> m_accionAviso;
};
