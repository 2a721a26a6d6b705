/*
 * File names are matched against Windows wildcards on a file system that follows other rules. The
 * first test goes through a real folder with listaArchivos, where hidden files, folders and
 * sorting count too; the second calls coincideConPatron directly for the cases that depend on
 * characters alone.
 */
#include "ayudas/ImprimeQString.h"
#include "platform/archivos/ListaArchivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Twenty stars, and a name they match only after giving back what the first ones took.
constexpr const char* ESTRELLAS_PATRON = "***a***a***ba*b*b**a**ba**a**b*a";
// Trying each possible split for each star would take explosively long on this pair; going back to
// the latest star is enough to find the match.
constexpr const char* ESTRELLAS_NOMBRE = "aaaaaaaabbbaaaaaababaaabababaaaaaaababbbbaabaaa";

void toca(const QString& ruta)
{
    QFile f(ruta);
    // Opening for writing creates the file, and the destructor closes it empty.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(ListaArchivos, filtraComoWindows)
{
    QTemporaryDir dir;
    for (const char* nombre : {"m1234001.err", "M1234002.ERR", "k1234001.350", ".oculto.err", "a.txt", "b",
                               "dos\nlineas.err", "x.err\n", ESTRELLAS_NOMBRE})
        toca(dir.filePath(QString::fromLatin1(nombre)));
    // This name matches *.err, so it would show up if folders were not left out.
    QDir().mkpath(dir.filePath(QStringLiteral("carpeta.err")));

    struct Caso
    {
        QString patrones;
        QStringList esperado;
        const char* nota;
    };
    // The expected lists also fix the order, which ignores case: by plain character codes
    // "M1234002.ERR" would come before "dos\nlineas.err". Just the exact pattern *.* drops its
    // need for a dot; the last case, stars followed by ?.?*, still requires one and so leaves out
    // "b".
    const Caso casos[] = {
        {QStringLiteral("*.err"),
         {QStringLiteral("dos\nlineas.err"), QStringLiteral("m1234001.err"), QStringLiteral("M1234002.ERR")},
         "sin distinguir mayusculas, ni ocultos ni carpetas; un salto de linea es un caracter mas"},
        {QStringLiteral("k1234???.*;*.txt"),
         {QStringLiteral("a.txt"), QStringLiteral("k1234001.350")},
         "varios patrones, en orden alfabetico"},
        {QStringLiteral("*.*"),
         {QStringLiteral("a.txt"), QString::fromLatin1(ESTRELLAS_NOMBRE), QStringLiteral("b"),
          QStringLiteral("dos\nlineas.err"), QStringLiteral("k1234001.350"), QStringLiteral("m1234001.err"),
          QStringLiteral("M1234002.ERR"), QStringLiteral("x.err\n")},
         "*.* tambien da nombres sin punto"},
        {QStringLiteral("m1234003.err"), {}, "ninguno"},
        {QStringLiteral("x.er?"), {}, "el nombre entero: el salto de linea final no se salta"},
        {QStringLiteral("x.err?"), {QStringLiteral("x.err\n")}, "? toma el salto de linea"},
        {QStringLiteral("m?1234001.err;m12340011.err;m123400.err"), {}, "? es exactamente un caracter"},
        {QString::fromLatin1(ESTRELLAS_PATRON),
         {QString::fromLatin1(ESTRELLAS_NOMBRE)},
         "veinte estrellas que obligan a retroceder"},
        {QString(20, QLatin1Char('*')) + QStringLiteral("?.?*"),
         {QStringLiteral("a.txt"), QStringLiteral("dos\nlineas.err"), QStringLiteral("k1234001.350"),
          QStringLiteral("m1234001.err"), QStringLiteral("M1234002.ERR"), QStringLiteral("x.err\n")},
         "veinte estrellas seguidas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(listaArchivos(dir.path(), c.patrones), c.esperado);
    }
    // A folder that is not there gives an empty list, the same as a folder without matches.
    EXPECT_TRUE(listaArchivos(dir.filePath(QStringLiteral("no_existe")), QStringLiteral("*.*")).isEmpty());
}

TEST(ListaArchivos, coincideConPatronPorCaracteresSinDistinguirMayusculas)
{
    struct Caso
    {
        const char16_t* nombre;
        const char16_t* patron;
        bool coincide;
    };
    const Caso casos[] = {
        {u"AÑO2024.TXT", u"año*.txt", true},
        {u"\U0001D11E.txt", u"?.txt", true}, // a character beyond 16 bits is one character
        {u"\U0001D11E.txt", u"??.txt", false},
        {u"abc", u"", false},
        {u"", u"*", true},
        {u"", u"?", false},
        {u"a*b", u"a\\*b", false}, // no escapes: the backslash is a character
        {u"ab", u"a**b", true},
        {u"sin_punto", u"*.*", true},
    };
    for (const Caso& c : casos) {
        const QString nombre = QString::fromUtf16(c.nombre);
        const QString patron = QString::fromUtf16(c.patron);
        EXPECT_EQ(coincideConPatron(nombre, patron), c.coincide)
            << nombre.toStdString() << " / " << patron.toStdString();
    }
}
