/*
 * Checks the SQLite layer against real database files: opening, bound values, transactions,
 * prepared statements, locks between connections, text comparison and full disks. A Fallo is empty
 * on success and holds an Error otherwise, while consulta and ejecuta return a result that tests
 * true when it is good. The fixture gives its tests a fresh file with the sample catalogue and an
 * open BaseDatos on it. Outcomes are often read back by path through BdPrueba, or provoked by a
 * second connection or process, so that the state of the file is judged and not only what m_bd
 * reports.
 */
#include "ayudas/BdPrueba.h"
#include "ayudas/DiscoPequeno.h"
#include "platform/archivos/ArchivoAparte.h"
#include "platform/bd/BaseDatos.h"
#include "platform/bd/ComparacionTexto.h"
#include "platform/bd/Valores.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{
class BaseDatosTest : public testing::Test
{
protected:
    // An ASSERT that fails here also keeps the test body from running, so the tests can take m_bd
    // as open; abre returns an empty Fallo on success.
    void SetUp() override
    {
        m_ruta = BdPrueba::creaBase(m_dir.path(), {BdPrueba::catalogoMuestra()});
        ASSERT_FALSE(m_bd.abre(m_ruta));
    }

    // Members are destroyed in reverse order: m_bd goes before m_dir, so the folder outlives the
    // connection to the file inside it.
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
    // SQLite opens a file without reading its header, so garbage is noticed only on a first read;
    // abre must make that read for the failure to appear here and not at a later query.
    BdPrueba::escribeArchivo(ruta, QByteArray(4096, 'x'));
    BaseDatos bd(QStringLiteral("no_es_bd"));
    const Fallo f = bd.abre(ruta);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->numero, NumeroError::BD_NO_ABRE);
}

TEST_F(BaseDatosTest, losValoresViajanEnlazadosNuncaEnElTexto)
{
    // Pasted into the statement, this value would close the literal and drop the table; bound, it
    // comes back character for character and the table can still be counted.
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
    // The error returned by the function is what makes enTransaccion roll back: the delete had
    // already succeeded, yet the two sample rows are there afterwards.
    const Fallo f = m_bd.enTransaccion([&]() -> Fallo {
        if (auto r = m_bd.ejecuta(QStringLiteral("delete from informacion")); !r)
            return r.error();
        return Error{1, QStringLiteral("falla a proposito")};
    });
    ASSERT_TRUE(f);
    EXPECT_EQ(BdPrueba::consultaColumna(m_ruta, QStringLiteral("select count(*) from informacion")), QStringList{"2"});
}

namespace
{
// A write from a second connection of the same file that gives up at once on a lock; its result code.
int escribeDesdeOtraConexion(const QString& ruta)
{
    sqlite3* otra = nullptr;
    EXPECT_EQ(sqlite3_open(ruta.toUtf8().constData(), &otra), SQLITE_OK);
    // Without a wait, a lock held by m_bd shows up as SQLITE_BUSY in the return value; with no
    // lock, the insert commits by itself and row 77 stays in the file.
    sqlite3_busy_timeout(otra, 0);
    const int rc = sqlite3_exec(otra, "insert into informacion (codigo, texto) values (77, 'de otra')", nullptr, nullptr, nullptr);
    sqlite3_close(otra);
    return rc;
}
} // namespace

TEST_F(BaseDatosTest, unaConsultaPreparadaSeRepiteConOtrosValores)
{
    ConsultaPreparada consulta(m_bd, QStringLiteral("select codigo, texto from informacion where codigo >= ? order by codigo"));
    const QStringList codigos = BdPrueba::consultaColumna(m_ruta, QStringLiteral("select codigo from informacion order by codigo"));
    ASSERT_EQ(codigos.size(), 2);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (const QString& codigo : codigos) {
            const auto fila = consulta.primeraFila({codigo.toInt()});
            ASSERT_TRUE(fila);
            ASSERT_EQ(fila->count(), 1);
            EXPECT_EQ(fila->texto(0, u"CODIGO"), codigo);
        }
        // One above the highest code matches nothing, which is an empty result and not an error,
        // and the column names are still known. The second round shows that an empty run does not
        // spoil the statement.
        const auto ninguna = consulta.primeraFila({codigos.last().toInt() + 1});
        ASSERT_TRUE(ninguna);
        EXPECT_TRUE(ninguna->vacio());
        EXPECT_EQ(ninguna->columnas(), (QStringList{QStringLiteral("codigo"), QStringLiteral("texto")}));
    }
    // Between runs the statement holds no lock.
    EXPECT_EQ(escribeDesdeOtraConexion(m_ruta), SQLITE_OK);
    EXPECT_EQ(consulta.primeraFila({77})->texto(0, u"texto"), QStringLiteral("de otra"));

    ConsultaPreparada mala(m_bd, QStringLiteral("select * from no_hay where a = ?"));
    const auto error = mala.primeraFila({1});
    ASSERT_FALSE(error);
    EXPECT_EQ(error.error().numero, NumeroError::BD_CONSULTA);
    EXPECT_TRUE(error.error().descripcion.contains(QStringLiteral("no_hay")));
}

TEST_F(BaseDatosTest, unaLecturaBloqueaLaEscrituraHastaQueTermina)
{
    {
        const LecturaBd lectura(m_bd);
        ASSERT_TRUE(m_bd.consulta(QStringLiteral("select count(*) from informacion")));
        // The query before it has taken the shared lock, and lectura keeps it after that query has
        // ended, so the other connection cannot commit. Without lectura the lock would go with
        // each query and the two counts could differ.
        EXPECT_EQ(escribeDesdeOtraConexion(m_ruta), SQLITE_BUSY);
        ASSERT_TRUE(m_bd.consulta(QStringLiteral("select count(*) from informacion")));
    }
    EXPECT_EQ(escribeDesdeOtraConexion(m_ruta), SQLITE_OK);

    // Within a transaction of its caller it neither commits nor ends it: the caller's rollback holds.
    const Fallo f = m_bd.enTransaccion([&]() -> Fallo {
        if (auto r = m_bd.ejecuta(QStringLiteral("delete from informacion")); !r)
            return r.error();
        {
            // It sees the uncommitted delete, since it is on the same connection, and its end must
            // leave the outer transaction open; otherwise the rollback would have nothing to undo.
            const LecturaBd lectura(m_bd);
            EXPECT_EQ(m_bd.consulta(QStringLiteral("select count(*) from informacion"))->texto(0, u"count(*)"),
                      QStringLiteral("0"));
        }
        return Error{1, QStringLiteral("falla a proposito")};
    });
    ASSERT_TRUE(f);
    EXPECT_EQ(BdPrueba::consultaColumna(m_ruta, QStringLiteral("select count(*) from informacion")), QStringList{"3"});
}

namespace
{
// A second process that holds the write lock of the database for a second and then commits.
const char* const OTRO_ESCRITOR = R"py(
import sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("BEGIN IMMEDIATE")
c.execute("insert into informacion (codigo, texto) values (88, 'del otro proceso')")
print("listo", flush=True)
time.sleep(1)
c.execute("COMMIT")
)py";
} // namespace

TEST_F(BaseDatosTest, unaTransaccionQueLeeYLuegoEscribeEsperaAlOtroProceso)
{
    QProcess otro;
    otro.start(QStringLiteral(ZV_PYTHON3), {QStringLiteral("-c"), QString::fromLatin1(OTRO_ESCRITOR), m_ruta});
    // The script prints listo only after it holds the write lock, so waiting for that line makes
    // sure the transaction below starts against a locked file.
    ASSERT_TRUE(otro.waitForReadyRead(30000)) << otro.readAllStandardError().constData();
    ASSERT_EQ(otro.readLine().trimmed(), "listo");

    // Were the write lock taken only at the insert, the read would hold a shared lock that keeps
    // the other process from committing while that process keeps this one from writing, and
    // neither could go on.
    const Fallo f = m_bd.enTransaccion([&]() -> Fallo {
        const auto leido = m_bd.consulta(QStringLiteral("select count(*) as n from informacion"));
        if (!leido)
            return leido.error();
        // The key comes from the count just read, so it tells when the read took place: 2 sample
        // rows and the other process's 1 give 103, while a count made before its commit would give
        // 102.
        const auto escrito = m_bd.ejecuta(QStringLiteral("insert into informacion (codigo, texto) values (?, ?)"),
                                          {leido->valor(0, u"n").toInt() + 100, QStringLiteral("de aquí")});
        if (!escrito)
            return escrito.error();
        return std::nullopt;
    });
    EXPECT_FALSE(f) << f->texto().toStdString();
    ASSERT_TRUE(otro.waitForFinished(30000));
    EXPECT_EQ(otro.exitCode(), 0) << otro.readAllStandardError().constData();
    // This transaction began after the other committed: it counted its row.
    EXPECT_EQ(BdPrueba::consultaColumna(m_ruta, QStringLiteral("select texto from informacion where codigo >= 88 "
                                                               "order by codigo")),
              (QStringList{QStringLiteral("del otro proceso"), QStringLiteral("de aquí")}));
    EXPECT_EQ(BdPrueba::consultaColumna(m_ruta, QStringLiteral("select codigo from informacion where codigo > 100")),
              QStringList{QStringLiteral("103")});
}

TEST_F(BaseDatosTest, ejecutaFilasEnlazaCadaTipoYSeDetieneEnLaRechazada)
{
    const QString sql = QStringLiteral("insert into erroresb (num_error, descripcion, solucion) values (?, ?, ?)");
    const QList<QVariantList> filas = {
        {qlonglong(201), QStringLiteral("Ñandú «texto»"), QStringLiteral("con acentos")},
        {int(202), QStringLiteral("b"), QString()}, // a null text is a null value
        {qlonglong(203), QStringLiteral("c"), QVariant(QMetaType(QMetaType::QString))},
        {qlonglong(204), QStringLiteral("d"), QString(QLatin1String(""))}, // an empty text stays a text
        {qlonglong(40000), QStringLiteral("e"), QVariant()},             // the check on num_error refuses it
        {qlonglong(205), QStringLiteral("nunca"), QVariant()},
    };
    qsizetype fallida = -1;
    const Fallo f = m_bd.ejecutaFilas(sql, filas, &fallida);
    ASSERT_TRUE(f);
    // Counted from zero, so 4 is the row with 40000; the row 205 after it is not tried. The four
    // before it stay, as no transaction surrounds the call.
    EXPECT_EQ(fallida, 4);
    EXPECT_EQ(f->numero, NumeroError::BD_CONSULTA);
    EXPECT_TRUE(f->descripcion.contains(QStringLiteral("CHECK"))) << f->descripcion.toStdString();
    // coalesce turns null and empty text into the same '', so typeof is what tells row 202 (null)
    // from row 204 (text).
    EXPECT_EQ(BdPrueba::consultaColumna(m_ruta, QStringLiteral("select num_error || ':' || descripcion || ':' || "
                                                               "typeof(solucion) || ':' || coalesce(solucion, '') "
                                                               "from erroresb where num_error > 200 order by num_error")),
              (QStringList{QStringLiteral("201:Ñandú «texto»:text:con acentos"), QStringLiteral("202:b:null:"),
                           QStringLiteral("203:c:null:"), QStringLiteral("204:d:text:")}));

    fallida = -1;
    const Fallo mala = m_bd.ejecutaFilas(QStringLiteral("insert into no_hay (a) values (?)"), {{1}}, &fallida);
    ASSERT_TRUE(mala);
    EXPECT_EQ(fallida, -1);
    EXPECT_TRUE(mala->descripcion.contains(QStringLiteral("no_hay")));
    // Two values for three placeholders: the row is refused, and its index 0 is reported, instead
    // of the third being left null.
    const Fallo corta = m_bd.ejecutaFilas(sql, {{qlonglong(206), QStringLiteral("f")}}, &fallida);
    ASSERT_TRUE(corta);
    EXPECT_EQ(fallida, 0);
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
    // SQLite's own LIKE folds only ASCII letters, so this match depends on the comparison that the
    // connection installs; the same goes for the collation named below.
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

TEST(ComparacionTexto, comoSigueLasReglasDeLike)
{
    struct Caso
    {
        const char16_t* texto;
        const char16_t* patron;
        bool coincide;
    };
    // Some rows need care. ab against a%_%b fails because a and b use up the text and _ has
    // nothing to take; mississippi against m%issip%i has to give up the first iss and try again at
    // the second; exito against éxito fails because case is folded but accents are not.
    const Caso casos[] = {
        {u"abc", u"abc", true},     {u"abc", u"ab", false},       {u"ab", u"abc", false},
        {u"", u"", true},           {u"", u"%", true},            {u"", u"_", false},
        {u"abc", u"___", true},     {u"abc", u"____", false},     {u"abc", u"%%", true},
        {u"abc", u"a%", true},      {u"abc", u"%c", true},        {u"abc", u"%b", false},
        {u"abc", u"a%%c", true},    {u"abc", u"a%b%c", true},     {u"ab", u"a%_%b", false},
        {u"abcabd", u"%abd", true}, {u"aab", u"%ab", true},       {u"abab", u"%ab%ab", true},
        {u"mississippi", u"m%issip%i", true},                     {u"mississippi", u"%sip%sip%", false},
        {u"ÁRBOL Ñandú", u"%árbol ñ%", true},                     {u"Árbol", u"_RBOL", true},
        {u"ÉXITO", u"éxito", true}, {u"exito", u"éxito", false},
    };
    for (const Caso& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        const QString patron = QString::fromUtf16(c.patron);
        EXPECT_EQ(ComparacionTexto::como(texto, patron), c.coincide) << qPrintable(texto) << " like " << qPrintable(patron);
    }
}

TEST_F(BaseDatosTest, unPatronDeMuchosPorcentajesNoSeAtasca)
{
    // One "%" after another over a long description: a matcher that tries every split of the text
    // among them never ends.
    const QString largo(255, QLatin1Char('a'));
    ASSERT_TRUE(m_bd.ejecuta(QStringLiteral("insert into informacion (codigo, texto) values (1, ?), (2, ?)"),
                             {largo, largo.left(254) + QLatin1Char('z')}));
    // Forty times _% asks for at least 40 characters and then a final z. The row of 255 a's fails
    // only for the missing z, after which a naive matcher would go back over the splits; the row
    // of 254 a's and a z matches.
    const QString patron = QStringLiteral("_%").repeated(40) + QLatin1Char('z');
    const auto r = m_bd.consulta(QStringLiteral("select codigo from informacion where texto like ?"), {patron});
    ASSERT_TRUE(r);
    ASSERT_EQ(r->count(), 1);
    EXPECT_EQ(r->texto(0, u"codigo"), QStringLiteral("2"));
}

TEST(ValoresBd, fechasYSiNo)
{
    EXPECT_EQ(ValoresBd::fecha(QDate(2024, 3, 1)).toString(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(ValoresBd::aFecha(QStringLiteral("2024-03-01")), QDate(2024, 3, 1));
    EXPECT_TRUE(ValoresBd::fecha(QDate()).isNull());
    // True is written as -1 but read more widely: 1 counts as true too, and null as false.
    EXPECT_EQ(ValoresBd::siNo(true).toInt(), -1);
    EXPECT_EQ(ValoresBd::siNo(false).toInt(), 0);
    EXPECT_TRUE(ValoresBd::esVerdadero(-1));
    EXPECT_TRUE(ValoresBd::esVerdadero(1));
    EXPECT_FALSE(ValoresBd::esVerdadero(0));
    EXPECT_FALSE(ValoresBd::esVerdadero(QVariant()));
}

TEST(BaseDatosEnDiscoLleno, escribirEsElError61ConSuArchivoYNoDejaNadaAMedias)
{
    QTemporaryDir dir;
    DiscoPequeno disco(dir.filePath(QStringLiteral("disco")), 1024 * 1024);
    ZV_MONTA_DISCO(disco);
    const QString ruta = BdPrueba::creaBase(disco.carpeta(), {BdPrueba::catalogoMuestra()});
    BaseDatos bd(QStringLiteral("disco_lleno"));
    ASSERT_FALSE(bd.abre(ruta));
    ASSERT_TRUE(bd.ejecuta(QStringLiteral("create table notas (numero integer, texto text)")));
    const auto cuenta = [&bd] { return bd.consulta(QStringLiteral("select count(*) as n from notas"))->valor(0, u"n").toInt(); };
    const int antes = cuenta();
    ASSERT_TRUE(disco.llena(0));

    const QString texto(200 * 1024, u'x');
    const QString insercion = QStringLiteral("insert into notas (numero, texto) values (?, ?)");
    const auto suelta = bd.ejecuta(insercion, {900, texto});
    ASSERT_FALSE(suelta);
    EXPECT_EQ(suelta.error().numero, NumeroError::DISCO_LLENO);
    // The text must name the database file, as errorDiscoLleno(ruta) does, even though the space
    // ran out inside SQLite.
    EXPECT_EQ(suelta.error().descripcion, errorDiscoLleno(ruta).descripcion);

    QList<QVariantList> filas;
    // Fifty rows of 200 KiB come to nearly 10 MiB on a volume of 1 MiB, so the batch cannot fit;
    // enTransaccion is what undoes any rows that did go in.
    for (int i = 0; i < 50; ++i)
        filas.append({1000 + i, texto});
    const Fallo enLote = bd.enTransaccion([&] { return bd.ejecutaFilas(insercion, filas); });
    ASSERT_TRUE(enLote);
    EXPECT_EQ(enLote->numero, NumeroError::DISCO_LLENO);
    EXPECT_EQ(enLote->descripcion, errorDiscoLleno(ruta).descripcion);

    // Nothing of either stays, and the file is sound; with room made, the same write goes in.
    EXPECT_EQ(cuenta(), antes);
    // Removing the filler is the only change before the retry: the same open connection must take
    // the insert, so neither failure may leave it unusable.
    ASSERT_TRUE(QFile::remove(disco.carpeta() + QStringLiteral("/relleno")));
    EXPECT_EQ(bd.consulta(QStringLiteral("pragma integrity_check"))->texto(0, u"integrity_check"), QStringLiteral("ok"));
    EXPECT_TRUE(bd.ejecuta(insercion, {900, texto}));
    EXPECT_EQ(cuenta(), antes + 1);
}
