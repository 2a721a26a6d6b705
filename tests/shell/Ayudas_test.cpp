/*
 * Tests the small helpers that the rest of the program leans on: the password scrambling pair, the
 * day of the year and the deletion of files. The scrambling adds the character's position, counted
 * from 1, and an addend to each Windows code, and decoding subtracts both; a code that leaves 0 to
 * 255 is an error and does not wrap. The deletion tests work on real files in temporary folders,
 * links included.
 */
#include "ayudas/BdPrueba.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/Permisos.h"
#include "shell/logica/Ayudas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

TEST(Cifrado, idaYVueltaYVectoresConocidos)
{
    struct Caso
    {
        QString claro;
        QString cifrado;
        const char* nota;
    };
    // With the built-in addend 10: code + position + 10.
    const Caso casos[] = {
        {QString(), QString(), "vacio"},
        {QStringLiteral("demo"), QStringLiteral("oqz}"), "clave FTP de demostracion"},
        {QStringLiteral("aa"), QStringLiteral("lm"), "la misma letra en dos posiciones cambia"},
        {QStringLiteral("Pago1"), QStringLiteral("[mt}@"), "conserva mayusculas"},
        {QString::fromUtf8("ñ"), QString::fromUtf8("ü"), "codigo de la pagina de Windows"},
    };
    // For "demo", "d" is 100 + 1 + 10 = 111, "o", and "e" is 101 + 2 + 10 = 113, "q". Each case is
    // also decoded again, and the length must not change.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const auto cifrado = Codifica_Cadena(c.claro);
        ASSERT_TRUE(cifrado);
        EXPECT_EQ(*cifrado, c.cifrado);
        EXPECT_EQ(cifrado->size(), c.claro.size());
        const auto claro = Decodifica_Cadena(*cifrado);
        ASSERT_TRUE(claro);
        EXPECT_EQ(*claro, c.claro);
    }
    // With addend 0 only the position is added: 97 + 1 = 98, "b".
    EXPECT_EQ(*Codifica_Cadena(QStringLiteral("a"), 0), QStringLiteral("b"));
}

TEST(Cifrado, limitesYFallos)
{
    // Codes low enough that position 254 still fits in a byte.
    const QString largo254(254, QChar(1));
    // At the last position 1 + 254 + 0 = 255, the highest code allowed.
    const auto ok = Codifica_Cadena(largo254, 0);
    ASSERT_TRUE(ok) << ok.error().descripcion.toStdString();
    EXPECT_EQ(*Decodifica_Cadena(*ok, 0), largo254);

    // The length is refused before any code is: a space, 32, would pass 255 at position 224 and
    // give error 5, but 255 characters give 6.
    const auto largo = Codifica_Cadena(QString(255, QLatin1Char(' ')), 0);
    ASSERT_FALSE(largo);
    EXPECT_EQ(largo.error().numero, 6);
    EXPECT_FALSE(Decodifica_Cadena(QString(255, QLatin1Char('z'))).ok());

    // 'ÿ' (255) pushed past 255, and a code pulled below 0.
    const auto arriba = Codifica_Cadena(QString::fromUtf8("ÿ"));
    // 255 + 1 + 10 = 266.
    ASSERT_FALSE(arriba);
    EXPECT_EQ(arriba.error().numero, 5);
    // 5 - 1 - 10 = -6.
    const auto abajo = Decodifica_Cadena(QStringLiteral("\x05"));
    ASSERT_FALSE(abajo);
    EXPECT_EQ(abajo.error().numero, 5);
    // A character the Windows code page lacks.
    EXPECT_EQ(Codifica_Cadena(QString::fromUtf8("漢")).error().numero, 5);
}

TEST(Cifrado, ningunSumandoDesbordaLaCuenta)
{
    // Start-up refuses an addend outside 0 to 255, but the pair itself must hold for any whole number:
    // one that moves every code out of 0-255 gives error 5, never a wrapped result.
    const QString texto(254, QLatin1Char('z'));
    // Near INT_MAX or INT_MIN, adding or subtracting code and position would overflow an int. 256
    // is the plain case: "a" gives 97 + 1 + 256 = 354, and decoding 0xFF gives 255 - 1 - 256 = -2.
    for (const int sumando : {INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1, 256}) {
        SCOPED_TRACE(sumando);
        for (const QString& t : {texto, QStringLiteral("a"), QString(QChar(0xFF))}) {
            const auto cifrado = Codifica_Cadena(t, sumando);
            ASSERT_FALSE(cifrado);
            EXPECT_EQ(cifrado.error().numero, 5);
            const auto descifrado = Decodifica_Cadena(t, sumando);
            ASSERT_FALSE(descifrado);
            EXPECT_EQ(descifrado.error().numero, 5);
        }
    }
    // A negative addend within reach still round-trips.
    EXPECT_EQ(*Decodifica_Cadena(*Codifica_Cadena(QStringLiteral("demo"), -90), -90), QStringLiteral("demo"));
    // The addend is 157, and 97 + 1 + 157 = 255, so the top code itself is still accepted.
    EXPECT_EQ(*Codifica_Cadena(QStringLiteral("a"), 255 - 'a' - 1), QString(QChar(0xFF)));
}

TEST(DiaJuliano, diaDelAnio)
{
    struct Caso
    {
        QDate fecha;
        int dia;
    };
    // The leap day moves the count from March on: 31 + 29 = 60 for 29 February, 61 for the next
    // day, and 366 instead of 365 at the year's end.
    const Caso casos[] = {
        {QDate(2025, 1, 1), 1},
        {QDate(2024, 2, 29), 60},
        {QDate(2024, 3, 1), 61},
        {QDate(2023, 12, 31), 365},
        {QDate(2024, 12, 31), 366},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecha.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Dia_Juliano(c.fecha), c.dia);
    }
}

TEST(BorraArchivo, borraSoloArchivosQueExisten)
{
    QTemporaryDir dir;
    // A false result means no failure, not that nothing was deleted. A missing file and a folder
    // are both passed over without error.
    EXPECT_FALSE(Borra_Archivo(dir.filePath(QStringLiteral("no_existe.txt"))));
    EXPECT_FALSE(Borra_Archivo(dir.path()));
    EXPECT_TRUE(QFile::exists(dir.path()));

    const QString ruta = dir.filePath(QStringLiteral("solo_lectura.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QFile::setPermissions(ruta, QFile::ReadOwner);
    // The read-only mark does not keep a plain file: it is deleted, again with a false result.
    EXPECT_FALSE(Borra_Archivo(ruta));
    EXPECT_FALSE(QFile::exists(ruta));
}

TEST(BorraArchivo, unEnlaceSeBorraSinTocarLoQueSenala)
{
    // A link planted in a shared answer folder, pointing at a file of the user's that is read-only.
    QTemporaryDir dir;
    const QString protegido = dir.filePath(QStringLiteral("protegido.txt"));
    BdPrueba::escribeArchivo(protegido, "no se toca\r\n");
    // chmod follows links, so lifting the read-only mark through a link would change this file.
    // The mode is therefore checked again at the end, with the content.
    ASSERT_TRUE(ponModo(protegido, 0400));
    const QString carpeta = dir.filePath(QStringLiteral("carpeta"));
    ASSERT_TRUE(QDir().mkdir(carpeta));

    struct Caso
    {
        const char* enlace;
        QString destino;
        const char* nota;
    };
    const Caso casos[] = {
        {"m1234001.err", protegido, "a un archivo de solo lectura"},
        {"m1234002.err", dir.filePath(QStringLiteral("no_existe.txt")), "roto"},
        {"m1234003.err", carpeta, "a una carpeta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const QString enlace = dir.filePath(QString::fromLatin1(c.enlace));
        // Each case has its own link name, because QFile::link does not replace an existing entry.
        ASSERT_TRUE(QFile::link(c.destino, enlace));
        EXPECT_FALSE(Borra_Archivo(enlace));
        // Asks about the link itself; -1 means that it is gone. QFile::exists follows links and
        // would call the broken one missing even while it was still there.
        EXPECT_EQ(modoDe(enlace, true), -1);
    }
    EXPECT_EQ(modoDe(protegido), 0400);
    EXPECT_EQ(BdPrueba::leeArchivo(protegido), QByteArray("no se toca\r\n"));
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
}
