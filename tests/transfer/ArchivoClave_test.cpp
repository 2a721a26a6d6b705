/*
 * Checks the one-line file that carries the payment password: its name, its remote folder, the
 * bytes that contenido writes and what lee takes from them. It works on bytes in memory, without
 * files or a server.
 */
#include "ayudas/ImprimeQString.h"
#include "transfer/logica/ArchivoClave.h"

#include <gtest/gtest.h>

TEST(ArchivoClave, nombreYCarpeta)
{
    EXPECT_EQ(ArchivoClave::nombre(3125), QStringLiteral("cfps3125.rgs"));
    // Padded with zeros to four digits: 12 gives 0012.
    EXPECT_EQ(ArchivoClave::nombre(12), QStringLiteral("cfps0012.rgs"));
    EXPECT_EQ(ArchivoClave::carpetaRemota(), QStringLiteral("/update"));
}

TEST(ArchivoClave, unaLineaConLaBanderaYLaContrasenaCifrada)
{
    // In the second row é and € take one byte each, 0xE9 and 0x80; UTF-8 would need two and three.
    const struct
    {
        QString exige;
        QString cifrada;
        QByteArray esperado;
        const char* nota;
    } casos[] = {
        {QStringLiteral("N"), QStringLiteral("[mt}@"), "N[mt}@\r\n", "la bandera y la contrasena"},
        {QStringLiteral("S"), QStringLiteral("\u00e9\u20ac"), "S\xe9\x80\r\n", "en la pagina de codigos de Windows"},
        {QStringLiteral("S"), QString(), "S\r\n", "contrasena vacia: la bandera sola"},
        {QString(), QStringLiteral("[mt}@"), "N[mt}@\r\n", "sin bandera leida: N, nunca la contrasena en su lugar"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(ArchivoClave::contenido(c.exige, c.cifrada), c.esperado);
    }
}

TEST(ArchivoClave, seLeeLaPrimeraLinea)
{
    // The first character is the flag, in the case it was read, and the rest up to the line end is
    // the password. A CR alone ends the line.
    const struct
    {
        QByteArray bytes;
        QString exige;
        QString cifrada;
    } casos[] = {
        {"S[mt}@\r\notra\r\n", QStringLiteral("S"), QStringLiteral("[mt}@")},
        {"N\xe9\r", QStringLiteral("N"), QStringLiteral("\u00e9")},
        {"n", QStringLiteral("n"), QString()},
        {"\r\n", QString(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes.toStdString());
        const auto leido = ArchivoClave::lee(c.bytes);
        ASSERT_TRUE(leido.ok());
        EXPECT_EQ(leido->exige, c.exige);
        EXPECT_EQ(leido->claveCifrada, c.cifrada);
    }
    // An empty line is still a line and reads well; no bytes at all is an error.
    const auto vacio = ArchivoClave::lee(QByteArray());
    ASSERT_FALSE(vacio.ok());
    EXPECT_EQ(vacio.error().numero, 62);
}
