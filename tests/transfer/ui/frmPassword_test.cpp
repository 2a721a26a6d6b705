/*
 * Tests the two password dialogs, the prompt before a payment and the window that changes the
 * password. Both are modal, so a test first queues a script with p.dialogos and then calls the
 * module, which runs the script on the dialog it shows. The prompt tests need no server. The
 * change tests share a fixture with a real FTP client and a local server, and compare four places
 * after each attempt: the shared state, the parametros table, the server's file and the recorded
 * messages.
 */
#include "VentanaPrueba.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/ServidorFtp.h"
#include "platform/ftp/ClienteFtpCurl.h"
#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Ayudas.h"
#include "transfer/ventanas/frmCambPassword.h"
#include "transfer/ventanas/frmPassword.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
const QString NO_VALIDA = QStringLiteral("Contraseña de pago electrónico no válida");

// Types into the prompt and presses "Aceptar", once per text, then "Cancelar" when asked.
DialogosGuionados::Guion tecleaEnPrompt(QStringList intentos, bool cancela = false)
{
    // The texts are captured by value because the script runs later, when the dialog is shown,
    // after this function's arguments are gone.
    return [intentos, cancela](QDialog& d) {
        // The cast is unchecked, so this script has to be queued for the prompt and for no other
        // dialog.
        auto& prompt = static_cast<frmPassword&>(d);
        for (const QString& texto : intentos) {
            QTest::keyClicks(prompt.controles().txtPassword, texto);
            // Button 0 is "Aceptar" and button 1 "Cancelar" in both dialogs.
            prompt.controles().cmdPassword[0]->click();
        }
        if (cancela)
            prompt.controles().cmdPassword[1]->click();
    };
}

// Fills the three boxes in their order on screen and presses "Aceptar" once. It leaves a refused
// window open, so the calling script has to press "Cancelar" afterwards.
DialogosGuionados::Guion tecleaCambio(const QString& actual, const QString& nueva, const QString& confirmacion)
{
    return [=](QDialog& d) {
        auto& cambio = static_cast<frmCambPassword&>(d);
        const QString textos[] = {actual, nueva, confirmacion};
        // Typed keys are added to what a box already holds, so this expects empty boxes.
        for (int i = 0; i < 3; ++i)
            QTest::keyClicks(cambio.controles().txtPassword[i], textos[i]);
        cambio.controles().pxbtnCambio[0]->click();
    };
}
} // namespace

TEST(frmPassword, soloElTextoExactoSeAcepta)
{
    VentanaPrueba p;
    EstadoCompartido& estado = *p.entorno.estado;
    ASSERT_EQ(estado.PassBanActual, QStringLiteral("Pago1"));
    // Refused twice (a letter's case, a trailing blank), then the exact text.
    p.dialogos.agrega([&](QDialog& d) {
        auto& prompt = static_cast<frmPassword&>(d);
        EXPECT_EQ(prompt.windowTitle(), QStringLiteral("  Contraseña de Validación"));
        EXPECT_EQ(prompt.controles().lblPassword->text(), QStringLiteral("Contraseña de Validación"));
        EXPECT_EQ(prompt.controles().txtPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(prompt.focusWidget(), prompt.controles().txtPassword);
        for (const char* mal : {"pago1", "Pago1 "}) {
            QTest::keyClicks(prompt.controles().txtPassword, QString::fromLatin1(mal));
            prompt.controles().cmdPassword[0]->click();
            // The refused text is wiped and the focus stays in the box, so the next attempt is
            // typed from nothing.
            EXPECT_TRUE(prompt.controles().txtPassword->text().isEmpty());
            EXPECT_EQ(prompt.focusWidget(), prompt.controles().txtPassword);
            // Rejected is also a dialog's result before anything sets it, so this shows that no
            // acceptance has taken place yet.
            EXPECT_EQ(prompt.result(), QDialog::Rejected) << "the prompt stays";
        }
        // Two levels of call: the helper builds a script, which is run at once on the dialog
        // already open.
        tecleaEnPrompt({QStringLiteral("Pago1")})(d);
    });
    EXPECT_TRUE(p.modulo.pidePassword());
    EXPECT_TRUE(estado.PassBanAceptado);
    // One message for each refused text and none for the accepted one.
    ASSERT_EQ(p.avisos.grabados().avisos().size(), 2);
    for (const auto& aviso : p.avisos.grabados().avisos()) {
        EXPECT_EQ(aviso.texto, NO_VALIDA);
        EXPECT_EQ(aviso.icono, Avisos::Icono::Critico);
        EXPECT_EQ(aviso.titulo, QStringLiteral("VELTRANO"));
    }
}

TEST(frmPassword, enterPasaAAceptarYCancelarOLaCajaDeCierreDanFalso)
{
    VentanaPrueba p;
    EstadoCompartido& estado = *p.entorno.estado;
    p.dialogos.agrega([&](QDialog& d) {
        auto& prompt = static_cast<frmPassword&>(d);
        QTest::keyClicks(prompt.controles().txtPassword, QStringLiteral("Pago1"));
        // Return in the box moves the focus to "Aceptar" and does no more; the password typed is
        // right, so a hidden acceptance would show in the result.
        QTest::keyClick(prompt.controles().txtPassword, Qt::Key_Return);
        EXPECT_EQ(prompt.focusWidget(), prompt.controles().cmdPassword[0]);
        EXPECT_EQ(prompt.controles().txtPassword->text(), QStringLiteral("Pago1"));
        EXPECT_EQ(prompt.result(), QDialog::Rejected) << "Enter does not accept";
        prompt.controles().cmdPassword[1]->click();
    });
    // Set beforehand so that the check after the call proves that cancelling clears an earlier
    // acceptance, not just that the flag was never raised.
    estado.PassBanAceptado = true;
    EXPECT_FALSE(p.modulo.pidePassword());
    EXPECT_FALSE(estado.PassBanAceptado);
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());

    // Shown again: the box is empty; the close box is "Cancelar".
    p.dialogos.agrega([&](QDialog& d) {
        auto& prompt = static_cast<frmPassword&>(d);
        EXPECT_TRUE(prompt.controles().txtPassword->text().isEmpty());
        QTest::keyClicks(prompt.controles().txtPassword, QStringLiteral("Pago1"));
        QCloseEvent cierre;
        // Sent straight to the dialog so that the event can be examined afterwards. It is left
        // unaccepted, and the prompt still ends with false as "Cancelar" does, although the right
        // password was typed.
        QCoreApplication::sendEvent(&prompt, &cierre);
        EXPECT_FALSE(cierre.isAccepted());
    });
    EXPECT_FALSE(p.modulo.pidePassword());
    // The module hands out one prompt object, which is why its box has to be emptied on each
    // showing.
    EXPECT_EQ(&p.modulo.ventanaPassword(), &p.modulo.ventanaPassword());
}

TEST(frmPassword, enterEnUnBotonEnfocadoEsUnClic)
{
    VentanaPrueba p;
    EstadoCompartido& estado = *p.entorno.estado;
    p.dialogos.agrega([&](QDialog& d) {
        auto& prompt = static_cast<frmPassword&>(d);
        prompt.show();
        // The keys below go to whatever holds the focus, so the window has to be really on screen
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
        QTest::keyClicks(prompt.controles().txtPassword, QStringLiteral("Pago1"));
        // The first Return goes to the text box and only moves the focus. The Enter that follows
        // goes to the button and counts as a click, which accepts.
        QTest::keyClick(prompt.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(prompt.focusWidget(), prompt.controles().cmdPassword[0]);
        QTest::keyClick(prompt.focusWidget(), Qt::Key_Enter);
    });
    EXPECT_TRUE(p.modulo.pidePassword());
    EXPECT_TRUE(estado.PassBanAceptado);

    // "Cancelar" with the focus, and the change window's "Aceptar" the same way.
    p.dialogos.agrega([&](QDialog& d) {
        auto& prompt = static_cast<frmPassword&>(d);
        prompt.show();
        // With the focus on "Cancelar", Return has to press that button and not a default
        // "Aceptar".
        prompt.controles().cmdPassword[1]->setFocus();
        QTest::keyClick(prompt.focusWidget(), Qt::Key_Return);
    });
    EXPECT_FALSE(p.modulo.pidePassword());
    EXPECT_FALSE(estado.PassBanAceptado);
    p.dialogos.agrega([&](QDialog& d) {
        auto& cambio = static_cast<frmCambPassword&>(d);
        cambio.show();
        // "otra" is not the current password, Pago1, so pressing "Aceptar" is refused. The other
        // two boxes stay empty, and the single message below shows that just the first objection
        // is given.
        QTest::keyClicks(cambio.controles().txtPassword[0], QStringLiteral("otra"));
        cambio.controles().pxbtnCambio[0]->setFocus();
        QTest::keyClick(cambio.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(cambio.isVisible()) << "a refused change keeps the window";
        // The refused window stays open, so the script has to end it itself.
        cambio.controles().pxbtnCambio[1]->click();
    });
    p.modulo.cambiaPassword();
    EXPECT_EQ(p.avisos.grabados().textos(), QStringList(QStringLiteral("No coincide la contraseña actual")));
}

// Gives the change tests a real client against a local server. The window hands its work to the
// main window's FTP control, so that is where the client is placed, in place of the fake one.
// Nothing is opened or shown in SetUp; each test queues its own script.
class frmCambPasswordTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running without a server.
        ASSERT_TRUE(m_servidor.inicia());
        m_ftp = std::make_unique<ClienteFtpCurl>(p.entorno.estado->ajustes, [] {});
        m_ftp->ponPuerto(m_servidor.puerto());
        // A plain pointer, read by the module when it asks for the control. It can be set after
        // the module is built, but m_ftp has to stay alive while a dialog may use it.
        p.ftpPrincipal = m_ftp.get();
    }

    // The file that the change uploads, as the server holds it; empty when nothing has been
    // uploaded.
    QByteArray remoto() const { return m_servidor.archivo(QStringLiteral("/update/cfps1234.rgs")); }
    // The password as it is stored and sent, enciphered with the sumando of the shared state. The
    // result is dereferenced without a check, so it suits texts that can be enciphered.
    QString cifrada(const QString& clave) { return *Codifica_Cadena(clave, p.entorno.estado->sumando()); }

    // Members are destroyed in reverse order: the client first, then the server, then the
    // environment whose settings the client was built with.
    VentanaPrueba p;
    ServidorFtp m_servidor;
    std::unique_ptr<ClienteFtpCurl> m_ftp;
};

TEST_F(frmCambPasswordTest, elCambioSubeElArchivoYElPromptAceptaLaNueva)
{
    frmPreVal& v = p.abre();
    p.dialogos.agrega([&](QDialog& d) {
        auto& cambio = static_cast<frmCambPassword&>(d);
        EXPECT_EQ(cambio.windowTitle(), QStringLiteral("Cambio de Contraseña de Validación"));
        const char* const etiquetas[] = {"Contraseña Actual", "Contraseña Nueva", "Confirmar Contraseña"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cambio.controles().lblPassword[i]->text(), QString::fromUtf8(etiquetas[i]));
            EXPECT_EQ(cambio.controles().txtPassword[i]->echoMode(), QLineEdit::Password);
        }
        EXPECT_EQ(cambio.controles().pxbtnCambio[0]->text(), QStringLiteral("Aceptar"));
        EXPECT_EQ(cambio.controles().pxbtnCambio[1]->text(), QStringLiteral("Cancelar"));
        EXPECT_EQ(cambio.focusWidget(), cambio.controles().txtPassword[0]);
        // Enter moves from box to box, and from the third to "Aceptar".
        QTest::keyClicks(cambio.controles().txtPassword[0], QStringLiteral("Pago1"));
        // Return is sent to each box in turn, while the second and third are still empty. The
        // window must only move the focus; an early submission would leave an objection among the
        // messages checked below.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(cambio.controles().txtPassword[i], Qt::Key_Return);
        EXPECT_EQ(cambio.focusWidget(), cambio.controles().pxbtnCambio[0]);
        // These keys are addressed to the boxes themselves, so it does not matter that "Aceptar"
        // has the focus.
        QTest::keyClicks(cambio.controles().txtPassword[1], QStringLiteral("Nueva1"));
        QTest::keyClicks(cambio.controles().txtPassword[2], QStringLiteral("Nueva1"));
        cambio.controles().pxbtnCambio[0]->click();
    });
    v.controles().botones.value(QStringLiteral("password"))->trigger();
    EXPECT_EQ(p.dialogos.mostrados(), 1);
    // Read after the dialog has closed, which works because the module keeps the window.
    EXPECT_EQ(p.modulo.ventanaCambio().result(), QDialog::Accepted);
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());
    // The uploaded file is one line: the letter N, the enciphered password in Windows code page
    // bytes, and CR LF. Comparing bytes catches an upload made in UTF-8.
    EXPECT_EQ(remoto(), "N" + CodigoWindows::codifica(cifrada(QStringLiteral("Nueva1"))) + "\r\n");
    // The database holds the same enciphered text as the file, without the N.
    EXPECT_EQ(p.entorno.columna(QStringLiteral("select PassBan from parametros")),
              QStringList({cifrada(QStringLiteral("Nueva1"))}));
    // The working copy that was uploaded is removed from the local root afterwards.
    EXPECT_FALSE(QFile::exists(p.entorno.raizC() + QStringLiteral("/cfps1234.rgs")));

    // The prompt accepts the new password at once, in the same session.
    p.dialogos.agrega(tecleaEnPrompt({QStringLiteral("Nueva1")}));
    EXPECT_TRUE(p.modulo.pidePassword());

    // Shown again, its boxes are empty.
    p.dialogos.agrega([](QDialog& d) {
        for (QLineEdit* caja : static_cast<frmCambPassword&>(d).controles().txtPassword)
            EXPECT_TRUE(caja->text().isEmpty());
        static_cast<frmCambPassword&>(d).controles().pxbtnCambio[1]->click();
    });
    p.modulo.cambiaPassword();
    // The second showing was cancelled with empty boxes and must leave the changed password alone.
    EXPECT_EQ(p.entorno.estado->PassBanActual, QStringLiteral("Nueva1"));
}

TEST_F(frmCambPasswordTest, unaObjecionDejaLaVentanaYNoGuardaNada)
{
    // Taken from the database beforehand, so the comparison does not depend on how the stored text
    // is enciphered.
    const QStringList antes = p.entorno.columna(QStringLiteral("select PassBan from parametros"));
    p.dialogos.agrega([&](QDialog& d) {
        auto& cambio = static_cast<frmCambPassword&>(d);
        // Both objections apply here: the current password differs in case and the confirmation
        // differs from the new one. Just the first is reported, and the second comes up once the
        // first is corrected.
        tecleaCambio(QStringLiteral("pago1"), QStringLiteral("Nueva1"), QStringLiteral("Nueva2"))(d);
        EXPECT_EQ(cambio.result(), QDialog::Rejected);
        EXPECT_EQ(cambio.controles().txtPassword[0]->text(), QStringLiteral("pago1")) << "the boxes keep their text";
        // setText replaces the box's content, where typed keys would be added after "pago1".
        cambio.controles().txtPassword[0]->setText(QStringLiteral("Pago1"));
        cambio.controles().pxbtnCambio[0]->click();
        cambio.controles().pxbtnCambio[1]->click();
    });
    p.modulo.cambiaPassword();
    EXPECT_EQ(p.avisos.grabados().textos(),
              QStringList({QStringLiteral("No coincide la contraseña actual"),
                           QStringLiteral("La contraseña nueva no coincide con la confirmación")}));
    for (const auto& aviso : p.avisos.grabados().avisos())
        EXPECT_EQ(aviso.icono, Avisos::Icono::Critico);
    EXPECT_EQ(p.entorno.columna(QStringLiteral("select PassBan from parametros")), antes);
    EXPECT_EQ(p.entorno.estado->PassBanActual, QStringLiteral("Pago1"));
    EXPECT_TRUE(remoto().isEmpty());
    // The checks come before any connection, so the server must not have seen even a login.
    EXPECT_TRUE(m_servidor.accesos().isEmpty());
}

TEST_F(frmCambPasswordTest, unEnvioFallidoLoDiceYNoCambiaNada)
{
    // Stands for an earlier change, so that a failed upload can be told from one that emptied or
    // replaced the file.
    m_servidor.ponArchivo(QStringLiteral("/update/cfps1234.rgs"), "Santerior\r\n");
    // The login is refused with this, so the upload fails after all the checks on the typed texts
    // have passed.
    p.entorno.estado->ClaveFTP = QStringLiteral("equivocada");
    p.dialogos.agrega([&](QDialog& d) {
        tecleaCambio(QStringLiteral("Pago1"), QStringLiteral("Nueva1"), QStringLiteral("Nueva1"))(d);
        EXPECT_EQ(d.result(), QDialog::Rejected) << "the window stays to try again";
        static_cast<frmCambPassword&>(d).controles().pxbtnCambio[1]->click();
    });
    p.modulo.cambiaPassword();
    ASSERT_EQ(p.avisos.grabados().avisos().size(), 1);
    // Just the end is compared, since the message puts other text before the reason.
    EXPECT_TRUE(p.avisos.grabados().avisos()[0].texto.endsWith(QStringLiteral("Usuario o Contraseña no aceptado")));
    EXPECT_EQ(remoto(), QByteArray("Santerior\r\n"));
    EXPECT_EQ(p.entorno.estado->PassBanActual, QStringLiteral("Pago1"));
    // The old password still opens the prompt, so the failed change has left no half-made state
    // behind.
    p.dialogos.agrega(tecleaEnPrompt({QStringLiteral("Pago1")}));
    EXPECT_TRUE(p.modulo.pidePassword());
}
