#include "transfer/logica/CopiaTrabajo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
QStringList nombresEn(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void envejece(const QString& ruta)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}
} // namespace

TEST(CopiaTrabajo, laQueDejoUnaCorridaMatadaSeBorraEnLaSiguienteYLoAjenoQueda)
{
    QTemporaryDir dir;
    MapaRutas rutas(dir.filePath(QStringLiteral("C")), dir.filePath(QStringLiteral("programa")));
    ASSERT_TRUE(rutas.preparaRaiz());
    const QString carpeta = rutas.carpetaTrabajo();

    // A run killed while it held its work copy.
    const pid_t hijo = ::fork();
    ASSERT_NE(hijo, -1);
    if (hijo == 0) {
        CopiaTrabajo copia(rutas, QStringLiteral("M1234001.351"));
        if (copia.crea())
            ::_exit(1);
        ::kill(::getpid(), SIGKILL);
        ::_exit(2);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado));
    const QStringList restos = nombresEn(carpeta);
    ASSERT_EQ(restos.size(), 1);
    ASSERT_TRUE(restos.front().startsWith(QStringLiteral(".M1234001.351."))) << restos.front().toStdString();
    envejece(carpeta + QLatin1Char('/') + restos.front());
    // A file of the office's own with an old date, and a recent work copy that a running instance may hold.
    const QString propio = QStringLiteral("M1234009.351");
    const QString reciente = QStringLiteral(".M1234002.351.k2j4.zvtmp");
    for (const QString& nombre : {propio, reciente}) {
        QFile f(carpeta + QLatin1Char('/') + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    envejece(carpeta + QLatin1Char('/') + propio);

    CopiaTrabajo nueva(rutas, QStringLiteral("M1234003.351"));
    ASSERT_EQ(nueva.crea(), std::nullopt);
    QStringList esperados{propio, reciente, QFileInfo(nueva.ruta()).fileName()};
    esperados.sort();
    EXPECT_EQ(nombresEn(carpeta), esperados);
}
