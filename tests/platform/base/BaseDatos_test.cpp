#include "ayudas/BdPrueba.h"
#include "platform/bd/BaseDatos.h"
#include "platform/bd/Valores.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class BaseDatosTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_ruta = BdPrueba::creaBase(m_dir.path(), {BdPrueba::catalogoMuestra()});
        ASSERT_FALSE(m_bd.abre(m_ruta));
    }

    QTemporaryDir m_dir;
    QString m_ruta;
    BaseDatos m_bd{QStringLiteral("prueba_bd")};
};
} // namespace

TEST(BaseDatosSinArchivo, unArchivoQueFaltaEsUnErrorYNoSeCrea)
{
    QTemporaryDir dir;
    BaseDatos bd(QStringLiteral("sin_archivo"));
    const QString ruta = dir.filePath(QStringLiteral("Revovidaz.mdb"));
    const Fallo f = bd.abre(ruta);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->numero, NumeroError::BD_NO_ENCONTRADA);
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_FALSE(bd.abierta());
}

TEST(BaseDatosSinArchivo, unArchivoQueNoEsBaseDeDatosNoAbre)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Revovidaz.mdb"));
    BdPrueba::escribeArchivo(ruta, QByteArray(4096, 'x'));
    BaseDatos bd(QStringLiteral("no_es_bd"));
    const Fallo f = bd.abre(ruta);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->numero, NumeroError::BD_NO_ABRE);
}

TEST_F(BaseDatosTest, losValoresViajanEnlazadosNuncaEnElTexto)
{
    const QString malicioso = QStringLiteral("x'); drop table informacion; --");
    ASSERT_TRUE(m_bd.ejecuta(QStringLiteral("insert into informacion (codigo, texto) values (?, ?)"), {99, malicioso}));
    const auto rs = m_bd.consulta(QStringLiteral("select texto from informacion where codigo = ?"), {99});
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->count(), 1);
    EXPECT_EQ(rs->texto(0, u"TEXTO"), malicioso);
    EXPECT_TRUE(m_bd.consulta(QStringLiteral("select count(*) from informacion")).ok());
}

TEST_F(BaseDatosTest, unaTransaccionFallidaNoDejaNada)
{
    const Fallo f = m_bd.enTransaccion([&]() -> Fallo {
        if (auto r = m_bd.ejecuta(QStringLiteral("delete from informacion")); !r)
            return r.error();
        return Error{1, QStringLiteral("falla a proposito")};
    });
    ASSERT_TRUE(f);
    EXPECT_EQ(BdPrueba::consultaColumna(m_ruta, QStringLiteral("select count(*) from informacion")), QStringList{"2"});
}

TEST_F(BaseDatosTest, lasRestriccionesDelEsquemaSeRespetan)
{
    const auto r = m_bd.ejecuta(QStringLiteral("insert into erroresd (reg, campo, tipo_error, consecutivo, descripcion)"
                                               " values (1, 1, 'ABC', '1', 'x')"));
    EXPECT_FALSE(r.ok());
    const auto sinDescripcion = m_bd.ejecuta(QStringLiteral("insert into erroresb (num_error) values (1)"));
    EXPECT_FALSE(sinDescripcion.ok());
}

TEST_F(BaseDatosTest, compararTextoIgnoraMayusculasTambienAcentuadas)
{
    ASSERT_TRUE(m_bd.ejecuta(QStringLiteral("insert into informacion (codigo, texto) values (1, 'ÁRBOL Ñandú')")));
    const auto como = m_bd.consulta(QStringLiteral("select codigo from informacion where texto like ?"),
                                    {QStringLiteral("%árbol ñ%")});
    ASSERT_TRUE(como);
    EXPECT_EQ(como->count(), 1);
    const auto igual = m_bd.consulta(QStringLiteral("select codigo from informacion where texto = ? collate ZV_SINCASO"),
                                     {QStringLiteral("árbol ñandú")});
    ASSERT_TRUE(igual);
    EXPECT_EQ(igual->count(), 1);
    const auto guionBajo = m_bd.consulta(QStringLiteral("select codigo from informacion where texto like ?"),
                                         {QStringLiteral("_rbol%")});
    EXPECT_EQ(guionBajo->count(), 1);
}

TEST(ValoresBd, fechasYSiNo)
{
    EXPECT_EQ(ValoresBd::fecha(QDate(2024, 3, 1)).toString(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(ValoresBd::aFecha(QStringLiteral("2024-03-01")), QDate(2024, 3, 1));
    EXPECT_TRUE(ValoresBd::fecha(QDate()).isNull());
    EXPECT_EQ(ValoresBd::siNo(true).toInt(), -1);
    EXPECT_EQ(ValoresBd::siNo(false).toInt(), 0);
    EXPECT_TRUE(ValoresBd::esVerdadero(-1));
    EXPECT_TRUE(ValoresBd::esVerdadero(1));
    EXPECT_FALSE(ValoresBd::esVerdadero(0));
    EXPECT_FALSE(ValoresBd::esVerdadero(QVariant()));
}
