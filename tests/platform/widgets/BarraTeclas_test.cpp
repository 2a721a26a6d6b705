/*
 * Builds a toolbar at two heights inside a shown window, measures the laid-out buttons, then
 * triggers one action. The callback given to the toolbar writes the pressed key into a local
 * string, which the last check reads.
 */
#include "platform/widgets/BarraTeclas.h"

#include <QAction>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

TEST(BarraTeclas, cadaTextoQuedaBajoSuImagenSinEncimarse)
{
    // A toolbar as low as the windows give it, and one with room to spare.
    struct Caso
    {
        int alto;
        bool cabeLaImagen;
    };
    // Both heights ask for 32 by 32 icons: at 54 the bar must give up that size, at 80 it must
    // keep it.
    for (const Caso c : {Caso{54, false}, Caso{80, true}}) {
        SCOPED_TRACE(c.alto);
        QWidget ventana;
        ventana.resize(400, 200);
        QHash<QString, QAction*> acciones;
        const QList<BarraTeclas::Boton> botones = {
            {QStringLiteral("imprimir"), QStringLiteral("      Imprimir      "), QString(), BarraTeclas::imagenImprimir(ventana.style())},
            {QStringLiteral("salir"), QStringLiteral("Salir"), QString(), ventana.style()->standardIcon(QStyle::SP_DialogCloseButton)},
        };
        QString pulsada;
        QToolBar* barra = BarraTeclas::crea(&ventana, QStringLiteral("barra"), QSize(32, 32), botones,
                                            [&](const QString& clave) { pulsada = clave; }, acciones);
        barra->setGeometry(0, 0, 400, c.alto);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        for (QAction* a : barra->actions()) {
            const QWidget* boton = barra->widgetForAction(a);
            ASSERT_TRUE(boton);
            // A button lower than its size hint would draw its text over its image.
            EXPECT_GE(boton->height(), boton->sizeHint().height()) << qPrintable(a->objectName());
            EXPECT_LE(boton->geometry().bottom(), barra->rect().bottom());
        }
        EXPECT_EQ(barra->iconSize() == QSize(32, 32), c.cabeLaImagen) << barra->iconSize().height();
        // Shrinking has a floor: an icon under 24 pixels fails even in the low bar.
        EXPECT_GE(barra->iconSize().height(), 24);
        acciones.value(QStringLiteral("salir"))->trigger();
        EXPECT_EQ(pulsada, QStringLiteral("salir"));
    }
}
