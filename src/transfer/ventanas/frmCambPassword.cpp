/*
 * Builds the password-change dialog and runs the change. aceptar() lets CambioClave::objecion
 * check the three texts, hands the change to CambioClave::cambia with the main window's FTP
 * control, then chooses message and closing by the outcome. The buttons, Escape and the close box
 * all pass through pxbtnCambio_Click, where m_cambiando holds them back while a change runs.
 */
#include "transfer/ventanas/frmCambPassword.h"

#include "platform/avisos/Avisos.h"
#include "shell/logica/EstadoCompartido.h"
#include "transfer/logica/CambioClave.h"
#include "transfer/ventanas/ModuloTransferencia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmCambPassword::frmCambPassword(ModuloTransferencia& modulo, QWidget* padre) : DialogoClave(padre), m_modulo(modulo)
{
    setObjectName(QStringLiteral("frmCambPassword"));
    setWindowTitle(QStringLiteral("Cambio de Contraseña de Validación"));
    auto* rejilla = new QGridLayout(this);
    const char* const ETIQUETAS[] = {"Contraseña Actual", "Contraseña Nueva", "Confirmar Contraseña"};
    for (int i = 0; i < 3; ++i) {
        ui.lblPassword[i] = new QLabel(QString::fromUtf8(ETIQUETAS[i]), this);
        ui.lblPassword[i]->setObjectName(QStringLiteral("lblPassword_%1").arg(i));
        ui.txtPassword[i] = caja(QStringLiteral("txtPassword_%1").arg(i));
        rejilla->addWidget(ui.lblPassword[i], i, 0);
        rejilla->addWidget(ui.txtPassword[i], i, 1);
    }
    auto* botones = new QHBoxLayout();
    const char* const TEXTOS[] = {"Aceptar", "Cancelar"};
    for (int i = 0; i < 2; ++i) {
        ui.pxbtnCambio[i] = boton(QStringLiteral("pxbtnCambio_%1").arg(i), QString::fromLatin1(TEXTOS[i]));
        // i is captured by value, since the loop variable is gone by the time of a click; it is
        // the index pxbtnCambio_Click expects.
        connect(ui.pxbtnCambio[i], &QPushButton::clicked, this, [this, i] { pxbtnCambio_Click(i); });
        botones->addWidget(ui.pxbtnCambio[i]);
    }
    rejilla->addLayout(botones, 3, 0, 1, 2);
    // Enter in a box follows this same chain, so from the third box it lands on "Aceptar", where
    // the next Enter clicks.
    setTabOrder(ui.txtPassword[0], ui.txtPassword[1]);
    setTabOrder(ui.txtPassword[1], ui.txtPassword[2]);
    setTabOrder(ui.txtPassword[2], ui.pxbtnCambio[0]);
    setTabOrder(ui.pxbtnCambio[0], ui.pxbtnCambio[1]);
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void frmCambPassword::Form_Activate()
{
    // Closing only hides the dialog, so the passwords typed last time are still in the boxes.
    for (QLineEdit* caja : ui.txtPassword)
        caja->clear();
    ui.txtPassword[0]->setFocus();
}

void frmCambPassword::pxbtnCambio_Click(int indice)
{
    // While a change waits on the server neither button acts.
    if (m_cambiando)
        return;
    if (indice == 0)
        aceptar();
    else
        done(QDialog::Rejected);
}

void frmCambPassword::aceptar()
{
    EstadoCompartido& estado = m_modulo.estado();
    Avisos& avisos = m_modulo.avisos();
    // An objection ends the attempt before anything is sent, and the window stays open with its
    // texts.
    if (const auto objecion = CambioClave::objecion(ui.txtPassword[0]->text(), ui.txtPassword[1]->text(),
                                                    ui.txtPassword[2]->text(), estado.PassBanActual)) {
        avisos.error(*objecion);
        return;
    }
    // Events run while the server is asked; a second "Aceptar" meanwhile must not start another change.
    m_cambiando = true;
    // Only "Aceptar" is greyed out; "Cancelar" still looks active, but m_cambiando makes its click
    // do nothing.
    ui.pxbtnCambio[0]->setEnabled(false);
    const CambioClave::Informe informe =
        CambioClave::cambia(estado, m_modulo.servicios().eftpPrincipal(), m_modulo.transferencia().ExigePassBanServidor,
                            ui.txtPassword[1]->text());
    // Restored before any message, so the buttons work again if the window stays open.
    ui.pxbtnCambio[0]->setEnabled(true);
    m_cambiando = false;
    // Each outcome but Cambiada shows a message, but only NoEnviada keeps the window open; the
    // others close it as Accepted even after an error message.
    if (informe.desenlace != CambioClave::Desenlace::Cambiada)
        avisos.error(CambioClave::mensaje(informe, estado.rsParametros.valor(u"tipo_acceso").toInt()));
    // A change that did not reach the server leaves the window up to try again.
    if (informe.desenlace != CambioClave::Desenlace::NoEnviada)
        done(QDialog::Accepted);
}

void frmCambPassword::cancela()
{
    // Going through the button's handler applies the m_cambiando guard to Escape and the close box
    // as well; done() there does not call reject(), so nothing recurses.
    pxbtnCambio_Click(1);
}
