/*
 * Checks when TickerNoticias runs and how its offset moves, calling avanza by hand instead of
 * waiting for a timer.
 */
#include "platform/widgets/TickerNoticias.h"

#include <gtest/gtest.h>

TEST(TickerNoticias, soloCorreConTextoYCadaPasoLoMueve)
{
    TickerNoticias ticker;
    ticker.resize(300, 30);
    ticker.setPlay(true);
    EXPECT_FALSE(ticker.Play()) << "un texto vacio no corre";

    ticker.setCaption(QStringLiteral("Información del 18/12/2026 a las 10:30 Horas"));
    // The earlier request was ignored for lack of text, so it is made again.
    ticker.setPlay(true);
    EXPECT_TRUE(ticker.Play());
    const int antes = ticker.desplazamiento();
    ticker.avanza();
    ticker.avanza();
    EXPECT_EQ(ticker.desplazamiento(), antes + 2 * TickerNoticias::PIXELES_PASO);

    // A text that leaves the line comes in again from the right.
    for (int i = 0; i < 1000; ++i)
        ticker.avanza();
    // The bound is the widget's width of 300 plus an allowance for the text.
    EXPECT_LT(ticker.desplazamiento(), 300 + 2000);

    ticker.setCaption(QString());
    EXPECT_FALSE(ticker.Play());
    EXPECT_EQ(ticker.desplazamiento(), 0);
    ticker.setCaption(QStringLiteral("<b>no es HTML</b>"));
    EXPECT_EQ(ticker.Caption(), QStringLiteral("<b>no es HTML</b>"));
    // Setting a new text does not restart a stopped ticker.
    EXPECT_FALSE(ticker.Play());
}
