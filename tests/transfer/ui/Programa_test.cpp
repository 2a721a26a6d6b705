/*
 * Starts the whole program on a test environment and follows the transfer entry of the main window
 * through the window's life. The entry opens the window, which lists the day's file. The window's
 * own "cerrar" hides it with its lists kept, so the entry brings the same object back. The close
 * box destroys it, so the entry then builds a new, empty one.
 */
#include "ayudas/AvisosGrabados.h"
#include "ayudas/ClienteFtpFalso.h"
#include "shell/EntornoArranque.h"
#include "app/Programa.h"
#include "shell/ventanas/frmPrincipal.h"
#include "transfer/ventanas/frmPreVal.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

TEST(ProgramaTransferencia, laEntradaTransferenciaAbreLaVentanaYSuCajaDeCierreLaDescarga)
{
    EntornoArranque entorno;
    // Written before the start, because the window lists the folder when it opens. Its extension
    // is the day of the year.
    BdPrueba::escribeArchivo(entorno.bd() + QStringLiteral("/../datos/saai/envio/M1234001.351"), "x\r\n");
    AvisosGrabados avisos;
    Programa::Opciones opciones;
    opciones.carpetaPrograma = entorno.programa();
    opciones.carpetaAjustes = entorno.ajustes();
    opciones.usaLlavero = false;
    // 17 December 2026 is day 351 (334 days to the end of November, plus 17), which matches the
    // file above.
    opciones.hoy = [] { return QDate(2026, 12, 17); };
    opciones.fabricaFtp = [](const Ajustes&) { return std::make_unique<ClienteFtpFalso>(); };
    Programa programa(avisos, opciones);
    ASSERT_EQ(programa.arranca(), 0);
    frmPrincipal& principal = *programa.principal();
    QAction* transferencia = principal.controles().acciones.value(QStringLiteral("preval"));
    ASSERT_TRUE(transferencia);
    EXPECT_TRUE(transferencia->isEnabled());

    transferencia->trigger();
    QPointer<frmPreVal> ventana = qobject_cast<frmPreVal*>(principal.ventana(QStringLiteral("preval")));
    ASSERT_TRUE(ventana);
    EXPECT_TRUE(ventana->isVisible());
    // The configuration window's fields and the day of the start-up give the list.
    ASSERT_EQ(ventana->controles().lvwArchivos->count(), 1);
    EXPECT_EQ(ventana->controles().lvwArchivos->item(0)->text(), QStringLiteral("M1234001.351"));
    // With no row chosen the call must add nothing and say nothing. Had it added the file, the
    // second call would warn of a duplicate and the last check would fail.
    ventana->lvwArchivos_DblClick();
    ventana->controles().lvwArchivos->setCurrentRow(0);
    ventana->lvwArchivos_DblClick();
    EXPECT_EQ(ventana->listas().envio().cuenta(), 1);

    ventana->Opciones_PreVal(QStringLiteral("cerrar"));
    EXPECT_FALSE(ventana->isVisible());
    transferencia->trigger();
    EXPECT_EQ(principal.ventana(QStringLiteral("preval")), ventana.data());
    EXPECT_EQ(ventana->listas().envio().cuenta(), 1);

    ventana->close();
    // Deletion after a close is deferred. No event loop runs here, so it is delivered by hand
    // before the QPointer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ventana);
    transferencia->trigger();
    auto* nueva = qobject_cast<frmPreVal*>(principal.ventana(QStringLiteral("preval")));
    ASSERT_TRUE(nueva);
    EXPECT_TRUE(nueva->listas().envio().vacia());
    EXPECT_TRUE(avisos.avisos().isEmpty());
}
