/*
 * Checks the search of the error catalogue, from the texts typed in the boxes to the rows listed.
 * FiltroCatalogo::consulta turns a kind and its boxes into SQL text plus a list of values, or into
 * an error naming the rejected box; FiltroCatalogo::filas then runs that query on an open
 * database. valorCaja converts a single box and is also tested alone. The fixture gives each test
 * its own database file, so a test may drop or replace tables.
 */
#include "EntornoCatalogo.h"
#include "catalogue/logica/FiltroCatalogo.h"

#include <gtest/gtest.h>

using FiltroCatalogo::Cajas;
using TiposCatalogo::Forma;

namespace
{
class FiltroCatalogoTest : public ::testing::Test
{
protected:
    // abre gives back a failure or nothing, so false here means the file was opened.
    void SetUp() override { ASSERT_FALSE(bd.abre(catalogo.ruta())); }

    // Each listed row as "id|key 1|key 2|key 3|key 4|description".
    QStringList busca(int tipo, const Cajas& cajas)
    {
        const auto consulta = FiltroCatalogo::consulta(tipo, cajas);
        EXPECT_TRUE(consulta.ok()) << (consulta ? "" : consulta.error().descripcion.toStdString());
        // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a
        // value, so a refused query leaves here with no rows before *consulta is read.
        if (!consulta)
            return {};
        const auto filas = FiltroCatalogo::filas(bd, tipo, *consulta);
        EXPECT_TRUE(filas.ok()) << (filas ? "" : filas.error().descripcion.toStdString());
        return filas ? EntornoCatalogo::textos(*filas) : QStringList();
    }

    // Declared before bd and so destroyed after it: the temporary folder outlives the connection
    // object.
    EntornoCatalogo catalogo;
    BaseDatos bd{QStringLiteral("prueba_filtro_catalogo")};
};

// A search and the rows it must list, order included. Boxes go by position, the description first,
// and those left off the end count as empty.
struct Busqueda
{
    int tipo;
    Cajas cajas;
    QStringList filas;
    const char* nota;
};
} // namespace

TEST_F(FiltroCatalogoTest, condicionesYOrdenDeCadaTipo)
{
    const Busqueda CASOS[] = {
        {0, {}, {"13|1|7|0|0|ESTRUCTURA", "14|2|2|2|2|CAMPO 2 A", "16|3|1|501|1|PAGADO AL 100%",
                 "12|3|12|501|2|FECHA INVÁLIDA", "11|3|12|501|3|ACCIÓN REPETIDA", "10|3|12|502|1|ACCIÓN NO PERMITIDA",
                 "15|4|2|600|1|CAMPO2XA"},
         "every box empty: the whole table in the kind's order, descriptions in capitals"},
        {0, {"", "3", "12"}, {"12|3|12|501|2|FECHA INVÁLIDA", "11|3|12|501|3|ACCIÓN REPETIDA",
                              "10|3|12|502|1|ACCIÓN NO PERMITIDA"},
         "type and number, ordered by record and field"},
        {0, {"acción"}, {"11|3|12|501|3|ACCIÓN REPETIDA", "10|3|12|502|1|ACCIÓN NO PERMITIDA"},
         "the description without regard to case, accented letters too"},
        {0, {"PO_2"}, {"14|2|2|2|2|CAMPO 2 A"}, "an underscore is any one character"},
        {0, {"CAMPO%A"}, {"14|2|2|2|2|CAMPO 2 A", "15|4|2|600|1|CAMPO2XA"}, "a percent sign is any run"},
        {0, {"'; drop table erroresm --"}, {}, "a quote is only text"},
        {0, {"", "", "", "2.0"}, {"14|2|2|2|2|CAMPO 2 A"}, "a number box: 2.0 finds 2"},
        {0, {"", "", "", "2.5"}, {}, "a number box: a fraction finds nothing"},
        {0, {"", "2.5"}, {"14|2|2|2|2|CAMPO 2 A"}, "a whole-number box: 2.5 searches 2"},
        {0, {"", "3.5"}, {"15|4|2|600|1|CAMPO2XA"}, "a whole-number box: 3.5 searches 4"},
        {1, {}, {"2|2||||DOS", "4|4||||CUATRO", "7|7||||FIRMA VENCIDA", "8|8||||LÍNEA YA PAGADA"},
         "the number as item text and first key"},
        {1, {"", " 7 "}, {"7|7||||FIRMA VENCIDA"}, "blanks around a whole number"},
        {1, {"", "7", "999", "999", "999"}, {"7|7||||FIRMA VENCIDA"}, "boxes the kind hides are not read"},
        {1, {"", "-32768.5"}, {}, "the lowest whole number after rounding"},
        {2, {"", "1"}, {"2|1|3|||ÑANDÚ", "1|1|15|||SIN CERTIFICADO"}, "ordered by code within the type"},
        {3, {}, {"1|1||||MUELLE", "3|3||||BUQUE NO REGISTRADO"}, "the wharfage errors by number"},
        {4, {"", "2"}, {"|2|3|||SINTÁCTICO", "|2|7|||CURP NO VÁLIDA"}, "no item text"},
        {5, {"", "a"}, {"|a|4|2|3|REGISTRO ANTERIOR", "|A|5|1|10|DIEZ", "|A|5|1|9|NUEVE"},
         "a text key in either case; consecutivo ordered as text"},
        {5, {"", "A "}, {}, "a text key as typed, blanks included"},
        {5, {"", "", "", "", "10"}, {"|A|5|1|10|DIEZ"}, "consecutivo as text"},
    };
    for (const Busqueda& c : CASOS) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(busca(c.tipo, c.cajas), c.filas);
    }
    // One of the searches above typed a "drop table erroresm" after a quote. The seven rows still
    // being there shows that it was not run as SQL.
    EXPECT_EQ(catalogo.columna(QStringLiteral("select count(*) from erroresm")), QStringList{QStringLiteral("7")});
}

TEST_F(FiltroCatalogoTest, losValoresEscritosVanComoParametros)
{
    const auto consulta = FiltroCatalogo::consulta(0, {QStringLiteral("o'a"), QStringLiteral(" 3 "), QStringLiteral("12")});
    ASSERT_TRUE(consulta.ok());
    // The description is wrapped in percent signs so that it matches anywhere in the text, while "
    // 3 " and "12" arrive as integers. The values keep the order of the boxes.
    EXPECT_EQ(consulta->valores, (QVariantList{QStringLiteral("%o'a%"), 3, 12}));
    EXPECT_FALSE(consulta->sql.contains(QStringLiteral("o'a")));
    // This looks for the digit anywhere in the SQL, so a table or column name with a 3 in it would
    // fail here too.
    EXPECT_FALSE(consulta->sql.contains(QLatin1Char('3')));
}

TEST(FiltroCatalogo, conversionesDeLasCajas)
{
    const QString NO_NUMERO = QStringLiteral("El valor de \"Caja\" no es un número.");
    const QString FUERA = QStringLiteral("El valor de \"Caja\" debe ser un número entero entre -32768 y 32767.");
    struct Caso
    {
        Forma forma;
        const char* texto;
        QVariant valor;
        QString mensaje;
    };
    // Entero rounds a half to the even neighbour before the range is checked: 2.5 gives 2 and 3.5
    // gives 4, -32768.5 becomes -32768 and is accepted, 32767.5 becomes 32768 and is refused.
    // Numero keeps the fraction and is not held to that range, so 40000 passes.
    const Caso CASOS[] = {
        {Forma::Entero, " 7 ", 7, {}},
        {Forma::Entero, "2.5", 2, {}},
        {Forma::Entero, "3.5", 4, {}},
        {Forma::Entero, "-2.5", -2, {}},
        {Forma::Entero, "2.51", 3, {}},
        {Forma::Entero, "-32768.5", -32768, {}},
        {Forma::Entero, "32767", 32767, {}},
        {Forma::Entero, "32767.5", {}, FUERA},
        {Forma::Entero, "40000", {}, FUERA},
        {Forma::Entero, "-40000", {}, FUERA},
        {Forma::Entero, "abc", {}, NO_NUMERO},
        {Forma::Entero, " ", {}, NO_NUMERO},
        {Forma::Entero, "1,5", {}, NO_NUMERO},
        {Forma::Numero, "2.0", qlonglong(2), {}},
        {Forma::Numero, " +.5 ", 0.5, {}},
        {Forma::Numero, "40000", qlonglong(40000), {}},
        {Forma::Numero, "7a", {}, NO_NUMERO},
        {Forma::Numero, "1e3", {}, NO_NUMERO},
        {Forma::Texto, " a ", QStringLiteral(" a "), {}},
    };
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.texto);
        const auto valor = FiltroCatalogo::valorCaja(c.forma, QString::fromUtf8(c.texto), QStringLiteral("Caja"));
        // An empty message marks a row whose conversion must succeed.
        if (c.mensaje.isEmpty()) {
            ASSERT_TRUE(valor.ok()) << valor.error().descripcion.toStdString();
            EXPECT_EQ(*valor, c.valor);
            // QVariant compares numbers by value across types, so an int 2 equals a qlonglong 2.
            // The type is checked apart to tell the two forms from each other.
            EXPECT_EQ(valor->typeId(), c.valor.typeId());
        } else {
            ASSERT_FALSE(valor.ok());
            EXPECT_EQ(valor.error().descripcion, c.mensaje);
        }
    }
}

TEST_F(FiltroCatalogoTest, unaCajaRechazadaSeNombraPorSuTitulo)
{
    const auto tipo = FiltroCatalogo::consulta(0, {QString(), QStringLiteral("abc")});
    ASSERT_FALSE(tipo.ok());
    EXPECT_EQ(tipo.error().descripcion, QStringLiteral("El valor de \"Tipo\" no es un número."));
    // In kind 5 the first key is text, so "A" is accepted and the error comes from the box after
    // it.
    const auto consec = FiltroCatalogo::consulta(5, {QString(), QStringLiteral("A"), QStringLiteral("x")});
    ASSERT_FALSE(consec.ok());
    EXPECT_EQ(consec.error().descripcion, QStringLiteral("El valor de \"Registro\" no es un número."));
    const auto numero = FiltroCatalogo::consulta(1, {QString(), QStringLiteral("40000")});
    ASSERT_FALSE(numero.ok());
    EXPECT_EQ(numero.error().descripcion,
              QStringLiteral("El valor de \"Número\" debe ser un número entero entre -32768 y 32767."));
}

TEST_F(FiltroCatalogoTest, mayusculasDeCualquierLetraCeldaVaciaSiNoHayDescripcionYFalloSiFaltaLaTabla)
{
    // An edition may bring a table whose description is not required.
    catalogo.sql(QStringLiteral("drop table erroresa; create table erroresa (num_error integer, descripcion text, "
                                "solucion text); insert into erroresa values (5, null, null), (4, 'ñu ÿ µ', null), "
                                "(6, 'straße', null);"));
    // The rows went in as 5, 4, 6 and come back by number. Capitals can change the length of a
    // text: "straße" has six letters and "STRASSE" seven, so a conversion letter by letter in
    // place would not pass.
    EXPECT_EQ(busca(3, {}), (QStringList{"4|4||||ÑU Ÿ Μ", "5|5||||", "6|6||||STRASSE"}));

    catalogo.sql(QStringLiteral("drop table erroresc"));
    const auto consulta = FiltroCatalogo::consulta(4, {});
    // Building the query succeeds with the table gone, since consulta is not given the database.
    // The failure appears when filas runs it.
    ASSERT_TRUE(consulta.ok());
    const auto filas = FiltroCatalogo::filas(bd, 4, *consulta);
    ASSERT_FALSE(filas.ok());
    // Only the start is compared, up to the place where the error number goes.
    EXPECT_TRUE(FiltroCatalogo::mensajeFallo(filas.error())
                    .startsWith(QStringLiteral("No se pudo consultar el catálogo de errores.\n\nError No. ")));
}
