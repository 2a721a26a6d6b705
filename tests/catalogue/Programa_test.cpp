/*
 * Starts the whole program in a temporary environment and follows the "errores" entry of the main
 * window. The catalogue window is created at the first request, hidden when closed, and shown
 * again with its state.
 */
#include "ayudas/AvisosGrabados.h"
#include "app/Programa.h"
#include "catalogue/ventanas/ModeloCatalogo.h"
#include "catalogue/ventanas/frmCatErr.h"
#include "shell/EntornoArranque.h"
#include "shell/ventanas/frmPrincipal.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>

#include <gtest/gtest.h>

TEST(ProgramaCatalogo, laEntradaErroresCreaLaVentanaUnaVezYLaVuelveAMostrar)
{
    EntornoArranque entorno;
    entorno.sql(BdPrueba::catalogoMuestra());
    AvisosGrabados avisos;
    Programa::Opciones opciones;
    opciones.carpetaPrograma = entorno.programa();
    opciones.carpetaAjustes = entorno.ajustes();
    opciones.usaLlavero = false;
    Programa programa(avisos, opciones);
    ASSERT_EQ(programa.arranca(), 0);
    frmPrincipal& principal = *programa.principal();
    QAction* errores = principal.controles().acciones.value(QStringLiteral("errores"));
    ASSERT_TRUE(errores);
    EXPECT_TRUE(errores->isEnabled());
    // Shows that start-up does not create the window; the first trigger does.
    EXPECT_EQ(principal.ventana(QStringLiteral("errores")), nullptr);

    errores->trigger();
    // QPointer becomes null if the window is destroyed, so a new window could not pass for the old
    // one, not even at the same address.
    QPointer<frmCatErr> ventana = qobject_cast<frmCatErr*>(principal.ventana(QStringLiteral("errores")));
    ASSERT_TRUE(ventana);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->parentWidget(), nullptr);
    // Selecting index 1, "Pago Electrónico", and filtering leaves two rows: a state to recognise
    // after the window has been closed and shown again.
    ventana->controles().cboErrores->setCurrentIndex(1);
    ventana->Opciones_Catalogo(QStringLiteral("filtrar"));
    EXPECT_EQ(ventana->lista().rowCount(), 2);

    // The close box hides it; the next request shows the same window as it was left.
    EXPECT_TRUE(ventana->close());
    EXPECT_FALSE(ventana->isVisible());
    errores->trigger();
    EXPECT_EQ(principal.ventana(QStringLiteral("errores")), ventana.data());
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(ventana->controles().cboErrores->currentText(), QStringLiteral("Pago Electrónico"));
    EXPECT_EQ(ventana->lista().rowCount(), 2);
    EXPECT_TRUE(avisos.avisos().isEmpty());
}
