/*
 * Text is split into lines the way the old Windows files need it, from memory with separaLineas
 * and from disk with LectorTexto, and both follow the same rule. The last test covers the Windows
 * code page in both directions.
 */
#include "ayudas/ImprimeQString.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LectorTexto, separaLineasPorRetornoDeCarro)
{
    struct Caso
    {
        QByteArray entrada;
        QList<QByteArray> esperado;
        const char* nota;
    };
    // A CR ends a line and takes a directly following LF with it. In "x\r\r\n" the first CR ends
    // "x", and the second, with its LF, ends an empty line. A terminator at the very end adds no
    // further line.
    const Caso casos[] = {
        {"a\r\nb\r\n", {"a", "b"}, "CRLF"},
        {"a\rb\r", {"a", "b"}, "CR solo"},
        {"a\nb\r\n", {"a\nb"}, "un LF suelto pertenece a la linea"},
        {"a\r\nb", {"a", "b"}, "sin terminador al final"},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}, "linea vacia en medio"},
        {"", {}, "archivo vacio"},
        {"\r\n", {""}, "una linea vacia"},
        {"x\r\r\n", {"x", ""}, "CR y luego CRLF"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(separaLineas(c.entrada), c.esperado);
    }
}

TEST(LectorTexto, leeUnArchivoLineaPorLinea)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("a.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("uno\r\ndos\ntres\r");
    f.close();
    LectorTexto lector;
    ASSERT_TRUE(lector.abre(ruta));
    EXPECT_EQ(lector.siguienteLinea(), QByteArray("uno"));
    EXPECT_EQ(lector.siguienteLinea(), QByteArray("dos\ntres"));
    EXPECT_TRUE(lector.alFinal());
    // The end is nullopt, which a caller can tell from an empty line.
    EXPECT_EQ(lector.siguienteLinea(), std::nullopt);
    EXPECT_FALSE(lector.abre(dir.filePath(QStringLiteral("no.txt"))));
}

TEST(CodigoWindows, difiereDeLatin1EnElRango80)
{
    // The length is given because the array holds raw bytes. 0x81 has no character in the code
    // page and becomes U+0081, so it survives the way back.
    const QByteArray bytes("\x80\x81\x9f\xe1\xd1 a", 7);
    const QString texto = CodigoWindows::decodifica(bytes);
    EXPECT_EQ(texto, QString::fromUtf8("€\u0081Ÿ\u00e1\u00d1 a"));
    EXPECT_EQ(CodigoWindows::codifica(texto), bytes);
    EXPECT_EQ(CodigoWindows::codifica(QString::fromUtf8("漢")), QByteArray("?"));
    EXPECT_FALSE(CodigoWindows::byteDe(QChar(0x4E00)).has_value());
}
