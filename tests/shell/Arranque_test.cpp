/*
 * Tests the start-up sequence without a window, from reading the ini file and opening the database
 * to filling the shared state, applying due changes and creating missing indexes. The fixture
 * builds a new shared state over the environment's folders, gives it fake configuration fields and
 * runs Arranque::ejecuta with a fixed day. SQL run before the start prepares each case; afterwards
 * the state, the fields and the database are checked. The run returns a Fallo that is true on
 * failure, so ASSERT_FALSE(arranca()) means that the start succeeded.
 */
#include "EntornoArranque.h"
#include "ayudas/Permisos.h"
#include "shell/logica/Arranque.h"
#include "shell/logica/DatosConfiguracion.h"

#include <QDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace
{
// The configuration fields without the window: filled from the row as the window fills them.
class CamposFalsos final : public CamposConfiguracion
{
public:
    explicit CamposFalsos(const EstadoCompartido& estado) : m_estado(estado) {}
    void Imprime_Datos() override
    {
        // Tests use this count to tell a plain start, with one load, from one that applied changes
        // and loaded the row again.
        ++cargas;
        const auto vista = DatosConfiguracion::desdeFila(m_estado.rsParametros, m_estado.sumando());
        // Field 2 is written only when the view says so; otherwise it keeps its earlier text,
        // which is empty after the first load. One of the server cases below depends on that.
        for (int i = 0; i < NUMERO_CAMPOS; ++i) {
            if (i != 2 || vista.ponCampo2)
                m_campos[i] = vista.campos[i];
        }
    }
    // at() throws for an index outside the array, so a wrong field number stops the test instead
    // of reading other memory.
    QString campo(int i) const override { return m_campos.at(i); }
    void ponCampo(int i, const QString& t) override { m_campos.at(i) = t; }
    int cargas = 0;

private:
    // A reference, so each load sees the row as it is at that moment. The state must outlive this
    // object.
    const EstadoCompartido& m_estado;
    std::array<QString, NUMERO_CAMPOS> m_campos;
};

// A fixed day keeps the due dates in the SQL and the expected day number independent of the clock.
const QDate HOY(2026, 12, 19);

class ArranqueTest : public testing::Test
{
protected:
    // Can be called several times in one test: each call builds a new state over the same
    // database. The fields are rebuilt straight after, because the old ones refer to the state
    // just replaced.
    Fallo arranca()
    {
        m_estado = std::make_unique<EstadoCompartido>(Ajustes(m_entorno.ajustes(), false),
                                                      MapaRutas(m_entorno.raizC(), m_entorno.programa()));
        m_campos = std::make_unique<CamposFalsos>(*m_estado);
        Arranque::Pasos pasos;
        pasos.limpiaBoletin = [this] { ++m_limpiezas; };
        return Arranque::ejecuta(*m_estado, *m_campos, HOY, pasos);
    }

    // Members are destroyed in reverse order, so the fields go before the state they refer to, and
    // the environment goes last.
    EntornoArranque m_entorno;
    std::unique_ptr<EstadoCompartido> m_estado;
    std::unique_ptr<CamposFalsos> m_campos;
    int m_limpiezas = 0;
};
} // namespace

TEST(ZuvuzoIni, carpetaDesdeElNovenoCaracter)
{
    struct Caso
    {
        QByteArray contenido;
        bool ok;
        QString carpeta;
        const char* nota;
    };
    // The folder is whatever follows the first eight characters of the first line, and "BDDATOS="
    // is exactly eight long. Those eight are not compared with anything: "12345678" is accepted
    // and gives an empty folder. The line ending does not count, so "1234567" with CR and LF is
    // still too short.
    const Caso casos[] = {
        {"BDDATOS=/srv/zuvuzo\r\notra linea\r\n", true, QStringLiteral("/srv/zuvuzo"), "normal"},
        {"12345678", true, QString(), "exactamente ocho caracteres: carpeta vacia"},
        {"1234567\r\n", false, {}, "menos de ocho caracteres"},
        {"BDDATOS=/srv/zuvuzo\n", true, QStringLiteral("/srv/zuvuzo"), "terminada en LF"},
        {"BDDATOS=/srv/zuvuzo  \r\n", true, QStringLiteral("/srv/zuvuzo"), "blancos al final"},
        {"BDDATOS=C:\\Datos\xe1\r\n", true, QString::fromUtf8("C:\\Datosá"), "pagina de codigos de Windows"},
        {"", false, {}, "archivo vacio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const auto r = Arranque::carpetaDeIni(c.contenido);
        ASSERT_EQ(r.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(*r, c.carpeta);
        }
    }
    // An empty directory separates a missing file, number 53, from a file whose contents are too
    // short.
    QTemporaryDir vacio;
    const auto falta = Arranque::leeZuvuzoIni(vacio.path());
    ASSERT_FALSE(falta);
    EXPECT_EQ(falta.error().numero, 53);
}

TEST(Arranque, patenteDeCampoYTextos)
{
    // Text that is no number, the empty text included, gives 13, while a number out of range gives
    // 6. 40000 is out of range because a signed 16-bit value ends at 32767.
    EXPECT_EQ(*Arranque::patenteDeCampo(QStringLiteral("7")), 7);
    EXPECT_EQ(Arranque::patenteDeCampo(QStringLiteral("abc")).error().numero, 13);
    EXPECT_EQ(Arranque::patenteDeCampo(QString()).error().numero, 13);
    EXPECT_EQ(Arranque::patenteDeCampo(QStringLiteral("40000")).error().numero, 6);
    // The licence number is padded to four digits and the day to three, so 7 becomes 0007 and 1
    // becomes 001.
    EXPECT_EQ(Arranque::tituloVentana(7, QStringLiteral("JUAN PÉREZ")),
              QStringLiteral("VELTRANO - VERSIÓN 2.8.1  |  PATENTE 0007 - JUAN PÉREZ"));
    EXPECT_EQ(Arranque::textoDiaJuliano(1), QStringLiteral("Día Juliano:  001"));
    EXPECT_EQ(Arranque::textoDiaJuliano(366), QStringLiteral("Día Juliano:  366"));
}

TEST_F(ArranqueTest, llenaElEstadoCompartido)
{
    m_entorno.sql(QStringLiteral("update parametros set Host_Internet = 'qor.example'"));
    ASSERT_FALSE(arranca());
    EXPECT_EQ(m_estado->NumPatente, 1234);
    EXPECT_EQ(m_estado->ClaveFTP, QStringLiteral("demo"));
    EXPECT_EQ(m_estado->PassBanActual, QStringLiteral("Pago1"));
    EXPECT_EQ(m_estado->ExigePassBan, QStringLiteral("N"));
    EXPECT_EQ(m_estado->Servidor, QStringLiteral("qor.example"));
    EXPECT_EQ(m_estado->Dir_valin, QStringLiteral("/valin"));
    EXPECT_EQ(m_estado->Dir_update, QStringLiteral("/update"));
    // The first eleven months of 2026 have 334 days, and 334 + 19 = 353.
    EXPECT_EQ(m_estado->DiaJuliano, 353);
    EXPECT_EQ(m_limpiezas, 1);
    EXPECT_EQ(m_campos->cargas, 1);
    EXPECT_TRUE(QDir(m_entorno.raizC() + QStringLiteral("/VazadeRud")).exists());
}

TEST_F(ArranqueTest, lasCarpetasDeCQueCreaSonPrivadas)
{
    // Stays in force until the end of the test. With a permissive mask, the 0700 expected below
    // has to come from the start-up code and not from strict process defaults.
    const MascaraPermisiva mascara;
    ASSERT_FALSE(arranca());
    EXPECT_EQ(modoDe(m_entorno.raizC()), 0700);
    EXPECT_EQ(modoDe(m_entorno.raizC() + QStringLiteral("/VazadeRud")), 0700);
}

TEST_F(ArranqueTest, laClaveFtpSeBajaAMinusculasYLaDePagoNo)
{
    // "DEMO" and "PAGO" scrambled with the built-in addend.
    m_entorno.sql(QStringLiteral("update parametros set PassFTP = 'OQZ]', PassBan = '[MT]'"));
    ASSERT_FALSE(arranca());
    EXPECT_EQ(m_estado->ClaveFTP, QStringLiteral("demo"));
    EXPECT_EQ(m_estado->PassBanActual, QStringLiteral("PAGO"));
}

TEST_F(ArranqueTest, elServidorSegunElTipoDeAcceso)
{
    struct Caso
    {
        const char* tipo;
        const char* accTel;
        const char* proxy;
        QString esperado;
        const char* nota;
    };
    // Types 0, 1 and 2 each read their own column, whatever acc_tel holds. For an unknown type
    // acc_tel decides: -1 takes field 2, which is empty here even though a proxy is set, and 0
    // takes field 4, which holds the proxy.
    const Caso casos[] = {
        {"0", "-1", "", QStringLiteral("ras"), "modem"},
        {"1", "0", "", QStringLiteral("internet"), "internet"},
        {"2", "0", "", QStringLiteral("radio"), "radio modem"},
        {"7", "-1", "proxy.local", QString(), "tipo desconocido con acc_tel: el campo 2, que nada lleno"},
        {"7", "0", "proxy.local", QStringLiteral("proxy.local"), "tipo desconocido sin acc_tel: el campo 4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // The cases share one database, so each of them sets all the columns involved and inherits
        // nothing from the one before.
        m_entorno.sql(QStringLiteral("update parametros set Host_Ras = 'ras', Host_Internet = 'internet', Host = 'radio',"
                                     " tipo_acceso = %1, acc_tel = %2, ip_proxy = '%3'")
                          .arg(QString::fromLatin1(c.tipo), QString::fromLatin1(c.accTel), QString::fromLatin1(c.proxy)));
        ASSERT_FALSE(arranca());
        EXPECT_EQ(m_estado->Servidor, c.esperado);
    }
}

TEST_F(ArranqueTest, cadaFalloTerminaConSuNumeroYNoCambiaLaBase)
{
    struct Caso
    {
        const char* nota;
        int numero;
        std::function<void(const EntornoArranque&)> prepara;
    };
    // Turns a statement into a preparation step. Keeping just the pointer is enough, because the
    // texts passed in are literals that live as long as the program.
    const auto sql = [](const char* texto) {
        return [texto](const EntornoArranque& e) { e.sql(QString::fromUtf8(texto)); };
    };
    const auto sumando = [](const char* valor) {
        return [valor](const EntornoArranque& e) {
            BdPrueba::escribeArchivo(e.ajustes() + QStringLiteral("/Zuvuzo.conf"),
                                     "[rutas]\nraiz_c=" + e.raizC().toUtf8() + "\n[cifrado]\nsumando=" + valor + "\n");
        };
    };
    // Cases with the same number differ in their cause. For 94 a column that the start needs is
    // null; Host counts there only because tipo_acceso 2 selects it. For 6 a value is out of
    // range: 70000 does not fit in 16 bits, and 300 is above 255. 2147483647 is the largest signed
    // 32-bit integer, so adding anything positive to it would overflow.
    const Caso casos[] = {
        {"sin Zuvuzo.ini", 53, [](const EntornoArranque& e) { QFile::remove(e.programa() + QStringLiteral("/Zuvuzo.ini")); }},
        {"linea corta", 5, [](const EntornoArranque& e) { e.escribeIni("corta\r\n"); }},
        {"sin base de datos", 3024, [](const EntornoArranque& e) { e.escribeIni("BDDATOS=/no/existe\r\n"); }},
        {"sin registro de parametros", 3021, sql("delete from parametros")},
        {"patente de mas de 16 bits", 6, sql("update parametros set Patente = 70000")},
        {"PassBan nulo", 94, sql("update parametros set PassBan = null")},
        {"PassFTP nulo", 94, sql("update parametros set PassFTP = null")},
        {"qor_valin nulo", 94, sql("update parametros set qor_valin = null")},
        {"qor_pagin nulo", 94, sql("update parametros set qor_pagin = null")},
        {"qor_sagin nulo", 94, sql("update parametros set qor_sagin = null")},
        {"qor_update nulo", 94, sql("update parametros set qor_update = null")},
        {"servidor del tipo nulo", 94, sql("update parametros set tipo_acceso = 2, Host = null")},
        {"clave que no se descifra", 5, sql("update parametros set PassFTP = char(1)")},
        {"Password que no se descifra", 5, sql("update parametros set Password = char(1)")},
        {"Password pendiente que no se descifra", 5,
         sql("insert into actualizaciones (campo, valor, fecha) values (13, char(1), '2026-12-19')")},
        // A path under C:\ that climbs to the real database beside it fails as a missing folder.
        {"carpeta de la base con ..", 3024, [](const EntornoArranque& e) { e.escribeIni("BDDATOS=C:\\..\\bd\r\n"); }},
        {"sumando fuera de 0 a 255", 6, sumando("300")},
        {"sumando que desborda", 6, sumando("2147483647")},
        {"sumando que no es numero", 13, sumando("diez")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // Each case gets its own environment instead of the fixture's, because the preparations
        // delete files, rows or settings.
        EntornoArranque entorno;
        // A due change that a failed start-up must not apply.
        entorno.sql(QStringLiteral("insert into actualizaciones (campo, valor, fecha) values (1, 'NUEVA', '2026-12-19')"));
        c.prepara(entorno);
        // Taken after the preparation, so that only what the start itself writes can make a
        // difference.
        const QByteArray antes = entorno.contenidoBd();
        EstadoCompartido estado(Ajustes(entorno.ajustes(), false), MapaRutas(entorno.raizC(), entorno.programa()));
        CamposFalsos campos(estado);
        const Fallo f = Arranque::ejecuta(estado, campos, HOY, {});
        ASSERT_TRUE(f);
        EXPECT_EQ(f->numero, c.numero) << f->descripcion.toStdString();
        EXPECT_FALSE(f->descripcion.isEmpty());
        // The connection is closed before the file is read again, so that the comparison sees its
        // final bytes. Equal bytes also mean that the due change was neither applied nor deleted.
        estado.Conexion.cierra();
        EXPECT_EQ(entorno.contenidoBd(), antes);
    }
}

TEST_F(ArranqueTest, aplicaLosCambiosPendientesVencidos)
{
    // With the day at 2026-12-19, codes 1, 2 and 12 are due and applied. 99 is due but stands for
    // no column, so it is only deleted. 3 is dated tomorrow and 4 has no date, so both stay in the
    // table.
    m_entorno.sql(QStringLiteral(
        "insert into actualizaciones (campo, valor, fecha) values "
        "(1, 'RAZON DE HOY', '2026-12-19'),"
        "(2, '/valin_atrasado', '2026-11-30'),"   // a day without a start-up
        "(12, 'OQZ]', '2026-12-19'),"
        "(99, 'desconocido', '2026-12-01'),"
        "(3, '/valout_futuro', '2026-12-20'),"
        "(4, '/sin_fecha', null)"));
    ASSERT_FALSE(arranca());
    EXPECT_EQ(m_entorno.columna(QStringLiteral("select rasoc || '|' || qor_valin || '|' || PassFTP || '|' || qor_valout "
                                               "from parametros")),
              QStringList{QStringLiteral("RAZON DE HOY|/valin_atrasado|OQZ]|/valout")});
    EXPECT_EQ(m_entorno.columna(QStringLiteral("select campo from actualizaciones order by campo")),
              (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    // In force for the run, and in the configuration copy.
    EXPECT_EQ(m_estado->Dir_valin, QStringLiteral("/valin_atrasado"));
    EXPECT_EQ(m_estado->ClaveFTP, QStringLiteral("demo"));
    // One load at the start and a second after the changes were written, so the fields do not keep
    // the old values.
    EXPECT_EQ(m_campos->cargas, 2);
}

TEST_F(ArranqueTest, deVariosCambiosDeUnaColumnaGanaElDeFechaMasReciente)
{
    // Inserted out of date order; two of one day apply in the order they came.
    m_entorno.sql(QStringLiteral(
        "insert into actualizaciones (campo, valor, fecha) values "
        "(1, 'RAZON DE AYER', '2026-12-18'),"
        "(1, 'RAZON DE HOY', '2026-12-19'),"
        "(1, 'RAZON ATRASADA', '2026-12-01'),"
        "(2, '/valin_primero', '2026-12-19'),"
        "(2, '/valin_segundo', '2026-12-19'),"
        "(2, '/valin_viejo', '2026-11-02')"));
    ASSERT_FALSE(arranca());
    // The date decides, not the order of insertion: for code 1 the change of the 19th wins,
    // although the one of the 1st was inserted after it. For code 2 two changes share the latest
    // day, and the one inserted second wins.
    EXPECT_EQ(m_entorno.columna(QStringLiteral("select rasoc || '|' || qor_valin from parametros")),
              QStringList{QStringLiteral("RAZON DE HOY|/valin_segundo")});
    EXPECT_EQ(m_estado->Dir_valin, QStringLiteral("/valin_segundo"));
    // The changes that lost are deleted as well; otherwise an older value would be applied at the
    // next start.
    EXPECT_EQ(m_entorno.columna(QStringLiteral("select count(*) from actualizaciones")), QStringList{QStringLiteral("0")});
}

TEST_F(ArranqueTest, sinCambiosVencidosNoSeEscribeLaFila)
{
    m_entorno.sql(QStringLiteral("insert into actualizaciones (campo, valor, fecha) values (1, 'MAÑANA', '2026-12-20')"));
    // Comparing the bytes of the file is stricter than comparing the row: it would also show a
    // write that puts the same values back.
    const QByteArray antes = m_entorno.contenidoBd();
    ASSERT_FALSE(arranca());
    m_estado->Conexion.cierra();
    EXPECT_EQ(m_entorno.contenidoBd(), antes);
    EXPECT_EQ(m_campos->cargas, 1);
}

TEST_F(ArranqueTest, soloUnCodigoDesconocidoSeBorraSinEfecto)
{
    m_entorno.sql(QStringLiteral("insert into actualizaciones (campo, valor, fecha) values (200, 'x', '2026-12-19')"));
    ASSERT_FALSE(arranca());
    EXPECT_EQ(m_entorno.columna(QStringLiteral("select count(*) from actualizaciones")), QStringList{QStringLiteral("0")});
    // The company name is still the original one, so the unknown code touched no column that this
    // test reads before it was deleted.
    EXPECT_EQ(m_entorno.columna(QStringLiteral("select rasoc from parametros")),
              QStringList{QStringLiteral("DEMOSTRACIÓN, S.C.")});
}

TEST(ArranqueIndices, unaBaseSinLosIndicesDelCatalogoLosRecibeSinAviso)
{
    // SQLite creates indexes of its own for some constraints, and these have no SQL text. They
    // cannot be dropped, so the condition leaves them out.
    const QString consulta = QStringLiteral("select name from sqlite_master where type = 'index' and sql is not null order by name");
    const QStringList todos = EntornoArranque().columna(consulta);
    ASSERT_EQ(todos.size(), 7);
    // An index cannot exist without its table, so when erroresa is dropped the other six are
    // expected.
    QStringList sinErroresa = todos;
    sinErroresa.removeAll(QStringLiteral("erroresa_clave"));
    QString quitaIndices;
    for (const QString& indice : todos)
        quitaIndices += QStringLiteral("drop index %1;").arg(indice);
    struct Caso
    {
        const char* nota;
        QString sql;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"base hecha antes de los indices", quitaIndices, todos},
        {"base a la que le falta una tabla", quitaIndices + QStringLiteral("drop table erroresa;"), sinErroresa},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EntornoArranque entorno;
        entorno.sql(c.sql);
        ASSERT_TRUE(entorno.columna(consulta).isEmpty());
        // The state and the fields are local, so each call is a complete start of its own. It
        // passes no steps, which shows that a start can succeed without the bulletin clean-up.
        const auto arranca = [&] {
            EstadoCompartido estado(Ajustes(entorno.ajustes(), false), MapaRutas(entorno.raizC(), entorno.programa()));
            CamposFalsos campos(estado);
            return Arranque::ejecuta(estado, campos, HOY, {});
        };
        // Holds for the database without the table too: an index that cannot be created must not
        // stop the start or keep the others from being created.
        ASSERT_FALSE(arranca());
        EXPECT_EQ(entorno.columna(consulta), c.esperados);
        // Once: a second start-up writes nothing.
        const QByteArray despues = entorno.contenidoBd();
        ASSERT_FALSE(arranca());
        EXPECT_EQ(entorno.contenidoBd(), despues);
    }
}
