/*
 * Writes go to a passing file beside the destination, and a final rename gives it the real name;
 * these tests check what is on disk before, after and instead of that step. The order is abre,
 * writing through archivo(), then ponEnSuSitio, and an object destroyed before the last step takes
 * its file with it. Each test owns a temporary folder and lists it whole at the end, so a leftover
 * passing file makes it fail. The last test also covers mueveAsegurado, which moves a file that
 * already exists.
 */
#include "ayudas/BdPrueba.h"
#include "platform/archivos/ArchivoAparte.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Passing files begin with a dot, so without QDir::Hidden a leftover one would go unnoticed.
QStringList todo(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

TEST(ArchivoAparte, elNombreRealCambiaSoloCuandoElArchivoEstaCompleto)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("k1234001.351"));
    BdPrueba::escribeArchivo(destino, "anterior");
    {
        // Two at once for one destination: each its own passing file, neither under the real name.
        ArchivoAparte primero(destino);
        // The optional lets the test destroy this object while primero is still alive and
        // unfinished.
        std::optional<ArchivoAparte> segundo(std::in_place, destino);
        ASSERT_TRUE(primero.abre());
        ASSERT_TRUE(segundo->abre());
        EXPECT_NE(primero.archivo().fileName(), segundo->archivo().fileName());
        for (const QFile* f : {&primero.archivo(), &segundo->archivo()}) {
            EXPECT_EQ(QFileInfo(f->fileName()).absolutePath(), dir.path());
            EXPECT_TRUE(QFileInfo(f->fileName()).fileName().startsWith(u'.'));
        }
        // write returns the bytes taken: 16 for this text and 8 for the next, so a short write
        // stops the test here.
        ASSERT_EQ(primero.archivo().write("nuevo y completo"), 16);
        ASSERT_EQ(segundo->archivo().write("a medias"), 8);
        EXPECT_EQ(BdPrueba::leeArchivo(destino), "anterior");
        // The second is dropped half-written: it leaves nothing.
        segundo.reset();
        // The two entries are the destination, still with its old content, and the passing file of
        // primero.
        EXPECT_EQ(todo(dir.path()).size(), 2);
        ASSERT_TRUE(primero.ponEnSuSitio(ArchivoAparte::Disco::Asegurado));
    }
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "nuevo y completo");
    EXPECT_EQ(todo(dir.path()), QStringList{QStringLiteral("k1234001.351")});
}

TEST(ArchivoAparte, permisosDeUnArchivoNuevoODados)
{
    QTemporaryDir dir;
    // A file made by plain QFile shows what the process's mask gives, so the expected permissions
    // need not be written as a constant.
    QFile comun(dir.filePath(QStringLiteral("comun")));
    ASSERT_TRUE(comun.open(QIODevice::WriteOnly));
    comun.close();
    {
        ArchivoAparte nuevo(dir.filePath(QStringLiteral("nuevo")));
        ASSERT_TRUE(nuevo.abre());
        ASSERT_TRUE(nuevo.ponEnSuSitio(ArchivoAparte::Disco::SinEsperar));
    }
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("nuevo"))).permissions(), comun.permissions());
    {
        ArchivoAparte dado(dir.filePath(QStringLiteral("dado")));
        ASSERT_TRUE(dado.abre());
        ASSERT_TRUE(dado.ponEnSuSitio(ArchivoAparte::Disco::SinEsperar, QFileDevice::ReadOwner));
    }
    // Qt also reports what the current user may do, in separate flags; the mask drops those so
    // that the comparison sees just these owner, group and other bits.
    const QFileDevice::Permissions delDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("dado"))).permissions() & delDueno,
              QFileDevice::Permissions(QFileDevice::ReadOwner));
}

TEST(ArchivoAparte, fallasQueNoDejanNada)
{
    QTemporaryDir dir;
    ArchivoAparte sinCarpeta(dir.filePath(QStringLiteral("no_hay/k1234001.351")));
    EXPECT_FALSE(sinCarpeta.abre());
    EXPECT_FALSE(sinCarpeta.error().isEmpty());
    EXPECT_TRUE(todo(dir.path()).isEmpty());

    // A move replaces even a read-only destination; from a missing file it changes nothing.
    const QString origen = dir.filePath(QStringLiteral("trabajo"));
    const QString destino = dir.filePath(QStringLiteral("guardada"));
    BdPrueba::escribeArchivo(origen, "respuesta");
    BdPrueba::escribeArchivo(destino, "vieja");
    // On POSIX systems a rename needs write permission on the folder, not on the file it replaces.
    ASSERT_TRUE(QFile::setPermissions(destino, QFileDevice::ReadOwner));
    EXPECT_FALSE(mueveAsegurado(dir.filePath(QStringLiteral("no_esta")), destino));
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "vieja");
    EXPECT_TRUE(mueveAsegurado(origen, destino));
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "respuesta");
    EXPECT_EQ(todo(dir.path()), QStringList{QStringLiteral("guardada")});
}
