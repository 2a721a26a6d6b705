#include "ayudas/ImprimeQString.h"
#include "platform/archivos/ListaArchivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
void toca(const QString& ruta)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(ListaArchivos, filtraComoWindows)
{
    QTemporaryDir dir;
    for (const char* nombre : {"m1234001.err", "M1234002.ERR", "k1234001.350", ".oculto.err", "a.txt", "b"})
        toca(dir.filePath(QString::fromLatin1(nombre)));
    QDir().mkpath(dir.filePath(QStringLiteral("carpeta.err")));

    struct Caso
    {
        QString patrones;
        QStringList esperado;
        const char* nota;
    };
    const Caso casos[] = {
        {QStringLiteral("*.err"), {QStringLiteral("m1234001.err"), QStringLiteral("M1234002.ERR")},
         "sin distinguir mayusculas, ni ocultos ni carpetas"},
        {QStringLiteral("k1234???.*;*.txt"), {QStringLiteral("a.txt"), QStringLiteral("k1234001.350")},
         "varios patrones, en orden alfabetico"},
        {QStringLiteral("*.*"), {QStringLiteral("a.txt"), QStringLiteral("b"), QStringLiteral("k1234001.350"),
                                 QStringLiteral("m1234001.err"), QStringLiteral("M1234002.ERR")},
         "*.* tambien da nombres sin punto"},
        {QStringLiteral("m1234003.err"), {}, "ninguno"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(listaArchivos(dir.path(), c.patrones), c.esperado);
    }
    EXPECT_TRUE(listaArchivos(dir.filePath(QStringLiteral("no_existe")), QStringLiteral("*.*")).isEmpty());
}
