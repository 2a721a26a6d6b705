/*
 * Checks how a validation answer is read, from single lines up to the whole load.
 * RespuestaValidacion::lee gets raw lines; EnvioValidacion gets small sent files written by the
 * tests and is asked for records, partidas, indexes and the marked detail text; Carga_Revision
 * joins both, giving rows and detail from the answer in valRec and the sent file in valEnv. The
 * expected rows of the main fixture come from filasEsperadas, whose two arguments carry the values
 * that depend on the sent file. Files have to be in their folders before a load is called, since
 * it looks for them on disk.
 */
#include "EntornoRespuestas.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"
#include "responses/logica/CargaRevision.h"
#include "responses/logica/EnvioValidacion.h"
#include "responses/logica/RespuestaValidacion.h"
#include "responses/logica/TipoRespuesta.h"
#include "responses/logica/Validacion.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

namespace
{
// Carga_Revision takes the kind of answer as an int, so the enumerator is cast once here for the
// tests that call it.
const int VALIDACION = static_cast<int>(TipoRespuesta::Validacion);

// The rows of tests/responses/datos/m1234001.err, in file order.
QList<FilaResultado> filasEsperadas(const QString& partidaSegundoPedimento, const QString& partidaAdvertencia)
{
    // The label goes with its value: "007" gives " - Partida:007" at the end of the summary, while
    // an empty partida leaves no label behind. The row's data still gets its sixth value either
    // way, empty in the second case.
    const QString partida = partidaSegundoPedimento.isEmpty() ? QString() : QStringLiteral(" - Partida:") + partidaSegundoPedimento;
    return {
        fila("", "", u(u"Validación del archivo M1234001.045 – resultado")),
        fila("", "", QString()),
        fila("ERROR", "1000001", u(u"Tipo:3 - Registro:501 - Campo:02 - Número:01 - Línea:0002"),
             {"501", "0002", "3", "02", "01"}),
        fila("ERROR", "1000002", u(u"Tipo:5 - Registro:551 - Campo:04 - Número:07 - Línea:00003") + partida,
             {"551", "00003", "5", "04", "07", partidaSegundoPedimento}),
        // A warning's summary has no partida, though Dato5 holds it.
        fila("ADVERTENCIA", "1000001", u(u"Tipo:6 - Registro:551 - Campo:04 - Número:05 - Línea:0004"),
             {"551", "0004", "6", "04", "05", partidaAdvertencia}),
        fila("FIRMA", "1000001", QStringLiteral("12345678")),
        fila("ERROR", "1000002", u(u"Tipo: - Registro:551 - Campo: - Número: - Línea:"), {"551"}),
        fila("ERROR", "1000002", u(u"Tipo:4 - Registro:501 - Campo:03 - Número:01 - Línea:0002"),
             {"501", "0002", "4", "03", "01"}),
        fila("ERROR", "1000002", u(u"Tipo:1 - Registro:501 - Campo:04 - Número:02 - Línea:0002"),
             {"501", "0002", "1", "04", "02"}),
    };
}

// A sent file of those bytes in the folder, read.
Resultado<EnvioValidacion> envioDe(const QTemporaryDir& dir, const QByteArray& contenido)
{
    // The name is fixed, so a second call with the same folder would write over the first file.
    // Each test that uses this makes its own temporary folder, which has to live until the file
    // has been read.
    const QString ruta = dir.filePath(QStringLiteral("M1234001.045"));
    BdPrueba::escribeArchivo(ruta, contenido);
    return EnvioValidacion::lee(ruta);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own database
// and empty answer and sent folders, and copies in just the files its case needs.
class ValidacionTest : public ::testing::Test
{
protected:
    // Runs the load with the environment's parameters row and route map. It reads what is on disk
    // at the moment of the call, so a test can change the files and load again.
    CargaRevision carga(const QString& archivo = QStringLiteral("m1234001.err"))
    {
        return Carga_Revision(archivo, e.parametros, e.rutas, VALIDACION);
    }

    // Built before the test body runs and destroyed after it, which also removes the temporary
    // folder with the files copied there.
    EntornoRespuestas e{QStringLiteral("prueba_validacion")};
};
} // namespace

// The layout is one letter, seven digits of pedimento, three of registro, then the line, one
// character of tipo, two of campo and two of número. The length of the whole text settles whether
// the line has four or five digits: 20 characters leave nine after the registro, so 4+1+2+2; 21
// leave ten, so 5+1+2+2.
TEST(RespuestaValidacion, disposicionPorLargoDeLinea)
{
    using Clase = RespuestaValidacion::Clase;
    // One line of an answer and the fields expected from it. Fields that the line doesn't carry
    // are expected empty.
    struct Caso
    {
        // The raw line fed to the reader; the member with the underscore is the line number
        // expected out of it.
        QByteArray linea;
        Clase clase;
        bool conLinea;
        QByteArray linea_, tipo, campo, numero;
        const char* nota;
    };
    const Caso casos[] = {
        {"E1000001501000230201", Clase::Error, true, "0002", "3", "02", "01", "20 caracteres: linea de cuatro"},
        {"E10000015019999950407", Clase::Error, true, "99999", "5", "04", "07", "21 caracteres: linea de cinco"},
        {"A10000015010002302019", Clase::Advertencia, true, "00023", "0", "20", "19", "22: los campos se corren"},
        {"E100000150100023", Clase::Error, true, "0002", "3", "", "", "linea corta: campos vacios"},
        {"E1000001501ABCD30201", Clase::Error, false, "", "", "", "", "sin linea numerica"},
        {"F100000112345678", Clase::Firma, false, "", "", "", "", "firma"},
        {"Z1000001501000230201", Clase::Otra, false, "", "", "", "", "otra letra"},
        {"e1000001501000230201", Clase::Otra, false, "", "", "", "", "minuscula: otra"},
        {"E", Clase::TextoLibre, false, "", "", "", "", "un caracter"},
        {"", Clase::TextoLibre, false, "", "", "", "", "vacia"},
        {"EX000001501000230201", Clase::TextoLibre, false, "", "", "", "", "segundo caracter no es digito"},
    };
    for (const Caso& c : casos) {
        // Names the case in the failure message, as the checks below are the same for all of them.
        SCOPED_TRACE(c.nota);
        const RespuestaValidacion r = RespuestaValidacion::lee(c.linea);
        EXPECT_EQ(r.clase, c.clase);
        EXPECT_EQ(r.conLinea, c.conLinea);
        EXPECT_EQ(r.linea.toByteArray(), c.linea_);
        EXPECT_EQ(r.tipo.toByteArray(), c.tipo);
        EXPECT_EQ(r.campo.toByteArray(), c.campo);
        EXPECT_EQ(r.numero.toByteArray(), c.numero);
    }
    // In a signature the text after the pedimento is the signature itself: F, 1000001, then
    // 12345678. It has no registro or line, so those eight digits must not be cut up as an error's
    // fields would be.
    const RespuestaValidacion firma = RespuestaValidacion::lee("F100000112345678");
    EXPECT_EQ(firma.pedimento.toByteArray(), "1000001");
    EXPECT_EQ(firma.firma.toByteArray(), "12345678");
}

// With both files in place the two partidas differ in where they show: "007" reaches both the
// summary and the data of an error row, "002" just the data of the warning.
TEST_F(ValidacionTest, filasDeUnaRespuestaCompleta)
{
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    e.copia(QStringLiteral("M1234001.045"), e.valEnv());
    const CargaRevision c = carga();
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    EXPECT_TRUE(c.mensaje().isEmpty());
    // The partida of the second pedimento's third record, not of the file's third line ("001").
    comparaFilas(c.filas, filasEsperadas(QStringLiteral("007"), QStringLiteral("002")));
}

TEST_F(ValidacionTest, muchosValoresDistintosCadaFilaConLosSuyos)
{
    // Hundreds of values of each field, met again out of order: each row shows its own record's.
    QByteArray contenido = "RESULTADO\r\n";
    // The heading gives a row too: its second character is a letter, so it is free text and its
    // summary is the line as it stands.
    QList<FilaResultado> esperadas{fila("", "", QStringLiteral("RESULTADO"))};
    for (int k = 0; k < 700; ++k) {
        const QByteArray ped = QByteArray::number(1000000 + (k * 37) % 400);
        const QByteArray reg = QByteArray::number(100 + (k * 13) % 900);
        // Padding keeps the line at four digits and the campo and número below at two, so each
        // built answer line has 20 characters and is cut with the four-digit layout. Without it
        // the fields after a short number would shift.
        const QByteArray linea = QByteArray::number((k * 7) % 10000).rightJustified(4, '0');
        const QByteArray tipo = QByteArray::number(k % 10);
        const QByteArray campo = QByteArray::number((k * 3) % 100).rightJustified(2, '0');
        const QByteArray numero = QByteArray::number((k * 11) % 100).rightJustified(2, '0');
        contenido += "E" + ped + reg + linea + tipo + campo + numero + "\r\n";
        const QString desglose = u(u"Tipo:%1 - Registro:%2 - Campo:%3 - Número:%4 - Línea:%5")
                                     .arg(QString::fromLatin1(tipo), QString::fromLatin1(reg), QString::fromLatin1(campo),
                                          QString::fromLatin1(numero), QString::fromLatin1(linea));
        esperadas.append(fila("ERROR", ped.constData(), desglose,
                              {QString::fromLatin1(reg), QString::fromLatin1(linea), QString::fromLatin1(tipo),
                               QString::fromLatin1(campo), QString::fromLatin1(numero)}));
    }
    // No sent file is written, so the expected rows have five data values and no partida.
    e.escribe(e.valRec(), QStringLiteral("m1234001.err"), contenido);
    const CargaRevision c = carga();
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    comparaFilas(c.filas, esperadas);
}

// Rebuilds the detail text and its coloured runs from the sent file alone and compares them whole,
// so a run that is missing, extra, shifted or out of order fails the test.
TEST_F(ValidacionTest, detalleNumeradoConMarcas)
{
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    e.copia(QStringLiteral("M1234001.045"), e.valEnv());
    const DocumentoDetalle d = carga().detalle;
    const QList<QByteArray> lineas = separaLineas(leeDato(QStringLiteral("M1234001.045")));
    QString texto;
    // Each record is preceded by its number on four digits and " -> ", eight characters in all,
    // with one blank line between records and nothing after the last.
    for (qsizetype i = 0; i < lineas.size(); ++i)
        texto += (i ? QStringLiteral("\n\n") : QString()) + QStringLiteral("%1 -> ").arg(i + 1, 4, 10, QLatin1Char('0')) +
                 QString::fromLatin1(lineas[i]);
    EXPECT_EQ(d.texto, texto);
    EXPECT_EQ(d.base, (FormatoTexto{Colores::NEGRO, false}));

    // Finds where a record's number begins in the expected text. The offsets of the runs below are
    // all counted from here.
    const auto inicio = [&](int numero) { return texto.indexOf(QStringLiteral("%1 -> ").arg(numero, 4, 10, QLatin1Char('0'))); };
    // Each of the runs is bold, unlike the base format, whose second value is false.
    const auto tramo = [](qsizetype desde, qsizetype largo, Color color) { return Tramo{desde, largo, FormatoTexto{color, true}}; };
    // Starts after the eight characters of number and arrow and covers the whole record; lineas
    // counts from 0 and the numbers from 1.
    const auto azul = [&](int numero) { return tramo(inicio(numero) + 8, lineas[numero - 1].size(), Colores::AZUL); };
    // The field in error, its separators included, "|" counted from the record's text.
    const auto rojo = [&](int numero, const char* campo) {
        return tramo(inicio(numero) + 8 + lineas[numero - 1].indexOf(campo), qstrlen(campo), Colores::ROJO);
    };
    QList<Tramo> esperados;
    for (int n = 1; n <= lineas.size(); ++n) {
        // Seven characters, "0001 ->", without the space that follows. For each record the order
        // is green, then blue, then red: the red run lies inside the blue one, and the comparison
        // of the lists depends on that order.
        esperados.append(tramo(inicio(n), 7, Colores::VERDE));
        if (n == 2)
            esperados << azul(2) << rojo(2, "|1000001|");
        if (n == 4)
            esperados << azul(4) << rojo(4, "|2|");
        // Two errors on this record: blue once, and only the first one's field red.
        if (n == 6)
            esperados << azul(6) << rojo(6, "|1|");
        // Línea 3 of the second pedimento, counted from its "500" record.
        if (n == 7)
            esperados << azul(7) << rojo(7, "|7|");
    }
    EXPECT_EQ(d.tramos, esperados);
}

// Two questions: which sent file belongs to an answer when several could, and what happens when
// there is just one. The copy named M1234002.045 has the right pedimento inside but the name of
// another answer, so it must not be chosen.
TEST_F(ValidacionTest, busquedaDelArchivoEnviado)
{
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    // Several candidates: the one whose first line carries the pedimento, though another sorts first.
    e.copia(QStringLiteral("M1234001.012"), e.valEnv());
    e.copia(QStringLiteral("M1234001.045"), e.valEnv());
    e.copia(QStringLiteral("M1234001.045"), e.valEnv(), QStringLiteral("M1234002.045"));
    const ContextoLectura contexto(e.parametros, e.rutas);
    const ArchivoRespuesta respuesta(QStringLiteral("m1234001.err"));
    // The result has two levels. The outer one tells whether the search could be done, the inner
    // one whether a file was found, so both are asserted before the path is used.
    auto ruta = EnvioValidacion::busca(contexto, respuesta, "1000001");
    ASSERT_TRUE(ruta);
    ASSERT_TRUE(*ruta);
    EXPECT_TRUE((*ruta)->endsWith(QStringLiteral("/M1234001.045")));
    // A pedimento that no candidate carries is an ordinary outcome: the search succeeds and its
    // inner value is empty.
    ruta = EnvioValidacion::busca(contexto, respuesta, "7777777");
    ASSERT_TRUE(ruta);
    EXPECT_FALSE(*ruta);

    // A single candidate is taken without looking at its pedimento.
    EntornoRespuestas uno(QStringLiteral("prueba_validacion_uno"));
    // A second environment, because the folder of the first already holds several candidates and
    // this case needs exactly one.
    uno.copia(QStringLiteral("m1234001.err"), uno.valRec());
    uno.copia(QStringLiteral("M1234001.012"), uno.valEnv());
    // The file is taken although its first line carries 9999999, which is not a pedimento of the
    // answer. The detail shows its text, and the two runs counted below are the green numbers of
    // its two records.
    const CargaRevision c = Carga_Revision(QStringLiteral("m1234001.err"), uno.parametros, uno.rutas, VALIDACION);
    EXPECT_FALSE(c.fallo);
    EXPECT_TRUE(c.detalle.texto.startsWith(QStringLiteral("0001 -> 500|1|1234|9999999|430|\n\n0002 -> ")));
    // Its pedimentos are others: nothing marked, no partida.
    EXPECT_EQ(c.detalle.tramos.size(), 2);
    comparaFilas(c.filas, filasEsperadas(QString(), QString()));
}

// A missing sent file is not a failure of the load. The rows come out without partida, and the
// detail stays equal to a default-built one, with no text and no runs.
TEST_F(ValidacionTest, sinArchivoEnviadoLasFilasSinDetalle)
{
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    const CargaRevision c = carga();
    EXPECT_FALSE(c.fallo);
    comparaFilas(c.filas, filasEsperadas(QString(), QString()));
    EXPECT_EQ(c.detalle, DocumentoDetalle());
}

TEST(EnvioValidacion, registrosPartidaYMarcasEnUnArchivoRaro)
{
    // A line ending in LF holds several records; one with an LF inside but not at its end is one
    // record; an empty line is an empty record.
    QTemporaryDir dir;
    // Cut at CR LF first, then at LF when the piece ends in one. That gives six records: the
    // "500", "551|a|1|5", "551|a|1|X1|", an empty one, "C\nD" and "551|a|1||". The LF inside
    // "C\nD" stays because that piece ends in D.
    const auto envio = envioDe(dir, "500|1|1234|1000001|\r\n551|a|1|5\n551|a|1|X1|\n\r\n\r\nC\nD\r\n551|a|1||\r\n");
    ASSERT_TRUE(envio);
    ASSERT_EQ(envio->registros(), 6);
    EXPECT_EQ(envio->registro(1).toByteArray(), "551|a|1|5");
    EXPECT_EQ(envio->registro(3).toByteArray(), "");
    EXPECT_EQ(envio->registro(4).toByteArray(), "C\nD");
    struct Caso
    {
        qint32 linea;
        QString partida;
        const char* nota;
    };
    const Caso casos[] = {
        {2, QStringLiteral("005"), "el cuarto campo sin barra que lo cierre"},
        {3, QStringLiteral("X1"), "un texto que no es numero queda igual"},
        {4, QString(), "linea vacia: sin partida"},
        {6, QString(), "campo vacio: sin partida"},
        {7, QString(), "mas alla del final: sin partida"},
        {0, QString(), "sin linea"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(envio->partida("1000001", c.linea), c.partida);
    }
    // The line exists, but not under this pedimento, so the answer is empty and not the partida of
    // another one.
    EXPECT_EQ(envio->partida("1000002", 2), QString());

    const DocumentoDetalle d = envio->detalle({{"1000001", 5, 1}, {"1000001", 2, 9}});
    // After records 2 and 3 there are three line feeds, not two: the LF that ended each of them is
    // kept in the text and the blank line comes after it. The offsets of later runs have to count
    // it.
    EXPECT_EQ(d.texto, QStringLiteral("0001 -> 500|1|1234|1000001|\n\n0002 -> 551|a|1|5\n\n\n0003 -> 551|a|1|X1|\n\n\n"
                                      "0004 -> \n\n0005 -> C\nD\n\n0006 -> 551|a|1||"));
    const qsizetype cinco = d.texto.indexOf(QStringLiteral("0005 -> ")) + 8;
    const qsizetype dos = d.texto.indexOf(QStringLiteral("0002 -> ")) + 8;
    EXPECT_TRUE(d.tramos.contains(Tramo{cinco, 3, FormatoTexto{Colores::AZUL, true}}));
    EXPECT_TRUE(d.tramos.contains(Tramo{dos, 9, FormatoTexto{Colores::AZUL, true}}));
    // Campo 1 of a record without "|" is its whole text; campo 9 of a record with three "|" marks nothing.
    EXPECT_TRUE(d.tramos.contains(Tramo{cinco, 3, FormatoTexto{Colores::ROJO, true}}));
    // Counts the red runs over the whole document: campo 9 adds none, though its record is still
    // blue.
    EXPECT_EQ(std::count_if(d.tramos.cbegin(), d.tramos.cend(), [](const Tramo& t) { return t.formato.color == Colores::ROJO; }),
              1);
    // Campo 1 runs from the start of the text to the first "|"; a campo past the last "|" to the end.
    const DocumentoDetalle conCampo = envio->detalle({{"1000001", 2, 1}, {"1000001", 6, 5}});
    const qsizetype seis = conCampo.texto.indexOf(QStringLiteral("0006 -> ")) + 8;
    EXPECT_TRUE(conCampo.tramos.contains(Tramo{dos, 4, FormatoTexto{Colores::ROJO, true}}));
    EXPECT_TRUE(conCampo.tramos.contains(Tramo{seis + 8, 1, FormatoTexto{Colores::ROJO, true}}));

    // Of two marks on one record the first in answer order gives the field: none for a field 0 or
    // below, whatever the next mark says.
    const auto rojos = [](const DocumentoDetalle& documento) {
        QList<Tramo> t;
        std::copy_if(documento.tramos.cbegin(), documento.tramos.cend(), std::back_inserter(t),
                     [](const Tramo& x) { return x.formato.color == Colores::ROJO; });
        return t;
    };
    // Campo 3 of "551|a|1|5" is "|1|", three characters from offset 5. The second mark asks for
    // campo 1 of the same record and adds no red.
    EXPECT_EQ(rojos(envio->detalle({{"1000001", 2, 3}, {"1000001", 2, 1}})),
              QList<Tramo>({Tramo{dos + 5, 3, FormatoTexto{Colores::ROJO, true}}}));
    // The lowest qint16 is among the cases because a campo less one, stored back in that type,
    // would wrap round to a large positive number and look like a valid field.
    for (const qint16 primero : {qint16(0), qint16(-1), std::numeric_limits<qint16>::min()}) {
        SCOPED_TRACE(primero);
        const DocumentoDetalle d2 = envio->detalle({{"1000001", 2, primero}, {"1000001", 2, 1}});
        EXPECT_TRUE(rojos(d2).isEmpty());
        // The campo decides the red run alone: a record whose first mark has no usable campo is
        // still blue from end to end.
        EXPECT_TRUE(d2.tramos.contains(Tramo{dos, 9, FormatoTexto{Colores::AZUL, true}}));
    }
}

TEST(EnvioValidacion, cuentaDentroDeCadaPedimento)
{
    // Records before any "500" record, and a pedimento that opens twice: a línea is the first record
    // that the count within the pedimento reaches, as the marks count.
    QTemporaryDir dir;
    const auto envio = envioDe(dir, "X|\r\n500|1|1234|1000001|\r\nA|\r\n500|1|1234|1000001|\r\nB|\r\nC|\r\n");
    ASSERT_TRUE(envio);
    EXPECT_EQ(envio->indiceDe("", 1), 0);
    EXPECT_EQ(envio->indiceDe("1000001", 2), 2);
    EXPECT_EQ(envio->indiceDe("1000001", 3), 5);
    EXPECT_EQ(envio->indiceDe("1000001", 4), -1);
}

// Compares the index lookup with a plain walk over the records, for lines within the blocks and
// past their end.
TEST(EnvioValidacion, unPedimentoQueAbreMuchasVecesMarcaLaPrimeraQueLlega)
{
    // One pedimento opened again and again with blocks of uneven length, another between them. Each
    // línea is the first record at which the count within the pedimento reaches it, counted here
    // record by record as the detail box counts.
    const int largos[] = {3, 1, 7, 2, 7, 12, 1, 4, 30, 2, 12, 5};
    QByteArray contenido = "X|\r\n";
    // Runs parallel to the records: entry i is the pedimento of record i. The first is empty, for
    // the "X|" that stands before any block.
    QList<QByteArray> pedimentos{QByteArray()};
    for (int b = 0; b < int(std::size(largos)); ++b) {
        // Blocks 3, 7 and 11 go to the other pedimento, with 2, 4 and 5 records. The rest belong
        // to 1000001, whose longest block has 30.
        const QByteArray pedimento = b % 4 == 3 ? "1000009" : "1000001";
        for (int k = 0; k < largos[b]; ++k) {
            contenido += k == 0 ? "500|1|1234|" + pedimento + "|\r\n" : "551|" + QByteArray::number(k) + "|\r\n";
            pedimentos.append(pedimento);
        }
    }
    QTemporaryDir dir;
    const auto envio = envioDe(dir, contenido);
    ASSERT_TRUE(envio);
    ASSERT_EQ(envio->registros(), pedimentos.size());
    const auto primeroQueLlega = [&](const QByteArray& pedimento, int linea) -> qsizetype {
        int cuenta = 0;
        for (qsizetype i = 1; i < pedimentos.size(); ++i) {
            if (envio->registro(i).startsWith("500"))
                cuenta = 0;
            if (pedimentos[i] == pedimento && ++cuenta == linea)
                return i;
        }
        return -1;
    };
    QList<EnvioValidacion::Marca> marcas;
    // Marks view their pedimento: literals outlive them.
    for (const QByteArrayView pedimento : {QByteArrayView("1000001"), QByteArrayView("1000009")}) {
        for (int linea = 0; linea <= 32; ++linea) {
            SCOPED_TRACE(pedimento.toByteArray().toStdString() + " " + std::to_string(linea));
            EXPECT_EQ(envio->indiceDe(pedimento, linea), primeroQueLlega(pedimento.toByteArray(), linea));
            marcas.append({pedimento, linea, 1});
        }
    }
    EXPECT_EQ(envio->indiceDe("1000002", 1), -1);
    // A longer number that begins with a known pedimento is another one; a comparison by prefix
    // would find it here.
    EXPECT_EQ(envio->indiceDe("10000011", 1), -1);
    // The detail marks exactly those records.
    const DocumentoDetalle d = envio->detalle(marcas);
    qsizetype azules = 0;
    for (const Tramo& t : d.tramos)
        azules += t.formato.color == Colores::AZUL ? 1 : 0;
    QSet<qsizetype> marcados;
    for (const EnvioValidacion::Marca& m : marcas) {
        if (const qsizetype i = primeroQueLlega(m.pedimento.toByteArray(), m.linea); i >= 0)
            marcados.insert(i);
    }
    EXPECT_EQ(azules, marcados.size());
}

TEST(EnvioValidacion, laNumeracionDelDetallePasaDeCuatroASeisCifras)
{
    // Past 9999 the numbers take a fifth digit, past 99999 a sixth, as "0000" writes them.
    constexpr int REGISTROS = 100002;
    QByteArray contenido;
    for (int i = 1; i <= REGISTROS; ++i)
        contenido += (i % 7 == 0 ? QByteArray("\x80") : QByteArray::number(i % 10)) + "|\r\n";
    QTemporaryDir dir;
    const auto envio = envioDe(dir, contenido);
    ASSERT_TRUE(envio);
    const DocumentoDetalle d = envio->detalle({});
    QString esperado;
    qsizetype n = 0;
    for (const QByteArray& linea : separaLineas(contenido)) {
        ++n;
        esperado += (n > 1 ? QStringLiteral("\n\n") : QString()) + QStringLiteral("%1 -> ").arg(n, 4, 10, QLatin1Char('0')) +
                    CodigoWindows::decodifica(linea);
    }
    ASSERT_EQ(n, REGISTROS);
    ASSERT_EQ(d.tramos.size(), n);
    EXPECT_EQ(d.texto.size(), esperado.size());
    // A plain true or false check: EXPECT_EQ would print both texts, over a hundred thousand
    // records long, if they differed.
    EXPECT_TRUE(d.texto == esperado);
    // Six digits and " ->" make nine characters, against seven for a four-digit number. The start
    // is found from the last blank line, so a length kept at seven fails here.
    EXPECT_EQ(d.tramos.last(), (Tramo{d.texto.lastIndexOf(QStringLiteral("\n\n")) + 2, 9, FormatoTexto{Colores::VERDE, true}}));
}

TEST_F(ValidacionTest, registroMaloAMitadDeLaCarga)
{
    e.copia(QStringLiteral("m1234002.err"), e.valRec());
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    e.copia(QStringLiteral("M1234001.045"), e.valEnv());
    // The answer is bad at its third line, so the load gets through two lines before it fails.
    const CargaRevision mala = carga(QStringLiteral("m1234002.err"));
    ASSERT_TRUE(mala.fallo);
    // The message is built from this number and the description, which names the text that could
    // not be converted and the line and file where it stood.
    EXPECT_EQ(mala.fallo->numero, 13);
    EXPECT_EQ(mala.mensaje(), u(u"Error: 13\nDescripción: No coinciden los tipos: 'AB' no es un número entero. "
                                u"(línea 3 del archivo m1234002.err)"));
    // The rows before the bad record stay; the record and those after it give none.
    ASSERT_EQ(mala.filas.size(), 2);
    EXPECT_EQ(mala.filas[0].desglose, QStringLiteral("PRIMERA LINEA"));
    EXPECT_EQ(mala.filas[1].resultado, QStringLiteral("ERROR"));
    // Nothing of it survives: the next load reads in full.
    const CargaRevision buena = carga();
    EXPECT_FALSE(buena.fallo);
    comparaFilas(buena.filas, filasEsperadas(QStringLiteral("007"), QStringLiteral("002")));
}

TEST_F(ValidacionTest, respuestaQueNoEstaOFueraDeSuCarpeta)
{
    // This answer was never copied, so the load ends with its message and no rows.
    const CargaRevision falta = carga(QStringLiteral("m1234009.err"));
    ASSERT_TRUE(falta.fallo);
    EXPECT_EQ(falta.mensaje(), QStringLiteral("No se encuentra el archivo juliano"));
    EXPECT_TRUE(falta.filas.isEmpty());
    // A name that leads out of the answer folder is not read.
    e.copia(QStringLiteral("m1234001.err"), e.carpeta(QStringLiteral("saai")));
    // The file does exist at that path: "saai" is the parent of the answer folder, and it was
    // copied there just above. The failure therefore comes from the name and not from a missing
    // file, and the message is the same in both cases.
    const CargaRevision fuera = carga(QStringLiteral("../m1234001.err"));
    ASSERT_TRUE(fuera.fallo);
    EXPECT_EQ(fuera.mensaje(), QStringLiteral("No se encuentra el archivo juliano"));
    EXPECT_TRUE(fuera.filas.isEmpty());
}
