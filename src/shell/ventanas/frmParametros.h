#pragma once

#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"

#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;

// "Parámetros del Sistema": the working copy of the parameters row, loaded hidden at start-up and
// kept for the whole run; other windows read its fields by index.
class frmParametros final : public QWidget, public CamposConfiguracion
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmParametros)

public:
    explicit frmParametros(EstadoCompartido& estado, QWidget* padre = nullptr);

    void Imprime_Datos() override;
    QString campo(int indice) const override;
    void ponCampo(int indice, const QString& texto) override;

    struct Controles
    {
        QToolBar* tlbParametros = nullptr;
        QTabWidget* sstParametros = nullptr;
        std::array<QLineEdit*, NUMERO_CAMPOS> txtParametros{};
        std::array<QLabel*, NUMERO_CAMPOS> lblParametros{};
        QComboBox* cboParametros = nullptr;
        QCheckBox* chkParametros = nullptr;
        std::array<QToolButton*, 12> cmdParametros{};
        QAction* modificar = nullptr;
        QAction* salir = nullptr;
        QAction* guardar = nullptr;
        QAction* cancelar = nullptr;
    };
    const Controles& controles() const { return ui; }

private:
    void construyeUi();
    void cboParametros_Change();
    void chkParametros_Click();

    EstadoCompartido& m_estado;
    Controles ui;
};
