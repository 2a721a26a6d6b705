/*
 * Folders and files that the program creates must be closed to other users, while folders that
 * were there before keep their mode. The first test goes through creaCarpeta; the second calls
 * restringeCreacion once and then creates things with plain Qt calls, so the restriction has to
 * reach code that knows nothing of it.
 */
#include "ayudas/ImprimeQString.h"
#include "ayudas/Permisos.h"
#include "platform/archivos/ArchivosPrivados.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ArchivosPrivados, lasCarpetasQueCreaSonDelUsuarioYLasQueHabiaNoCambian)
{
    // Under a strict mask the 0700 results below could come from the mask alone and would prove
    // nothing.
    const MascaraPermisiva mascara;
    QTemporaryDir dir;
    const QString compartida = dir.filePath(QStringLiteral("compartida"));
    ASSERT_TRUE(QDir().mkdir(compartida));
    // The mode given to mkdir is cut by the mask, so 0755 is set explicitly afterwards.
    ASSERT_TRUE(ponModo(compartida, 0755));

    ASSERT_TRUE(ArchivosPrivados::creaCarpeta(compartida + QStringLiteral("/a/b")));
    EXPECT_EQ(modoDe(compartida), 0755);
    EXPECT_EQ(modoDe(compartida + QStringLiteral("/a")), 0700);
    EXPECT_EQ(modoDe(compartida + QStringLiteral("/a/b")), 0700);
    // A folder that exists already counts as success, also with a trailing slash.
    EXPECT_TRUE(ArchivosPrivados::creaCarpeta(compartida + QStringLiteral("/a/b/")));

    // A file where a folder should go cannot become one.
    QFile archivo(dir.filePath(QStringLiteral("archivo")));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    EXPECT_FALSE(ArchivosPrivados::creaCarpeta(archivo.fileName() + QStringLiteral("/dentro")));
    EXPECT_FALSE(ArchivosPrivados::creaCarpeta(QString()));
}

TEST(ArchivosPrivados, trasRestringirTodoLoQueSeCreaEsPrivado)
{
    const MascaraPermisiva mascara;
    QTemporaryDir dir;
    ArchivosPrivados::restringeCreacion();

    // The ways the program writes files: a download or a rewritten file, a copy, a folder.
    QSaveFile descarga(dir.filePath(QStringLiteral("m1234001.err")));
    ASSERT_TRUE(descarga.open(QIODevice::WriteOnly));
    descarga.write("respuesta\r\n");
    ASSERT_TRUE(descarga.commit());
    ASSERT_TRUE(QFile::copy(descarga.fileName(), dir.filePath(QStringLiteral("copia.err"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("x/y"))));

    // These are the modes a mask of 077 leaves: 0666 becomes 0600 for files and 0777 becomes 0700
    // for folders.
    EXPECT_EQ(modoDe(descarga.fileName()), 0600);
    EXPECT_EQ(modoDe(dir.filePath(QStringLiteral("copia.err"))), 0600);
    EXPECT_EQ(modoDe(dir.filePath(QStringLiteral("x"))), 0700);
    EXPECT_EQ(modoDe(dir.filePath(QStringLiteral("x/y"))), 0700);
}
