#include "EntornoActualizacion.h"
#include "catalogue/logica/InstalaEdicion.h"
#include "catalogue/logica/LectorAccessAislado.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Includes tipo_errores, which is not one of the seven tables of an edition, so the snapshot also
// shows that an attempt leaves it alone.
const QStringList CATALOGO = {QStringLiteral("erroresm"), QStringLiteral("tipo_errores"), QStringLiteral("erroresb"),
                              QStringLiteral("erroress"), QStringLiteral("erroresa"),     QStringLiteral("erroresc"),
                              QStringLiteral("erroresd"), QStringLiteral("informacion")};

class InstalaEdicionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BdPrueba::ejecutaSql(m_entorno.rutaBd(), BdPrueba::catalogoMuestra());
        // Loaded before any install, because the tests read vererr from this record as well as
        // from the table. It starts at 1, the value the failure tests expect to find again.
        ASSERT_EQ(estado().rsParametros.carga(estado().Conexion), std::nullopt);
        const auto r = LectorAccessAislado::leeTodo(FixturasCatalogo::ruta(QStringLiteral("ACTE0002.mdb")));
        ASSERT_TRUE(r.ok());
        m_edicion = *r;
    }

    EstadoCompartido& estado() { return *m_entorno.estado; }
    Fallo instala(const ContenidoEdicion& c)
    {
        return InstalaEdicion::instala(estado().Conexion, c, estado().rsParametros, 2);
    }
    // Everything the catalogue and vererr hold, to show that nothing changed.
    QStringList todo()
    {
        // The definitions come first, so a table or index that was dropped, added or rebuilt
        // differently shows up even when the rows agree. Ordering by name keeps two snapshots
        // comparable.
        QStringList t = m_entorno.columna(QStringLiteral("select sql from sqlite_master order by name"));
        for (const QString& tabla : CATALOGO)
            t += filas(tabla);
        t += m_entorno.columna(QStringLiteral("select vererr from parametros"));
        return t;
    }
    QStringList filas(const QString& tabla) { return filasTabla(m_entorno.rutaBd(), tabla); }
    QStringList columna(const QString& sql) { return m_entorno.columna(sql); }

    EntornoTransferencia m_entorno;
    // The sound edition, indexed by table, row and column. Tests that need a broken one change a
    // copy.
    ContenidoEdicion m_edicion;
};
} // namespace

TEST_F(InstalaEdicionTest, lasSieteTablasQuedanConLasFilasDeLaEdicionYVererrConSuNumero)
{
    // Taken before the install, since tipo_errores and the schema have to come out of it
    // unchanged.
    const QStringList tipos = filas(QStringLiteral("tipo_errores"));
    const QStringList definiciones = columna(QStringLiteral("select sql from sqlite_master order by name"));
    ASSERT_EQ(instala(m_edicion), std::nullopt);

    for (const QString& tabla : FixturasCatalogo::tablas())
        EXPECT_EQ(filas(tabla), FixturasCatalogo::filasEdicion(tabla)) << tabla.toStdString();
    // Stored with the types of the schema, so look-ups by number and by text find them.
    EXPECT_EQ(columna(QStringLiteral("select typeof(numero) || typeof(tipo_error) || typeof(descripcion) from erroresm limit 1")),
              QStringList({QStringLiteral("integerintegertext")}));
    EXPECT_EQ(columna(QStringLiteral("select descripcion from erroresd where consecutivo = '1' and tipo_error = 'A'")),
              QStringList({QStringLiteral("Folio de carta cupo duplicado (cualquier campo).")}));

    EXPECT_EQ(filas(QStringLiteral("tipo_errores")), tipos);
    EXPECT_EQ(columna(QStringLiteral("select sql from sqlite_master order by name")), definiciones);
    EXPECT_EQ(columna(QStringLiteral("select vererr from parametros")), QStringList({QStringLiteral("2")}));
    // The record in memory has to follow the table, with no change left pending that a later save
    // would write again.
    EXPECT_EQ(estado().rsParametros.valor(u"vererr").toInt(), 2);
    EXPECT_FALSE(estado().rsParametros.hayCambios());
}

TEST_F(InstalaEdicionTest, unaTablaQueFaltaSeCreaConLaDefinicionDelEsquema)
{
    // A second, newly created database supplies the expected definitions, so the test follows the
    // schema instead of repeating its SQL.
    QTemporaryDir otra;
    const QString nueva = BdPrueba::creaBase(otra.path());
    const QStringList definiciones = BdPrueba::consultaColumna(
        nueva, QStringLiteral("select sql from sqlite_master where name in ('erroresa', 'informacion') order by name"));
    // Without this, two empty lists would compare equal below and the test would prove nothing.
    ASSERT_EQ(definiciones.size(), 2);
    BdPrueba::ejecutaSql(m_entorno.rutaBd(), QStringLiteral("drop table erroresa; drop table informacion;"));

    ASSERT_EQ(instala(m_edicion), std::nullopt);
    EXPECT_EQ(columna(QStringLiteral("select sql from sqlite_master where lower(name) in ('erroresa', 'informacion') "
                                     "order by lower(name)")),
              definiciones);
    EXPECT_EQ(filas(QStringLiteral("erroresa")), FixturasCatalogo::filasEdicion(QStringLiteral("ERRORESA")));
    EXPECT_EQ(filas(QStringLiteral("informacion")), FixturasCatalogo::filasEdicion(QStringLiteral("INFORMACION")));
    // With their look-up indexes, as a new database has them.
    const QString indices = QStringLiteral(
        "select sql from sqlite_master where type = 'index' and lower(tbl_name) in ('erroresa', 'informacion') order by name");
    EXPECT_EQ(columna(indices), BdPrueba::consultaColumna(nueva, indices));
    // Guards the comparison above in the same way: both queries returning no index would also be
    // equal.
    EXPECT_EQ(columna(indices).size(), 2);
}

TEST_F(InstalaEdicionTest, unValorQueLaBaseNoAceptaNoInstalaNada)
{
    const struct
    {
        const char* nota;
        // Position in the edition's table order, from zero: 0 is ERRORESM, 4 ERRORESC, 5 ERRORESD
        // and 6 INFORMACION.
        std::size_t tabla;
        // Counted from zero, while the message counts from one: fila 2 is reported as "registro
        // 3".
        qsizetype fila;
        qsizetype columna;
        QVariant valor;
        const char* registro;
    } casos[] = {
        {"descripcion de 256 caracteres", 5, 2, 4, QString(256, QLatin1Char('x')), "registro 3 de la tabla ERRORESD"},
        {"consecutivo de cuatro caracteres", 5, 0, 3, QStringLiteral("0001"), "registro 1 de la tabla ERRORESD"},
        {"tipo de error que no cabe en un byte", 4, 1, 0, qlonglong(256), "registro 2 de la tabla ERRORESC"},
        {"registro que no cabe en 16 bits", 0, 0, 1, qlonglong(40000), "registro 1 de la tabla ERRORESM"},
        {"texto de la ultima tabla", 6, 2, 1, QString(300, QLatin1Char('y')), "registro 3 de la tabla INFORMACION"},
    };
    const QStringList antes = todo();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        // A fresh copy for each case, so that exactly one value is wrong in each attempt.
        ContenidoEdicion c = m_edicion;
        c.filas[caso.tabla][caso.fila][caso.columna] = caso.valor;
        const Fallo f = instala(c);
        ASSERT_TRUE(f.has_value());
        EXPECT_TRUE(f->descripcion.contains(QString::fromUtf8(caso.registro))) << f->descripcion.toStdString();
        // In the last case the bad value sits in table 6, after six sound tables, so an equal
        // snapshot means that nothing of those remains either.
        EXPECT_EQ(todo(), antes);
        EXPECT_EQ(estado().rsParametros.valor(u"vererr").toInt(), 1);
        EXPECT_FALSE(estado().rsParametros.hayCambios());
    }
}

TEST_F(InstalaEdicionTest, unaLecturaQueFallaAMitadONoEntregaTodasLasTablasNoInstalaNada)
{
    const Error delLector{3343, QStringLiteral("su lector se detuvo")};
    // Hands the tables before the given one whole, then that one's first row, then fails (or ends).
    const auto hasta = [&](std::size_t tabla, bool falla) {
        // Captures by value because the source runs after hasta has returned, when its parameters
        // no longer exist.
        return [=, this](ReceptorEdicion& receptor) -> Fallo {
            for (std::size_t i = 0; i <= tabla; ++i) {
                // A refusal by the receiver ends the delivery at once and is passed on as the
                // source's own result.
                if (Fallo f = receptor.tabla(i))
                    return f;
                for (const QVariantList& fila : m_edicion.filas[i]) {
                    if (Fallo f = receptor.fila(fila))
                        return f;
                    // Stops after one row, so the last table is left half delivered.
                    if (i == tabla)
                        break;
                }
            }
            return falla ? Fallo(delLector) : std::nullopt;
        };
    };
    const QStringList antes = todo();
    const struct
    {
        const char* nota;
        InstalaEdicion::FuenteEdicion fuente;
        // A reader's failure has to come back with its own text. The third source, hasta(5,
        // false), reports success after tables 0 to 5, so only the count of tables, 6 of 7, can
        // reject it.
        QString descripcion;
    } casos[] = {
        {"falla en la primera tabla", hasta(0, true), delLector.descripcion},
        {"falla en la ultima tabla", hasta(6, true), delLector.descripcion},
        {"termina sin INFORMACION", hasta(5, false), QStringLiteral("La edición llegó sin todas sus tablas (6 de 7).")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Fallo f = InstalaEdicion::instala(estado().Conexion, caso.fuente, estado().rsParametros, 2);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->descripcion, caso.descripcion);
        EXPECT_EQ(todo(), antes);
        EXPECT_EQ(estado().rsParametros.valor(u"vererr").toInt(), 1);
    }
}
