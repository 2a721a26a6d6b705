#pragma once

#include "transfer/ventanas/DialogoClave.h"

#include <array>

class Avisos;
class EstadoCompartido;
class QLabel;
class QLineEdit;
class QPushButton;

// "  Contraseña de Validación": the modal prompt for the electronic-payment password. Its verdict is
// left in PassBanAceptado; it is only ever hidden.
class frmPassword final : public DialogoClave
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPassword)

public:
    frmPassword(EstadoCompartido& estado, Avisos& avisos, QWidget* padre = nullptr);

    // At every showing: the box empty and holding the focus.
    void Form_Activate();
    // 0 "Aceptar", 1 "Cancelar".
    void cmdPassword_Click(int indice);

    struct Controles
    {
        QLabel* lblPassword = nullptr;
        QLineEdit* txtPassword = nullptr;
        std::array<QPushButton*, 2> cmdPassword{};
    };
    const Controles& controles() const { return ui; }


protected:
    void cancela() override;

private:
    EstadoCompartido& m_estado;
    Avisos& m_avisos;
    Controles ui;
};
