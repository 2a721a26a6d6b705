/*
 * Drives the catalogue update window through whole runs against the environment's FTP server and
 * checks its buttons, step markers, messages and the edition left in the database. The fixture
 * gives the window an FTP client whose wait callback first calls the test's durante hook and then
 * processes events. A test therefore sets the hook before triggering the button and acts from
 * inside the run, since trigger() comes back only when the run is over. The last test does without
 * the fixture and opens the window from the main window's action, to check that one instance
 * survives being closed.
 */
#include "ayudas/CasillaCierre.h"
#include "ayudas/RecortesTexto.h"
#include "../EntornoActualizacion.h"
#include "app/Programa.h"
#include "catalogue/ventanas/frmActCatErr.h"
#include "shell/EntornoArranque.h"
#include "shell/ventanas/frmPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using M = SalidaActualizacion::Marcador;

class frmActCatErrTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test meets a null
        // m_ventana.
        ASSERT_TRUE(m_entorno.iniciado);
        // Called while the client waits. The empty hook is tested first because calling an empty
        // std::function throws. A hook that returns false stays armed for the next wait; one that
        // returns true is dropped, but only after it has returned, so it is never destroyed while
        // running.
        auto ftp = std::make_unique<ClienteFtpCurl>(m_entorno.estado().ajustes, [this] {
            if (durante && durante())
                durante = nullptr;
            ClienteFtpCurl::procesaEventos();
        });
        // Has to come before the move below, which leaves ftp null.
        ftp->ponPuerto(m_entorno.servidor.puerto());
        m_ventana = std::make_unique<frmActCatErr>(m_entorno.estado(), m_entorno.entorno.campos, m_avisos,
                                                   std::move(ftp), [] { return EntornoActualizacion::HOY; });
        m_ventana->show();
    }

    // An unknown key yields a null pointer, so the key must match the one the window registered.
    QAction* boton(const char* clave) { return m_ventana->controles().botones.value(QString::fromLatin1(clave)); }
    // Element 0 of the list is step 1, because steps are numbered from 1.
    QList<M> marcadores() const
    {
        QList<M> m;
        for (int paso = 1; paso <= 4; ++paso)
            m.append(m_ventana->marcador(paso));
        return m;
    }
    // A marker shows a picture exactly when it is not Ninguno.
    void marcadoresConImagen()
    {
        // Starts at 1 because imgAct[0] belongs to no step; its picture is checked separately.
        for (int paso = 1; paso <= 4; ++paso) {
            const QLabel* imagen = m_ventana->controles().imgAct[std::size_t(paso)];
            EXPECT_EQ(!imagen->pixmap().isNull(), m_ventana->marcador(paso) != M::Ninguno) << paso;
        }
    }

    EntornoActualizacion m_entorno;
    AvisosGrabados m_avisos;
    std::function<bool()> durante;
    // Declared last so that it is destroyed first: the window works with the environment and the
    // notices, and its client's callback reads durante through this.
    std::unique_ptr<frmActCatErr> m_ventana;
};
} // namespace

TEST_F(frmActCatErrTest, susControlesComoSeDisenaron)
{
    const frmActCatErr::Controles& ui = m_ventana->controles();
    EXPECT_EQ(m_ventana->objectName(), QStringLiteral("frmActCatErr"));
    EXPECT_EQ(m_ventana->windowTitle(), QStringLiteral("Actualización del Catálogo de Errores"));
    EXPECT_EQ(ui.tlbAct->objectName(), QStringLiteral("tlbAct"));
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(ui.tlbAct->actions().size(), 2);
    EXPECT_EQ(ui.tlbAct->actions()[0], boton("recibir"));
    EXPECT_EQ(boton("recibir")->text(), QStringLiteral("      Actualizar      "));
    EXPECT_EQ(boton("recibir")->toolTip(), QStringLiteral("Inicia la recepción de la actualización"));
    EXPECT_EQ(boton("salir")->text(), QStringLiteral("Salir"));
    EXPECT_EQ(boton("salir")->toolTip(), QStringLiteral("Cierra el módulo de actualizaciones"));
    const QStringList pasos = {QStringLiteral("Descargando Lista de Actualizaciones"),
                               QStringLiteral("Revisando Lista de Actualizaciones"),
                               QStringLiteral("Descargando Archivo de Actualización"),
                               QStringLiteral("Instalando Actualización de Catálogo")};
    // Labels count from 0 and markers from 1, so label 0, the download of the list, goes with
    // imgAct[1].
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.lblAct[std::size_t(i)]->text(), pasos[i]);
        EXPECT_EQ(ui.lblAct[std::size_t(i)]->objectName(), QStringLiteral("lblAct_%1").arg(i));
        // Each marker to the left of its label, at its height.
        const QLabel* marcador = ui.imgAct[std::size_t(i) + 1];
        EXPECT_LT(marcador->geometry().left(), ui.lblAct[std::size_t(i)]->geometry().left());
        EXPECT_LE(qAbs(marcador->geometry().center().y() - ui.lblAct[std::size_t(i)]->geometry().center().y()), 4);
    }
    EXPECT_EQ(ui.imgAct[0]->objectName(), QStringLiteral("imgAct_0"));
    EXPECT_FALSE(ui.imgAct[0]->pixmap().isNull());
    EXPECT_EQ(ui.lblResult->objectName(), QStringLiteral("lblResult"));
    EXPECT_EQ(ui.lblResult->text(), QString());
    EXPECT_EQ(marcadores(), QList<M>({M::Ninguno, M::Ninguno, M::Ninguno, M::Ninguno}));
    marcadoresConImagen();
    // The frame's size is dependable only once the window system has shown the window, so the wait
    // precedes the geometry check.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_ventana.get()));
    EXPECT_TRUE(m_ventana->screen()->availableGeometry().contains(m_ventana->frameGeometry()));
    EXPECT_EQ(RecortesTexto::recortados(*m_ventana), QStringList());
}

TEST_F(frmActCatErrTest, actualizarMuestraElAvanceYLaCajaDeCierreSoloOcultaLaVentana)
{
    // The list offers edition 2 while the database starts at 1, so the run has something to
    // install and all four steps end in Hecho.
    m_entorno.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");
    m_entorno.publica(QStringLiteral("ACTE0002.mdb.mz"));
    // While the run waits on the server its button is off.
    bool apagado = false;
    // Returning true at the first wait means the button is sampled once, in mid-run, and not again
    // in the second run below.
    durante = [&] {
        apagado = !boton("recibir")->isEnabled();
        return true;
    };
    boton("recibir")->trigger();
    EXPECT_TRUE(apagado);
    EXPECT_TRUE(boton("recibir")->isEnabled());
    EXPECT_TRUE(m_avisos.avisos().isEmpty()) << m_avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(marcadores(), QList<M>({M::Hecho, M::Hecho, M::Hecho, M::Hecho}));
    marcadoresConImagen();
    EXPECT_EQ(m_ventana->controles().lblResult->text(), QStringLiteral("Catálogo actualizado satisfactoriamente!!!"));
    EXPECT_EQ(m_entorno.columna(QStringLiteral("select vererr from parametros")), QStringList({QStringLiteral("2")}));
    RecortesTexto::guardaCaptura(*m_ventana, QStringLiteral("frmActCatErr"));
    EXPECT_EQ(RecortesTexto::recortados(*m_ventana), QStringList());

    // Closing only hides the window: the markers and the result text must still be there when it
    // is shown again.
    m_ventana->close();
    EXPECT_FALSE(m_ventana->isVisible());
    m_ventana->show();
    EXPECT_EQ(marcadores(), QList<M>({M::Hecho, M::Hecho, M::Hecho, M::Hecho}));
    EXPECT_EQ(m_ventana->controles().lblResult->text(), QStringLiteral("Catálogo actualizado satisfactoriamente!!!"));

    // The next run starts afresh: the edition is the installed one now.
    boton("recibir")->trigger();
    // The server still says 0002 and vererr is now 2, so the run stops at step 2 with SinCambios,
    // and steps 3 and 4 go back to Ninguno instead of keeping Hecho.
    EXPECT_EQ(marcadores(), QList<M>({M::Hecho, M::SinCambios, M::Ninguno, M::Ninguno}));
    marcadoresConImagen();
    EXPECT_EQ(m_ventana->controles().lblResult->text(), QStringLiteral("No existen actualizaciones del catálogo!!!"));
    EXPECT_EQ(m_entorno.sesiones(), 2);
}

// The three ways of leaving must end alike: window hidden, run over, no notice, database
// untouched. They share one window and one environment, so each round also shows that a cancelled
// run does not spoil the next.
TEST_F(frmActCatErrTest, salirLaCajaDeCierreOUnCierreDelProgramaDuranteUnaCorridaLaCancelanSinMensaje)
{
    enum class Cierre { Salir, CajaDeCierre, DesdeElPrograma };
    for (const Cierre cierre : {Cierre::Salir, Cierre::CajaDeCierre, Cierre::DesdeElPrograma}) {
        SCOPED_TRACE(int(cierre));
        // The previous round left the window hidden.
        m_ventana->show();
        // Sessions add up over the rounds, so each one is compared with its own starting count.
        const int antes = m_entorno.sesiones();
        m_entorno.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");
        bool reentro = false;
        // Once the session is open, the next wait on the server.
        durante = [&] {
            // Returning false keeps the hook armed until step 1 is under way; acting earlier would
            // cancel before there was a session.
            if (m_ventana->marcador(1) != M::EnCurso)
                return false;
            // Another "Actualizar" is ignored while the run lasts.
            m_ventana->Movimientos(QStringLiteral("recibir"));
            // Checked after the run, since a hook that never got this far would have cancelled
            // nothing.
            reentro = true;
            // The user's close box is refused as a close event, yet the window must still end up
            // hidden; a close made by the program is accepted.
            if (cierre == Cierre::CajaDeCierre)
                EXPECT_FALSE(pulsaCasillaDeCierre(*m_ventana));
            else if (cierre == Cierre::DesdeElPrograma)
                EXPECT_TRUE(m_ventana->close()) << "a close that is not the user's goes ahead";
            else
                boton("salir")->trigger();
            return true;
        };
        boton("recibir")->trigger();
        EXPECT_TRUE(reentro);
        EXPECT_FALSE(m_ventana->isVisible());
        EXPECT_FALSE(m_ventana->enCurso());
        EXPECT_TRUE(m_avisos.avisos().isEmpty()) << m_avisos.textos().join(u'|').toStdString();
        // Exactly one more session: the ignored second "recibir" opened none of its own.
        EXPECT_EQ(m_entorno.sesiones(), antes + 1);
        // Cancelling leaves the markers as they were, with step 1 still EnCurso; the enCurso()
        // check above is what tells that the run ended.
        EXPECT_EQ(marcadores(), QList<M>({M::EnCurso, M::Ninguno, M::Ninguno, M::Ninguno}));
        EXPECT_EQ(m_entorno.columna(QStringLiteral("select vererr from parametros")), QStringList({QStringLiteral("1")}));
        EXPECT_TRUE(m_entorno.enC().isEmpty()) << m_entorno.enC().join(u' ').toStdString();
        // Needed by the next round too, because triggering a disabled action does nothing.
        EXPECT_TRUE(boton("recibir")->isEnabled());
    }
}

TEST(ProgramaActualizacion, laEntradaCatalogoDeErroresCreaLaVentanaUnaVezYLaMuestraDeNuevo)
{
    EntornoArranque entorno;
    AvisosGrabados avisos;
    Programa::Opciones opciones;
    opciones.carpetaPrograma = entorno.programa();
    opciones.carpetaAjustes = entorno.ajustes();
    opciones.usaLlavero = false;
    Programa programa(avisos, opciones);
    // The main window is dereferenced next, so a failed start has to end the test here.
    ASSERT_EQ(programa.arranca(), 0);
    frmPrincipal& principal = *programa.principal();
    QAction* entrada = principal.controles().acciones.value(QStringLiteral("caterr"));
    ASSERT_TRUE(entrada);
    EXPECT_TRUE(entrada->isEnabled());
    // Null until the first trigger: the window is made on demand, not at start-up.
    EXPECT_FALSE(principal.ventana(QStringLiteral("caterr")));

    entrada->trigger();
    auto* ventana = qobject_cast<frmActCatErr*>(principal.ventana(QStringLiteral("caterr")));
    ASSERT_TRUE(ventana);
    EXPECT_TRUE(ventana->isVisible());
    ventana->close();
    EXPECT_FALSE(ventana->isVisible());
    entrada->trigger();
    // The same pointer as before shows that the second trigger reused the hidden window instead of
    // making another.
    EXPECT_EQ(principal.ventana(QStringLiteral("caterr")), ventana);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(avisos.avisos().isEmpty());
}
