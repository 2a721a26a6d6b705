/*
 * Checks the viewer of the manual, which is opened from the transfer window's button or straight
 * from the module and converts the document while the event loop runs. The tests wait for the end
 * of the conversion before they read the text. The viewer belongs to the module: hiding it, or
 * unloading the transfer window, keeps both it and its document.
 */
#include "ayudas/CasillaCierre.h"
#include "VentanaPrueba.h"
#include "ayudas/ImprimeQString.h"
#include "transfer/logica/ConversionManual.h"
#include "transfer/ventanas/frmManuales.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace
{
bool esperaConversion(frmManuales& visor)
{
    // Runs the event loop for up to two minutes, so the conversion can advance. Whatever result
    // ends it, a missing document included, counts as finished; false means it was still running
    // at the limit.
    return QTest::qWaitFor([&] { return visor.conversion().tipo() != ConversionManual::Tipo::EnCurso; }, 120000);
}
} // namespace

TEST(frmManuales, muestraElManualEnSuVentanaYSoloSeOculta)
{
    VentanaPrueba p;
    const ConversionManual::Convertidores instalados = ConversionManual::instalados();
    // Either converter is enough; the test is skipped when neither is installed.
    if (instalados.libreOffice.isEmpty() && instalados.catdoc.isEmpty())
        GTEST_SKIP() << "no hay convertidor de documentos instalado";
    // Found without regard to case, as on Windows.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZV_DIR_DATOS_TRANSFERENCIA "/SAAIM3.DOC"),
                            p.entorno.programa() + QStringLiteral("/saaim3.doc")));
    frmPreVal& v = p.abre();
    // No viewer exists until it is first asked for.
    EXPECT_EQ(p.modulo.manual(), nullptr);
    v.controles().botones.value(QStringLiteral("manual"))->trigger();
    frmManuales* visor = p.modulo.manual();
    ASSERT_TRUE(visor);
    EXPECT_TRUE(visor->isVisible());
    EXPECT_EQ(visor->windowTitle(), QStringLiteral("Manual de SAAI M3"));
    EXPECT_EQ(visor->controles().Command1->text(), QStringLiteral("CERRAR"));
    ASSERT_TRUE(esperaConversion(*visor));
    const ConversionManual::Tipo tipo = visor->conversion().tipo();
    EXPECT_TRUE(tipo == ConversionManual::Tipo::Html || tipo == ConversionManual::Tipo::Texto);
    QTextBrowser* navegador = visor->controles().webDetalle;
    EXPECT_TRUE(navegador->toPlainText().contains(QStringLiteral("Manual de prueba SAAI M3")))
        << navegador->toPlainText().toStdString();
    EXPECT_TRUE(navegador->toPlainText().contains(QStringLiteral("Encabezado del pedimento")));
    // Cached in the work folder.
    EXPECT_TRUE(visor->conversion().ruta().isEmpty() ||
                visor->conversion().ruta().startsWith(p.entorno.estado->rutas.carpetaTrabajo()));
    // Kept to check at the end that reopening shows the same document.
    const QUrl fuente = navegador->source();

    visor->controles().Command1->click();
    EXPECT_FALSE(visor->isVisible());
    v.controles().botones.value(QStringLiteral("manual"))->trigger();
    EXPECT_EQ(p.modulo.manual(), visor);
    EXPECT_TRUE(visor->isVisible());
    // The user's close is refused and turned into hiding, hence false; the close() further down
    // returns true.
    EXPECT_FALSE(pulsaCasillaDeCierre(*visor));
    EXPECT_FALSE(visor->isVisible());
    EXPECT_EQ(p.modulo.manual(), visor) << "the close box only hides it";
    // A close that is not the user's goes ahead.
    visor->show();
    EXPECT_TRUE(visor->close());
    EXPECT_FALSE(visor->isVisible());

    // The transfer window's unloading does not take the viewer with it, nor its document.
    v.close();
    // The closed window is deleted by a deferred event, which is delivered here by hand. From this
    // point v is gone, and abre builds another window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p.abre().controles().botones.value(QStringLiteral("manual"))->trigger();
    EXPECT_EQ(p.modulo.manual(), visor);
    EXPECT_EQ(navegador->source(), fuente);
    EXPECT_EQ(visor->conversion().tipo(), tipo);
}

TEST(frmManuales, sinElDocumentoLoDiceEnLaVentana)
{
    VentanaPrueba p;
    p.modulo.muestraManual();
    frmManuales* visor = p.modulo.manual();
    ASSERT_TRUE(visor);
    ASSERT_TRUE(esperaConversion(*visor));
    EXPECT_EQ(visor->conversion().tipo(), ConversionManual::Tipo::SinDocumento);
    EXPECT_TRUE(visor->controles().webDetalle->toPlainText().startsWith(
        QStringLiteral("No se encuentra el manual de SAAI M3")));
    // The missing document is told inside the viewer, not in a message box.
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());
    // In the middle of the screen's free area, wholly on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(visor));
    const QRect libre = visor->screen()->availableGeometry();
    EXPECT_TRUE(libre.contains(visor->frameGeometry()));
    // One pixel of slack, since the centre of a rectangle is rounded to whole pixels.
    EXPECT_LE(qAbs(visor->frameGeometry().center().x() - libre.center().x()), 1);
}
