#include "platform/widgets/Pantalla.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// The window's frame, or where the frame will be while the window system has not framed it yet.
bool enteraEn(const QRect& libre, const QWidget& w)
{
    return libre.contains(w.frameGeometry()) && libre.contains(QRect(w.pos(), w.size()));
}
} // namespace

TEST(Pantalla, cadaVentanaAbreEnteraEnElAreaLibre)
{
    const QRect libre = QWidget().screen()->availableGeometry();
    struct Caso
    {
        const char* nota;
        QSize tamano;
        // Where the platform or the program put it; none: nowhere yet.
        std::optional<QPoint> lugar;
    };
    const Caso casos[] = {
        {"sin lugar", {300, 200}, std::nullopt},
        {"bajo el borde", {300, 200}, libre.bottomLeft() + QPoint(40, -60)},
        {"a la derecha", {300, 200}, libre.topRight() + QPoint(-100, 30)},
        {"arriba a la izquierda", {300, 200}, libre.topLeft() - QPoint(50, 50)},
        {"mas grande que la pantalla", libre.size() + QSize(100, 100), libre.topLeft()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        QWidget ventana;
        ventana.resize(c.tamano);
        if (c.lugar)
            ventana.move(*c.lugar);
        Pantalla::colocaAlMostrar(ventana);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        EXPECT_TRUE(enteraEn(libre, ventana)) << ventana.frameGeometry().x() << "," << ventana.frameGeometry().y();
        if (!c.lugar)
            EXPECT_LE(qAbs(ventana.frameGeometry().center().x() - libre.center().x()), 1) << "sin lugar, al centro";
    }

    // A window placed wholly on the screen stays where it was put.
    QWidget puesta;
    puesta.resize(200, 100);
    const QPoint lugar = libre.topLeft() + QPoint(60, 80);
    puesta.move(lugar);
    Pantalla::colocaAlMostrar(puesta);
    puesta.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&puesta));
    EXPECT_EQ(puesta.pos(), lugar);
}
