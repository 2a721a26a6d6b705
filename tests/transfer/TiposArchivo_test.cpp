/*
 * Pins down the name filters that Patron() builds and the fixed tables behind the transfer
 * window's two combos. The first test runs a table of day choice, type letter and typed text
 * through Patron(), with one number and one day held fixed. The second compares the combo texts,
 * then each type's letter and configuration field by index, so the order of the types counts as
 * much as their content.
 */
#include "ayudas/ImprimeQString.h"
#include "transfer/logica/TiposArchivo.h"

#include <gtest/gtest.h>

TEST(TiposArchivo, patronPorDiaTipoYTexto)
{
    struct Caso
    {
        int dia;
        char tipo;
        QString texto;
        QString esperado;
        const char* nota;
    };
    // Three rules show in the rows. With day 0 any typed text is the pattern as it stands. With 1
    // or -1 an empty text gives four patterns, .0* to .3*. Typed text there becomes the extension,
    // a number being filled to three digits (7 gives 007, 45 gives 045) and other text kept.
    const Caso casos[] = {
        {0, 'M', QString(), QStringLiteral("M0123*.045"), "dia actual, caja vacia"},
        {0, 'M', QStringLiteral("7"), QStringLiteral("7"), "dia actual, el texto tal cual"},
        {0, 'E', QStringLiteral("e0123*"), QStringLiteral("e0123*"), "dia actual, un patron tecleado"},
        {1, 'M', QString(), QStringLiteral("M0123*.0*;M0123*.1*;M0123*.2*;M0123*.3*"), "todos los dias"},
        {1, 'E', QString(), QStringLiteral("E0123*.0*;E0123*.1*;E0123*.2*;E0123*.3*"), "todos los dias, pago"},
        {1, 'M', QStringLiteral("7"), QStringLiteral("M0123*.007"), "un numero con ceros a la izquierda"},
        {1, 'M', QStringLiteral("123"), QStringLiteral("M0123*.123"), "tres cifras"},
        {1, 'M', QStringLiteral("abc"), QStringLiteral("M0123*.abc"), "texto que no es numero, tal cual"},
        {-1, 'S', QString(), QStringLiteral("S0123*.0*;S0123*.1*;S0123*.2*;S0123*.3*"), "sin dia elegido"},
        {-1, 'S', QStringLiteral("45"), QStringLiteral("S0123*.045"), "sin dia elegido, con texto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(TiposArchivo::Patron(c.dia, QLatin1Char(c.tipo), 123, 45, c.texto), c.esperado);
    }
    // A number that already has four digits gets no leading zero, while day 7 is still filled to
    // 007.
    EXPECT_EQ(TiposArchivo::Patron(0, QLatin1Char('P'), 3125, 7, QString()), QStringLiteral("P3125*.007"));
}

TEST(TiposArchivo, listasDelVentana)
{
    EXPECT_EQ(TiposArchivo::textosDias(),
              QStringList({QStringLiteral("DÍA ACTUAL"), QStringLiteral("TODOS LOS DÍAS")}));
    EXPECT_EQ(TiposArchivo::textosTipos(), QStringList({QStringLiteral("SAAI M3"), QStringLiteral("PAGO ELECTRÓNICO"),
                                                        QStringLiteral("SAGARPA"), QStringLiteral("ENCARGO CONFERIDO"),
                                                        QStringLiteral("CARTAS CUPO"), QStringLiteral("PROFEPA")}));
    const struct
    {
        char letra;
        int campo;
    } esperados[] = {{'M', 5}, {'E', 9}, {'S', 11}, {'C', 5}, {'D', 5}, {'P', 19}};
    // The bound is the class's own count, so esperados needs a row, in the same order, for each
    // type it declares.
    for (int i = 0; i < TiposArchivo::NUMERO_TIPOS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TiposArchivo::tipo(i).letra, QLatin1Char(esperados[i].letra));
        EXPECT_EQ(TiposArchivo::tipo(i).campoEnvio, esperados[i].campo);
    }
}
