#pragma once

#include "transfer/ventanas/DialogoClave.h"

#include <array>

class ModuloTransferencia;
class QLabel;
class QLineEdit;
class QPushButton;

// "Cambio de Contraseña de Validación": the modal change of the electronic-payment password. The new
// password reaches the server before it is saved; a change that did not reach it changes nothing.
class frmCambPassword final : public DialogoClave
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCambPassword)

public:
    explicit frmCambPassword(ModuloTransferencia& modulo, QWidget* padre = nullptr);

    // At every showing: the three boxes empty, the focus in the first.
    void Form_Activate();
    // 0 "Aceptar", 1 "Cancelar".
    void pxbtnCambio_Click(int indice);

    struct Controles
    {
        std::array<QLabel*, 3> lblPassword{};
        std::array<QLineEdit*, 3> txtPassword{};
        std::array<QPushButton*, 2> pxbtnCambio{};
    };
    const Controles& controles() const { return ui; }


protected:
    void cancela() override;

private:
    void aceptar();

    ModuloTransferencia& m_modulo;
    Controles ui;
    bool m_cambiando = false;
};
