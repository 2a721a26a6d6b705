/*
 * Checks how the edition number is taken from the first line of the version file, and how the
 * archive and database names are built from it.
 */
#include "ayudas/ImprimeQString.h"
#include "catalogue/logica/EdicionCatalogo.h"

#include <gtest/gtest.h>

TEST(EdicionCatalogo, laEdicionSonLosCuatroPrimerosCaracteresYDebenSerDigitos)
{
    // Anything after the fourth character is ignored, so "99999" gives 9999, while fewer than four
    // is refused. Byte \xb2 is a superscript two, which is not accepted as a digit. The last case
    // gives its length because it contains a zero byte.
    const struct
    {
        QByteArray linea;
        const char* edicion; // nullptr: refused with error 13
    } casos[] = {
        {"0012", "0012"},
        {"0013 edición de diciembre", "0013"},
        {"99999", "9999"},
        {"12", nullptr},
        {"", nullptr},
        {" 012", nullptr},
        {"00a1", nullptr},
        {"-012", nullptr},
        {"1\xb2" "34", nullptr},
        {"../x", nullptr},
        {QByteArray("00\0" "1", 4), nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea.toStdString());
        const Resultado<QString> r = EdicionCatalogo::deLinea(caso.linea);
        if (caso.edicion) {
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(*r, QString::fromLatin1(caso.edicion));
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().numero, NumeroError::TIPOS_NO_COINCIDEN);
        }
    }
    EXPECT_EQ(EdicionCatalogo::nombreArchivo(QStringLiteral("0013")), QStringLiteral("ACTE0013.mdb.mz"));
    EXPECT_EQ(EdicionCatalogo::nombreBase(QStringLiteral("0013")), QStringLiteral("ACTE0013.mdb"));
}
