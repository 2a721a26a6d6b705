#pragma once

#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
class Avisos;
class LimiteTecleado;

// "Parámetros del Sistema": the working copy of the parameters row, loaded hidden at start-up and
// kept for the whole run; other windows read its fields by index.
class frmParametros final : public QWidget, public CamposConfiguracion
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmParametros)

public:
    // Shows a folder picker starting at the given folder (none when empty); the chosen folder, if any.
    using SelectorCarpeta = std::function<std::optional<QString>(const QString& inicio)>;

    frmParametros(EstadoCompartido& estado, Avisos& avisos, QWidget* padre = nullptr);

    // The toolbar keys: modificar, guardar, cancelar, salir.
    void Opciones_Parametros(const QString& clave);
    // For tests: replaces the folder picker.
    void ponSelectorCarpeta(SelectorCarpeta selector) { m_selector = std::move(selector); }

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

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void construyeUi();
    void cboParametros_Change();
    void chkParametros_Click();
    void cmdParametros_Click(int selector);
    void Muestra_Botones(bool edicion);
    void Habilita_Controles(bool habilita);
    // The program's own writing of a field, shown whole.
    void ponTexto(int indice, const QString& texto);

    EstadoCompartido& m_estado;
    Avisos& m_avisos;
    SelectorCarpeta m_selector;
    LimiteTecleado* m_limitePassword = nullptr;
    bool m_colocada = false;
    Controles ui;
};
