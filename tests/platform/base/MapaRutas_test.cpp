/*
 * Windows paths kept in the program's data are turned into paths under a folder that stands for
 * drive C:, while native paths pass through. carpeta translates a folder, archivo adds a file name
 * and looks for its real spelling on disk, and preparaRaiz creates the root and the working
 * folder. The tests also fix which folders get private modes and that no path under C: climbs out
 * of the root.
 */
#include "ayudas/BdPrueba.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/Permisos.h"
#include "platform/archivos/ListaArchivos.h"
#include "platform/rutas/MapaRutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MapaRutas, traduceLasCarpetasFijasDeWindows)
{
    QTemporaryDir dir;
    // Nothing creates this folder, so the translation must work for paths that do not exist yet.
    const QString raiz = dir.filePath(QStringLiteral("C"));
    const MapaRutas rutas(raiz, dir.filePath(QStringLiteral("programa")));
    struct Caso
    {
        QString entrada;
        QString esperado;
        const char* nota;
    };
    // The drive letter may have either case, both slashes separate, and a final slash is dropped:
    // "C:\\VazadeRud\\" and "C:/VazadeRud" both give the root followed by /VazadeRud.
    const Caso casos[] = {
        {QStringLiteral("C:"), raiz, "raiz de la unidad"},
        {QStringLiteral("c:\\"), raiz, "letra minuscula y diagonal final"},
        {QStringLiteral("C:\\VazadeRud"), raiz + QStringLiteral("/VazadeRud"), "carpeta de trabajo"},
        {QStringLiteral("C:\\VazadeRud\\"), raiz + QStringLiteral("/VazadeRud"), "con diagonal final"},
        {QStringLiteral("C:/VazadeRud"), raiz + QStringLiteral("/VazadeRud"), "separador mezclado"},
        {QStringLiteral("/srv/datos/envio"), QStringLiteral("/srv/datos/envio"), "carpeta nativa sin cambio"},
        {QStringLiteral("/srv/datos/"), QStringLiteral("/srv/datos"), "nativa con diagonal final"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(rutas.carpeta(c.entrada), c.esperado);
    }
    EXPECT_EQ(rutas.carpetaTrabajo(), raiz + QStringLiteral("/VazadeRud"));
}

TEST(MapaRutas, resuelveNombresSinDistinguirMayusculas)
{
    QTemporaryDir dir;
    // The temporary folder itself is the root, so VAZADERUD lies where C:\VazadeRud points.
    const MapaRutas rutas(dir.path(), dir.path());
    QDir().mkpath(dir.filePath(QStringLiteral("VAZADERUD")));
    QFile f(dir.filePath(QStringLiteral("VAZADERUD/M1234001.350")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Both parts are matched against the disk: VazadeRud finds VAZADERUD, and the lower-case m
    // finds the file with the capital M.
    EXPECT_EQ(rutas.archivo(QStringLiteral("C:\\VazadeRud"), QStringLiteral("m1234001.350")),
              dir.filePath(QStringLiteral("VAZADERUD/M1234001.350")));
    // A name with no match keeps its spelling, so a new file gets the name the program gave it.
    EXPECT_EQ(rutas.archivo(QStringLiteral("C:"), QStringLiteral("InfoQOR.txt")), dir.filePath(QStringLiteral("InfoQOR.txt")));
}

TEST(MapaRutas, preparaLaRaizPrivada)
{
    const MascaraPermisiva mascara;
    QTemporaryDir dir;
    // Neither "a" nor "C" exists, so the missing parents have to be created private as well.
    const MapaRutas rutas(dir.filePath(QStringLiteral("a/C")), dir.path());
    ASSERT_TRUE(rutas.preparaRaiz());
    EXPECT_EQ(modoDe(dir.filePath(QStringLiteral("a"))), 0700);
    EXPECT_EQ(modoDe(rutas.raizC()), 0700);
    EXPECT_EQ(modoDe(rutas.carpetaTrabajo()), 0700);
}

TEST(MapaRutas, unaRaizQueYaExisteConservaSusPermisos)
{
    // The setting may name a folder the office shares: the program must not lock the others out.
    QTemporaryDir dir;
    const QString compartida = dir.filePath(QStringLiteral("compartida"));
    ASSERT_TRUE(QDir().mkdir(compartida));
    ASSERT_TRUE(ponModo(compartida, 0775));
    const MapaRutas rutas(compartida, dir.path());
    ASSERT_TRUE(rutas.preparaRaiz());
    // The second call finds the working folder already made and must still succeed without
    // touching any mode.
    ASSERT_TRUE(rutas.preparaRaiz());
    EXPECT_EQ(modoDe(compartida), 0775);
    EXPECT_EQ(modoDe(rutas.carpetaTrabajo()), 0700);
}

TEST(MapaRutas, unaRutaDeCConPuntosDoblesFallaComoUnaCarpetaQueNoExiste)
{
    QTemporaryDir dir;
    const QString raiz = dir.filePath(QStringLiteral("C"));
    const MapaRutas rutas(raiz, dir.path());
    ASSERT_TRUE(rutas.preparaRaiz());
    // Beside the folder of "C:", where no path under "C:" may reach.
    const QString afuera = dir.filePath(QStringLiteral("afuera"));
    // The file has to be there: if it were missing, the failed reads below would prove nothing.
    BdPrueba::escribeArchivo(afuera + QStringLiteral("/secreto.txt"), "no\r\n");

    // Checks one folder name in four ways: it does not exist, it lists nothing, and a file in it
    // opens neither for reading nor for writing. Opening for writing would create the file if the
    // folder were real, so that failure says more than the read.
    const auto noExiste = [&](const QString& nombre) {
        SCOPED_TRACE(nombre.toStdString());
        const QString carpeta = rutas.carpeta(nombre);
        EXPECT_FALSE(QFileInfo::exists(carpeta)) << carpeta.toStdString();
        EXPECT_TRUE(listaArchivos(carpeta, QStringLiteral("*.*")).isEmpty());
        const QString archivo = rutas.archivo(nombre, QStringLiteral("secreto.txt"));
        EXPECT_FALSE(QFile(archivo).open(QIODevice::ReadOnly));
        EXPECT_FALSE(QFile(archivo).open(QIODevice::WriteOnly));
    };
    // Without the refusal, "C:\\VazadeRud\\..\\..\\afuera" would go up from the working folder to
    // the root, then to its parent, and down into afuera. The last name would end at the root
    // itself, yet it is refused too: a ".." part is enough, wherever it leads.
    for (const char* nombre :
         {"C:\\..\\afuera", "c:/../afuera", "C:\\VazadeRud\\..\\..\\afuera", "C:..\\afuera",
          "C:\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..", "C:\\VazadeRud\\.."}) {
        const QString refusada = QString::fromLatin1(nombre);
        noExiste(refusada);
        // Nor can it be made.
        EXPECT_FALSE(QDir().mkpath(rutas.carpeta(refusada)));
    }
    // The same as a folder that is not there.
    noExiste(QStringLiteral("C:\\NoExiste"));

    // Names that only hold dots are ordinary names.
    EXPECT_EQ(rutas.carpeta(QStringLiteral("C:\\..x\\.")), raiz + QStringLiteral("/..x/."));
    // Just a part of exactly two dots is refused; three dots, or two followed by a letter, pass
    // through unchanged.
    EXPECT_EQ(rutas.carpeta(QStringLiteral("C:\\...")), raiz + QStringLiteral("/..."));
}
