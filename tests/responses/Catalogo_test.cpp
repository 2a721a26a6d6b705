/*
 * Checks the error catalogue lookups against a small database that is created afresh for each
 * fixture test. A lookup can fail, succeed with no row, or succeed with an entry, and the tests
 * keep these three results apart. The same searches are made through free functions that take the
 * database and through a ConsultasCatalogo object that serves many searches, and both ways must
 * agree. Further tests pin which row wins when keys repeat, and that no statement walks a whole
 * table.
 */
#include "ayudas/BdPrueba.h"
#include "responses/logica/Catalogo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
// Several rows are there to catch a wrong match: two erroresm rows share type 3 and number 1 but
// differ in reg and campo, type 8 has no row in tipo_errores, and one consecutivo is stored as
// '01'.
const char* const CATALOGO = R"(
insert into tipo_errores (num_error, tipo_error) values (3, 'CATALOGO'), (5, 'FORMATO');
insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion, solucion) values
    (1, 999, 9, 3, 1, 'SEÑUELO DE OTRO REGISTRO', null),
    (2, 501, 2, 3, 1, 'PEDIMENTO AJENO', 'Revise la patente'),
    (3, 0, 0, 5, 7, 'PRIMERA DE DOS', null),
    (4, 0, 0, 5, 7, 'SEGUNDA DE DOS', null),
    (5, 0, 0, 8, 1, 'TIPO SIN NOMBRE', null);
insert into erroresb (num_error, descripcion, solucion) values (7, 'FIRMA VENCIDA', null);
insert into erroress (numero, tipo, codigo, descripcion) values (1, 1, 15, 'SIN CERTIFICADO');
insert into erroresa (num_error, descripcion) values (3, 'BUQUE NO REGISTRADO');
insert into erroresc (tipo_error, num_error, descripcion) values (2, 7, 'CURP NO VALIDA');
insert into erroresd (reg, campo, tipo_error, consecutivo, descripcion) values
    (5, 0, 'a', '1', 'CUALQUIER CAMPO'), (5, 4, 'B', '01', 'CON CERO NUNCA SE ENCUENTRA');
)";

class CatalogoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // abre gives a value that tests true on failure, so false here means the database opened.
        // The assertion ends the test at once, since no lookup means anything without it.
        ASSERT_FALSE(bd.abre(BdPrueba::creaBase(dir.path(), {QString::fromUtf8(CATALOGO)})));
    }

    // Reduces a lookup to one comparable text. "(ninguna)" stands for no row; a failed lookup
    // gives that text too, but is recorded as a test failure first, so it can't pass for an empty
    // result.
    static QString descripcion(const BusquedaCatalogo& b)
    {
        EXPECT_TRUE(b.ok());
        return b && *b ? (*b)->descripcion : QStringLiteral("(ninguna)");
    }

    // Declared before bd, so destroyed after it: the connection goes away before its folder is
    // deleted.
    QTemporaryDir dir;
    BaseDatos bd{QStringLiteral("prueba_catalogo_respuestas")};
};
} // namespace

TEST_F(CatalogoTest, validacionConYSinRegistroYCampo)
{
    using Catalogo::RegistroCampo;
    // Without reg and campo both rows of type 3, number 1 match, and the one for 999/9 comes
    // first. Giving {501, 2} on the next line must skip it and reach the second row.
    EXPECT_EQ(descripcion(Catalogo::buscaValidacion(bd, 3, 1, std::nullopt)), QString::fromUtf16(u"SEÑUELO DE OTRO REGISTRO"));
    const auto larga = Catalogo::buscaValidacion(bd, 3, 1, RegistroCampo{501, 2});
    EXPECT_EQ(descripcion(larga), QStringLiteral("PEDIMENTO AJENO"));
    // The name comes from tipo_errores, where num_error 3 matches the row's tipo_error 3.
    EXPECT_EQ((*larga)->Nombre_te, QStringLiteral("CATALOGO"));
    EXPECT_EQ((*larga)->solucion, QStringLiteral("Revise la patente"));
    // Reg matches but campo 3 doesn't; the search must not fall back to the row of campo 2.
    EXPECT_EQ(descripcion(Catalogo::buscaValidacion(bd, 3, 1, RegistroCampo{501, 3})), QStringLiteral("(ninguna)"));
    // The first row in the database's order, and a null solucion as empty text.
    const auto primera = Catalogo::buscaValidacion(bd, 5, 7, std::nullopt);
    EXPECT_EQ(descripcion(primera), QStringLiteral("PRIMERA DE DOS"));
    EXPECT_EQ((*primera)->solucion, QString());
    // An error type that tipo_errores does not name is never found.
    EXPECT_EQ(descripcion(Catalogo::buscaValidacion(bd, 8, 1, std::nullopt)), QStringLiteral("(ninguna)"));
}

TEST_F(CatalogoTest, lasDemasTablas)
{
    EXPECT_EQ(descripcion(Catalogo::buscaPago(bd, 7)), QStringLiteral("FIRMA VENCIDA"));
    EXPECT_EQ(descripcion(Catalogo::buscaSagarpa(bd, 1, 15)), QStringLiteral("SIN CERTIFICADO"));
    // The arguments are tipo, then codigo. The same numbers swapped find nothing, which proves the
    // order matters.
    EXPECT_EQ(descripcion(Catalogo::buscaSagarpa(bd, 15, 1)), QStringLiteral("(ninguna)"));
    EXPECT_EQ(descripcion(Catalogo::buscaMuellajes(bd, 3)), QStringLiteral("BUQUE NO REGISTRADO"));
    const auto encargo = Catalogo::buscaEncargo(bd, 7);
    EXPECT_EQ(descripcion(encargo), QStringLiteral("CURP NO VALIDA"));
    // Here the type is part of the answer, not of the key: the search gave only number 7.
    EXPECT_EQ((*encargo)->tipo_error, 2);
    // campo 0 holds for any field; text keys compare as the database compares text.
    EXPECT_EQ(descripcion(Catalogo::buscaCartasCupo(bd, QStringLiteral("A"), QStringLiteral("1"), 9)),
              QStringLiteral("CUALQUIER CAMPO"));
    // Reg 5's row for type B holds '01', and as text that differs from "1", although the campo
    // matches.
    EXPECT_EQ(descripcion(Catalogo::buscaCartasCupo(bd, QStringLiteral("B"), QStringLiteral("1"), 4)),
              QStringLiteral("(ninguna)"));
}

// If the key were pasted into the statement, its quote would close the literal and the '1'='1'
// half would be true for any row.
TEST_F(CatalogoTest, unaClaveNoCambiaLaConsulta)
{
    // A key that looks like SQL is only a value.
    EXPECT_EQ(descripcion(Catalogo::buscaCartasCupo(bd, QStringLiteral("a' or '1'='1"), QStringLiteral("1"), 0)),
              QStringLiteral("(ninguna)"));
    // A database whose only table is x must yield a failed lookup, not a successful one without a
    // row.
    BaseDatos vacia(QStringLiteral("prueba_catalogo_sin_tablas"));
    QTemporaryDir otro;
    BdPrueba::ejecutaSql(otro.filePath(QStringLiteral("v.db")), QStringLiteral("create table x (a)"));
    ASSERT_FALSE(vacia.abre(otro.filePath(QStringLiteral("v.db"))));
    EXPECT_FALSE(Catalogo::buscaPago(vacia, 7).ok());
}

TEST_F(CatalogoTest, lasConsultasDeUnaRevisionDanLoMismoQueUnaAUna)
{
    using Catalogo::RegistroCampo;
    // Every table, keys found and not, each statement run again with other values, each key asked twice.
    using Busqueda = std::function<BusquedaCatalogo(ConsultasCatalogo&)>;
    using Suelta = std::function<BusquedaCatalogo()>;
    // Each pair holds one search made both ways. Neighbours such as buscaPago(7) and buscaPago(8)
    // reuse a statement with a new value, so a value or row left over from the first would show in
    // the second.
    const std::vector<std::pair<Busqueda, Suelta>> casos = {
        {[](ConsultasCatalogo& c) { return c.buscaValidacion(3, 1, std::nullopt); },
         [&] { return Catalogo::buscaValidacion(bd, 3, 1, std::nullopt); }},
        {[](ConsultasCatalogo& c) { return c.buscaValidacion(3, 1, RegistroCampo{501, 2}); },
         [&] { return Catalogo::buscaValidacion(bd, 3, 1, RegistroCampo{501, 2}); }},
        {[](ConsultasCatalogo& c) { return c.buscaValidacion(5, 7, std::nullopt); },
         [&] { return Catalogo::buscaValidacion(bd, 5, 7, std::nullopt); }},
        {[](ConsultasCatalogo& c) { return c.buscaValidacion(3, 1, RegistroCampo{501, 3}); },
         [&] { return Catalogo::buscaValidacion(bd, 3, 1, RegistroCampo{501, 3}); }},
        {[](ConsultasCatalogo& c) { return c.buscaPago(7); }, [&] { return Catalogo::buscaPago(bd, 7); }},
        {[](ConsultasCatalogo& c) { return c.buscaPago(8); }, [&] { return Catalogo::buscaPago(bd, 8); }},
        {[](ConsultasCatalogo& c) { return c.buscaSagarpa(1, 15); }, [&] { return Catalogo::buscaSagarpa(bd, 1, 15); }},
        {[](ConsultasCatalogo& c) { return c.buscaMuellajes(3); }, [&] { return Catalogo::buscaMuellajes(bd, 3); }},
        {[](ConsultasCatalogo& c) { return c.buscaEncargo(7); }, [&] { return Catalogo::buscaEncargo(bd, 7); }},
        {[](ConsultasCatalogo& c) { return c.buscaCartasCupo(QStringLiteral("A"), QStringLiteral("1"), 9); },
         [&] { return Catalogo::buscaCartasCupo(bd, QStringLiteral("A"), QStringLiteral("1"), 9); }},
        {[](ConsultasCatalogo& c) { return c.buscaCartasCupo(QStringLiteral("B"), QStringLiteral("1"), 4); },
         [&] { return Catalogo::buscaCartasCupo(bd, QStringLiteral("B"), QStringLiteral("1"), 4); }},
    };
    // Joins four fields with bars so that a difference in any of them breaks the comparison, not
    // just one in the description. The encargo entry, for example, ends in "|2".
    const auto clave = [](const BusquedaCatalogo& b) {
        EXPECT_TRUE(b.ok());
        if (!b || !*b)
            return QStringLiteral("(ninguna)");
        const EntradaCatalogo& e = **b;
        return e.descripcion + u'|' + e.solucion + u'|' + e.Nombre_te + u'|' + QString::number(e.tipo_error);
    };
    {
        // Lives only inside this block, because the delete that follows needs its read transaction
        // to have ended.
        ConsultasCatalogo consultas(bd);
        // The second round repeats every key on the same object, so an answer that changes on
        // being asked again is caught.
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            for (std::size_t i = 0; i < casos.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(clave(casos[i].first(consultas)), clave(casos[i].second()));
            }
        }
    }
    // Gone with its read transaction: the catalogue can be written again.
    BdPrueba::ejecutaSql(bd.conexion().databaseName(), QStringLiteral("delete from erroresb"));
    // Key 7 was found in both rounds above; a new object must see that its row is gone.
    EXPECT_EQ(descripcion(ConsultasCatalogo(bd).buscaPago(7)), QStringLiteral("(ninguna)"));
}

TEST_F(CatalogoTest, cadaConsultaBuscaPorUnIndice)
{
    // Walks the enumeration by number, from 0 up to CONSULTAS, so a statement added before that
    // limit is checked as well.
    for (int c = 0; c < ConsultasCatalogo::CONSULTAS; ++c) {
        const QString& sql = ConsultasCatalogo::sentencia(ConsultasCatalogo::Consulta(c));
        SCOPED_TRACE(sql.toStdString());
        // Binds one 0 for each question mark: a statement with two placeholders gets {0, 0}. The
        // values are mere fillers, as only the plan is read.
        const auto plan = bd.consulta(QStringLiteral("explain query plan ") + sql, QVariantList(sql.count(u'?'), 0));
        ASSERT_TRUE(plan.ok()) << plan.error().descripcion.toStdString();
        // With an empty plan the loop below would check nothing and pass.
        ASSERT_GT(plan->count(), 0);
        for (qsizetype i = 0; i < plan->count(); ++i) {
            const QString paso = plan->texto(i, u"detail");
            // SQLite starts a step with SCAN when it goes through a whole table or index, and with
            // SEARCH when it looks up by key.
            EXPECT_FALSE(paso.startsWith(QStringLiteral("SCAN "))) << paso.toStdString();
        }
    }
}

// Keys that repeat, the first row of each key in the table's order (rowid) listed last in the file
// and, in erroresd, after a row that the index on campo would give first.
const char* const REPETIDAS = R"(
insert into tipo_errores (num_error, tipo_error) values (4, 'VALIDACION');
insert into erroresm (rowid, numero, reg, campo, tipo_error, num_error, descripcion) values
    (20, 1, 551, 1, 4, 2, 'SEGUNDA'), (10, 2, 551, 1, 4, 2, 'PRIMERA');
insert into erroresb (rowid, num_error, descripcion) values (20, 4, 'SEGUNDA'), (10, 4, 'PRIMERA');
insert into erroress (rowid, numero, tipo, codigo, descripcion) values (20, 1, 2, 3, 'SEGUNDA'), (10, 2, 2, 3, 'PRIMERA');
insert into erroresa (rowid, num_error, descripcion) values (20, 4, 'SEGUNDA'), (10, 4, 'PRIMERA');
insert into erroresc (rowid, tipo_error, num_error, descripcion) values (20, 1, 4, 'SEGUNDA'), (10, 3, 4, 'PRIMERA');
insert into erroresd (rowid, reg, campo, tipo_error, consecutivo, descripcion) values
    (30, 5, 0, 'C', '2', 'TERCERA, DE CUALQUIER CAMPO'), (20, 5, 6, 'c', '2', 'SEGUNDA'), (10, 5, 6, 'C', '2', 'PRIMERA');
)";

TEST_F(CatalogoTest, conClavesRepetidasLaPrimeraEnElOrdenDeLaTabla)
{
    using Catalogo::RegistroCampo;
    // In erroresm the row with rowid 10 is inserted last and has the higher numero, so neither
    // insertion order nor numero would give 'PRIMERA'. Type 4 also gets its name here, without
    // which buscaValidacion would find neither row.
    BdPrueba::ejecutaSql(bd.conexion().databaseName(), QString::fromUtf8(REPETIDAS));
    const std::vector<std::pair<const char*, std::function<BusquedaCatalogo()>>> casos = {
        {"erroresm", [&] { return Catalogo::buscaValidacion(bd, 4, 2, std::nullopt); }},
        {"erroresm con registro y campo", [&] { return Catalogo::buscaValidacion(bd, 4, 2, RegistroCampo{551, 1}); }},
        {"erroresb", [&] { return Catalogo::buscaPago(bd, 4); }},
        {"erroress", [&] { return Catalogo::buscaSagarpa(bd, 2, 3); }},
        {"erroresa", [&] { return Catalogo::buscaMuellajes(bd, 4); }},
        {"erroresc", [&] { return Catalogo::buscaEncargo(bd, 4); }},
        {"erroresd", [&] { return Catalogo::buscaCartasCupo(bd, QStringLiteral("c"), QStringLiteral("2"), 6); }},
    };
    // For erroresd the key "c", "2", 6 fits three rows: 30 through campo 0, and 20 and 10 through
    // campo 6 with case ignored. Rowid 10 wins.
    for (const auto& [tabla, busca] : casos) {
        SCOPED_TRACE(tabla);
        EXPECT_EQ(descripcion(busca()), QStringLiteral("PRIMERA"));
    }
    // With campo 7 the two rows of campo 6 drop out, leaving the one of campo 0.
    EXPECT_EQ(descripcion(Catalogo::buscaCartasCupo(bd, QStringLiteral("C"), QStringLiteral("2"), 7)),
              QStringLiteral("TERCERA, DE CUALQUIER CAMPO"));
}

TEST(Catalogo, primeraComoEstaYElRestoEnMinusculas)
{
    // Accented letters follow the rule too: the leading É stays, while the Ú inside becomes ú.
    EXPECT_EQ(Catalogo::primeraComoEsta(QString::fromUtf16(u"ÉL NÚMERO NO EXISTE")), QString::fromUtf16(u"Él número no existe"));
    EXPECT_EQ(Catalogo::primeraComoEsta(QString()), QString());
}
