/*
 * Starts the program on the scratch folders of a test environment and triggers its revision entry
 * twice. The first trigger has to create a window that the main window did not have before, and
 * closing it must only hide it, because the second trigger is expected to show that same object
 * again.
 */
#include "app/Programa.h"
#include "ayudas/AvisosGrabados.h"
#include "review/ventanas/frmRevision.h"
#include "shell/EntornoArranque.h"
#include "shell/ventanas/frmPrincipal.h"

#include <QAction>

#include <gtest/gtest.h>

TEST(Programa, laEntradaRevisionCreaLaVentanaUnaVezYLaVuelveAMostrar)
{
    EntornoArranque entorno;
    AvisosGrabados avisos;
    Programa::Opciones opciones;
    opciones.carpetaPrograma = entorno.programa();
    opciones.carpetaAjustes = entorno.ajustes();
    opciones.usaLlavero = false;
    Programa p(avisos, opciones);
    ASSERT_EQ(p.arranca(), 0) << avisos.textos().join(QLatin1Char('\n')).toStdString();
    frmPrincipal& principal = *p.principal();

    QAction* entrada = principal.controles().acciones.value(QStringLiteral("revision"));
    ASSERT_TRUE(entrada);
    EXPECT_TRUE(entrada->isEnabled());
    EXPECT_EQ(principal.ventana(QStringLiteral("revision")), nullptr) << "no existe hasta que se pide";
    entrada->trigger();
    auto* revision = qobject_cast<frmRevision*>(principal.ventana(QStringLiteral("revision")));
    ASSERT_TRUE(revision);
    EXPECT_TRUE(revision->isVisible());
    EXPECT_TRUE(revision->isWindow());
    EXPECT_EQ(revision->parentWidget(), nullptr) << "sin dueño";
    revision->close();
    EXPECT_FALSE(revision->isVisible());
    entrada->trigger();
    // The same address as before the close; had closing deleted the window, revision would be
    // dangling here.
    EXPECT_EQ(principal.ventana(QStringLiteral("revision")), revision);
    EXPECT_TRUE(revision->isVisible());
    EXPECT_TRUE(avisos.avisos().isEmpty());
}
