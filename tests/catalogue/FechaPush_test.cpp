/*
 * Checks how the day in a push line is read and when it counts as due. leeDia turns plain text
 * into a date or an error, diaDeCampo unscrambles a field before it is read as a day, and esDebido
 * compares a day with the today it is handed, so no test depends on the clock.
 */
#include "EntornoActualizacion.h"
#include "catalogue/logica/FechaPush.h"

#include <gtest/gtest.h>

TEST(FechaPush, elDiaSeLeeComoDiaMesAnio)
{
    const struct
    {
        const char* texto;
        QDate dia; // invalid: refused with error 13
    } casos[] = {
        {"17/12/2026", {2026, 12, 17}},
        {"5/1/2027", {2027, 1, 5}},
        {"05-01-2027", {2027, 1, 5}},
        {"5/01-2027", {2027, 1, 5}},
        {"  29/2/2028 ", {2028, 2, 29}},
        {"01/12/2026", {2026, 12, 1}},
        {"29/2/2027", {}},
        {"31/04/2026", {}},
        {"12/31/2026", {}},
        {"0/1/2027", {}},
        {"2027/01/05", {}},
        {"5/1/27", {}},
        {"5/1/20270", {}},
        {"5.1.2027", {}},
        {"5 1 2027", {}},
        {"051/1/2027", {}},
        {"5/1/2027 10:00", {}},
        {"", {}},
        {"mañana", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const Resultado<QDate> r = FechaPush::leeDia(QString::fromUtf8(caso.texto));
        // An empty QDate in a row is invalid and selects the refusal branch. The ASSERTs stop the
        // test before it reads a value or an error that is not there.
        if (caso.dia.isValid()) {
            ASSERT_TRUE(r.ok()) << r.error().descripcion.toStdString();
            EXPECT_EQ(*r, caso.dia);
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().numero, NumeroError::TIPOS_NO_COINCIDEN);
        }
    }
}

TEST(FechaPush, unCampoSinTerminarEsLaFechaCeroYLosDemasSeDescifran)
{
    // A missing value and an empty QString are different inputs: the first gives 30 December 1899,
    // the second fails further down.
    EXPECT_EQ(*FechaPush::diaDeCampo(std::nullopt, 10), QDate(1899, 12, 30));
    EXPECT_EQ(*FechaPush::diaDeCampo(cifra(QStringLiteral("5/1/2027")), 10), QDate(2027, 1, 5));
    // Written in the clear it does not unscramble into a day.
    EXPECT_FALSE(FechaPush::diaDeCampo(QStringLiteral("5/1/2027"), 10).ok());
    // An ended but empty field is no day at all.
    EXPECT_FALSE(FechaPush::diaDeCampo(QString(), 10).ok());
}

TEST(FechaPush, debidoEsElDiaDeHoyOAntesComparadoComoFecha)
{
    const QDate hoy(2026, 12, 17);
    EXPECT_TRUE(FechaPush::esDebido(hoy, hoy));
    EXPECT_TRUE(FechaPush::esDebido(hoy.addDays(-1), hoy));
    EXPECT_TRUE(FechaPush::esDebido(FechaPush::FECHA_CERO, hoy));
    EXPECT_FALSE(FechaPush::esDebido(hoy.addDays(1), hoy));
    // The 5th of next month has a smaller day number and is still later.
    EXPECT_FALSE(FechaPush::esDebido(QDate(2027, 1, 5), hoy));
    // 30 is a larger day number than 17, yet the whole date is earlier, so it is due.
    EXPECT_TRUE(FechaPush::esDebido(QDate(2026, 11, 30), hoy));
}
