/*
 * Tests a row object over a real database file: the row is loaded, read by column name, changed in
 * memory and written back in one update. The expected stored values are queried through the file's
 * path rather than the row, which separates what is saved from what is still pending. A returned
 * Fallo that is empty means success, hence the ASSERT_FALSE around calls that must work.
 */
#include "ayudas/BdPrueba.h"
#include "shell/logica/RegistroParametros.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class RegistroParametrosTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_ruta = BdPrueba::creaBase(m_dir.path(), {BdPrueba::filaParametrosDemo(m_dir.filePath(QStringLiteral("datos")))});
        ASSERT_FALSE(m_bd.abre(m_ruta));
        ASSERT_FALSE(m_fila.carga(m_bd));
    }

    QStringList enArchivo(const QString& columna)
    {
        return BdPrueba::consultaColumna(m_ruta, QStringLiteral("select %1 from parametros").arg(columna));
    }

    // Declared first so it is destroyed last, after m_bd, which has a file open inside it.
    QTemporaryDir m_dir;
    QString m_ruta;
    BaseDatos m_bd{QStringLiteral("prueba_parametros")};
    RegistroParametros m_fila;
};
} // namespace

TEST_F(RegistroParametrosTest, leeColumnasSinDistinguirMayusculas)
{
    EXPECT_EQ(m_fila.valor(u"patente").toInt(), 1234);
    EXPECT_EQ(m_fila.texto(u"QOR_VALIN"), QStringLiteral("/valin"));
    EXPECT_FALSE(m_fila.siNo(u"proxy"));
    EXPECT_FALSE(m_fila.tieneColumna(u"no_existe"));
    EXPECT_TRUE(m_fila.valor(u"no_existe").isNull());
}

TEST_F(RegistroParametrosTest, loAsignadoViajaConLaSiguienteActualizacion)
{
    ASSERT_TRUE(m_fila.asigna(u"rasoc", QStringLiteral("NUEVA, S.C.")));
    EXPECT_FALSE(m_fila.asigna(u"no_existe", 1));
    // asigna changes memory alone; the file keeps its old value until actualiza.
    EXPECT_EQ(enArchivo(QStringLiteral("rasoc")), QStringList{QStringLiteral("DEMOSTRACIÓN, S.C.")});
    ASSERT_TRUE(m_fila.asigna(u"vererr", 1));
    ASSERT_FALSE(m_fila.actualiza(m_bd));
    EXPECT_EQ(enArchivo(QStringLiteral("rasoc")), QStringList{QStringLiteral("NUEVA, S.C.")});
    EXPECT_FALSE(m_fila.hayCambios());
}

TEST_F(RegistroParametrosTest, unaActualizacionRechazadaNoCambiaElArchivo)
{
    m_fila.asigna(u"rasoc", QStringLiteral("OTRA"));
    // Text in a numeric column makes the whole update fail, so the valid rasoc change is not
    // stored either.
    m_fila.asigna(u"numfol_ini", QStringLiteral("no es numero"));
    const Fallo f = m_fila.actualiza(m_bd);
    ASSERT_TRUE(f);
    EXPECT_EQ(enArchivo(QStringLiteral("rasoc")), QStringList{QStringLiteral("DEMOSTRACIÓN, S.C.")});
    // Pending values survive the failure until descarta restores the loaded ones.
    EXPECT_TRUE(m_fila.hayCambios());
    m_fila.descarta();
    EXPECT_EQ(m_fila.texto(u"rasoc"), QStringLiteral("DEMOSTRACIÓN, S.C."));
    EXPECT_EQ(m_fila.valor(u"numfol_ini").toInt(), 1);
}

TEST(RegistroParametrosSinFila, unaTablaVaciaEsElError3021)
{
    QTemporaryDir dir;
    BaseDatos bd(QStringLiteral("sin_fila"));
    ASSERT_FALSE(bd.abre(BdPrueba::creaBase(dir.path())));
    RegistroParametros fila;
    const Fallo f = fila.carga(bd);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->numero, 3021);
    EXPECT_FALSE(fila.cargado());
}
