/*
 * The script that creates the database runs in a child process, and the tests look at its exit
 * code, the modes of what it made and whether the result opens. An exit code of 0 means that the
 * database was created.
 */
#include "ayudas/ImprimeQString.h"
#include "ayudas/Permisos.h"
#include "platform/bd/BaseDatos.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Runs db/crea_bd.sh as an installer would, from a desktop session's mask.
int creaBd(const QString& destino, const QString& datos)
{
    // A child process inherits the mask at its start, so this object has to exist before
    // proceso.start.
    const MascaraPermisiva mascara;
    QProcess proceso;
    proceso.start(QStringLiteral("bash"), {QStringLiteral(ZV_DIR_ESQUEMA "/crea_bd.sh"), destino, datos});
    // The wait also fails if the process cannot start; -1 then stands apart from a successful exit
    // code of 0.
    if (!proceso.waitForFinished(30000))
        return -1;
    return proceso.exitCode();
}
} // namespace

TEST(CreaBd, laBaseYSusCarpetasSonDelUsuario)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("bd"));
    const QString datos = dir.filePath(QStringLiteral("datos"));
    ASSERT_EQ(creaBd(destino, datos), 0);

    const QString archivo = destino + QStringLiteral("/Revovidaz.mdb");
    EXPECT_EQ(modoDe(archivo), 0600);
    EXPECT_EQ(modoDe(destino), 0700);
    EXPECT_EQ(modoDe(datos), 0700);
    EXPECT_EQ(modoDe(datos + QStringLiteral("/saai")), 0700);
    EXPECT_EQ(modoDe(datos + QStringLiteral("/saai/recepcion")), 0700);
    // A real database, with its parameters row.
    BaseDatos bd(QStringLiteral("prueba_crea_bd"));
    ASSERT_FALSE(bd.abre(archivo));
    const auto fila = bd.consulta(QStringLiteral("select Patente from parametros"));
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->count(), 1);
}

TEST(CreaBd, lasCarpetasQueYaHabiaConservanSusPermisos)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("compartida"));
    ASSERT_TRUE(QDir().mkdir(destino));
    ASSERT_TRUE(ponModo(destino, 0750));
    // The same existing folder serves for the database and the data, so its 0750 must survive both
    // uses while everything created inside it is private.
    ASSERT_EQ(creaBd(destino, destino), 0);
    EXPECT_EQ(modoDe(destino), 0750);
    EXPECT_EQ(modoDe(destino + QStringLiteral("/Revovidaz.mdb")), 0600);
    EXPECT_EQ(modoDe(destino + QStringLiteral("/pago/envio")), 0700);
    // A second run never replaces a database.
    EXPECT_NE(creaBd(destino, destino), 0);
}
