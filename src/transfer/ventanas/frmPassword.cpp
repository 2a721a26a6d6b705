/*
 * Asks for a password, compares it with PassBanActual in the shared state and leaves the verdict
 * twice, in PassBanAceptado and in the dialog's result code. Form_Activate has to run at each
 * showing, because done() only hides the dialog and the box would otherwise keep the text last
 * typed.
 */
#include "transfer/ventanas/frmPassword.h"

#include "platform/avisos/Avisos.h"
#include "shell/logica/EstadoCompartido.h"
#include "transfer/logica/MensajesTransferencia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPassword::frmPassword(EstadoCompartido& estado, Avisos& avisos, QWidget* padre)
    : DialogoClave(padre), m_estado(estado), m_avisos(avisos)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("  Contraseña de Validación"));
    auto* columna = new QVBoxLayout(this);
    ui.lblPassword = new QLabel(QStringLiteral("Contraseña de Validación"), this);
    ui.lblPassword->setObjectName(QStringLiteral("lblPassword"));
    ui.txtPassword = caja(QStringLiteral("txtPassword"));
    columna->addWidget(ui.lblPassword);
    columna->addWidget(ui.txtPassword);
    auto* botones = new QHBoxLayout();
    const char* const TEXTOS[] = {"Aceptar", "Cancelar"};
    for (int i = 0; i < 2; ++i) {
        ui.cmdPassword[i] = boton(QStringLiteral("cmdPassword_%1").arg(i), QString::fromLatin1(TEXTOS[i]));
        // i is captured by value, so each button keeps its own index, 0 or 1, after the loop has
        // ended.
        connect(ui.cmdPassword[i], &QPushButton::clicked, this, [this, i] { cmdPassword_Click(i); });
        botones->addWidget(ui.cmdPassword[i]);
    }
    columna->addLayout(botones);
    setTabOrder(ui.txtPassword, ui.cmdPassword[0]);
    setTabOrder(ui.cmdPassword[0], ui.cmdPassword[1]);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void frmPassword::Form_Activate()
{
    ui.txtPassword->clear();
    ui.txtPassword->setFocus();
}

void frmPassword::cmdPassword_Click(int indice)
{
    if (indice == 1) {
        m_estado.PassBanAceptado = false;
        done(QDialog::Rejected);
        return;
    }
    if (ui.txtPassword->text() == m_estado.PassBanActual) {
        m_estado.PassBanAceptado = true;
        done(QDialog::Accepted);
        return;
    }
    // A wrong password neither closes the dialog nor touches PassBanAceptado, so the user can try
    // again.
    m_avisos.error(MensajesTransferencia::claveNoValida());
    ui.txtPassword->clear();
    ui.txtPassword->setFocus();
}

void frmPassword::cancela()
{
    // Takes the path of button 1, so PassBanAceptado is set to false here as well.
    cmdPassword_Click(1);
}
