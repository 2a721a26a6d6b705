#pragma once

#include "catalogue/logica/SalidaActualizacion.h"

#include <QDate>
#include <QHash>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class ActualizacionCatalogo;
class Avisos;
class CamposConfiguracion;
class ClienteFtp;
class EstadoCompartido;
class QAction;
class QLabel;
class QToolBar;

// "Actualización del Catálogo de Errores": fetches and applies the association's pushes and a new
// catalogue edition, one run per "Actualizar", with a marker per step and a result line. It is only
// ever hidden ("Salir", the close box), and shows the last run when it comes back.
class frmActCatErr final : public QWidget, private SalidaActualizacion
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmActCatErr)

public:
    frmActCatErr(EstadoCompartido& estado, CamposConfiguracion& campos, Avisos& avisos,
                 std::unique_ptr<ClienteFtp> eftpActCatErr, std::function<QDate()> hoy, QWidget* padre = nullptr);
    ~frmActCatErr() override;

    // "recibir" runs the update, "salir" hides the window; every action then closes the session.
    void Movimientos(const QString& Accion);

    bool enCurso() const;
    // The picture that the marker of a step (1-4) shows.
    Marcador marcador(int paso) const { return m_marcadores.at(std::size_t(paso - 1)); }
    ClienteFtp& eftpActCatErr() { return *m_eftpActCatErr; }

    struct Controles
    {
        QToolBar* tlbAct = nullptr;
        // By key: recibir, salir.
        QHash<QString, QAction*> botones;
        // 0 the header picture, 1 to 4 the step markers.
        std::array<QLabel*, 5> imgAct{};
        std::array<QLabel*, SalidaActualizacion::PASOS> lblAct{};
        QLabel* lblResult = nullptr;
    };
    const Controles& controles() const { return ui; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void construyeUi();
    void Form_Load();
    void tlbAct_ButtonClick(const QString& clave);

    void marca(int paso, Marcador marcador) override;
    void ponResultado(const QString& texto) override;
    void muestra(Avisos::Icono icono, const QString& texto, const QString& titulo) override;

    Avisos& m_avisos;
    std::unique_ptr<ClienteFtp> m_eftpActCatErr;
    std::unique_ptr<ActualizacionCatalogo> m_actualizacion;
    std::array<Marcador, SalidaActualizacion::PASOS> m_marcadores{};
    Controles ui;
};
