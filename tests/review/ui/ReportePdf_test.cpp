/*
 * Prints review reports to real PDF files, reads them back and checks in millimetres where the
 * words landed and on which page. Apart from the preview test, each test builds its rows with
 * filaRevision and passes them to imprime, which runs Imprime_Revision and returns what leePdf
 * found. The preview test goes through scripted dialogs instead and watches the database while the
 * preview is open. Page texts serve for wording checks and word boxes for positions, so the
 * expected numbers here are the report's layout and must change with it.
 */
#include "../EntornoRevision.h"
#include "ayudas/DialogosGuionados.h"
#include "ayudas/EscrituraAjena.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/LectorPdf.h"
#include "platform/impresion/SuperficieQt.h"
#include "review/logica/ReporteRevision.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{
// Fixed so that the header text is constant: 14:07:09 on 5 March is expected as 05/MAR/2026 and
// 02:07, a twelve-hour clock without seconds.
const QDateTime AHORA(QDate(2026, 3, 5), QTime(14, 7, 9));
const QString ERROR = QStringLiteral("ERROR");
const QString FIRMA = QStringLiteral("FIRMA");

// One review report of each family of bands, printed to a PDF file and read back.
class ReportePdf : public testing::Test
{
protected:
    // The default locale belongs to the whole process, so TearDown sets the C locale again and
    // tests that run later do not inherit the Spanish one.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Uses EXPECT rather than ASSERT because a function that returns a value cannot contain
    // ASSERT. If no PDF was written it returns an empty document, so callers check the page count
    // with ASSERT before they index paginas.
    DocumentoPdf imprime(TipoRespuesta tipo, const QList<FilaResultado>& filas, const QString& archivo,
                         bool carta = false)
    {
        // The counter gives each print within a test its own folder, even when the kind repeats,
        // as in the A4 and Letter runs. That is what lets the count of exactly one PDF below hold.
        const QString carpeta = e.temporal(QStringLiteral("pdf_%1_%2").arg(static_cast<int>(tipo)).arg(++m_impresos));
        QDir().mkpath(carpeta);
        // A real folder and no dialogs object: the print goes straight to a file. The preview test
        // passes the opposite, an empty folder and scripted dialogs.
        SuperficieQt s({[carpeta] { return carpeta; }, nullptr, nullptr, QStringLiteral("Revision"),
                        [carta] { return carta; }});
        CatalogoRevision catalogo(e.estado->Conexion);
        EXPECT_FALSE(Imprime_Revision(archivo, static_cast<int>(tipo), {}, s, filas, catalogo, AHORA));
        const QStringList pdfs = archivosPdf(carpeta);
        EXPECT_EQ(pdfs.size(), 1);
        return pdfs.isEmpty() ? DocumentoPdf() : leePdf(pdfs[0]);
    }

    // The header: both lines centred on 105 mm, the title 10 mm from the top.
    static void encabezado(const DocumentoPdf& pdf, int pagina, const QString& archivo)
    {
        SCOPED_TRACE(pagina);
        // pagina counts from 1, as the word boxes do, while paginas is indexed from 0. archivo
        // must be given in capitals: the tests print m1234001.err and expect M1234001.ERR.
        EXPECT_TRUE(pdf.paginas[pagina - 1].startsWith(u(u"REVISIÓN DEL ARCHIVO DE RESULTADO DE VALIDACIÓN ") + archivo +
                                                      QStringLiteral(" FECHA: 05/MAR/2026 - HORA: 02:07")));
        const PalabraPdf primera = pdf.palabra(u(u"REVISIÓN"), pagina);
        const PalabraPdf ultima = pdf.palabra(archivo, pagina);
        // The middle of the title line is half the sum of the left edge of its first word and the
        // right edge of its last, the file name. 105 mm is half the width of an A4 page, so this
        // helper suits A4 prints and not Letter ones.
        EXPECT_NEAR((primera.izquierda + ultima.derecha) / 2, 105, 1.0);
        EXPECT_NEAR(primera.arriba, 10, 1.0);
        EXPECT_NEAR(pdf.palabra(QStringLiteral("FECHA:"), pagina).arriba, 20, 1.0);
    }

    EntornoRevision e;
    int m_impresos = 0;
};

// The words of a label, one after another on a page; every place where it is written.
QList<PalabraPdf> etiquetas(const DocumentoPdf& pdf, const QString& etiqueta)
{
    // The PDF is read back as single words, so a label such as "FIRMA / IMPORTE" has to be matched
    // as three consecutive ones. Matching is exact: FECHA does not find the header's "FECHA:", and
    // OPERACIÓN and OPERACION are different labels.
    const QStringList partes = etiqueta.split(u' ');
    QList<PalabraPdf> halladas;
    // The bound keeps i + j inside the list; a document with fewer words than the label gives no
    // pass at all and an empty result.
    for (qsizetype i = 0; i + partes.size() <= pdf.palabras.size(); ++i) {
        bool igual = true;
        // Stops at the first word that differs. The page is compared too, so the last word of one
        // page and the first of the next never make up a label.
        for (qsizetype j = 0; igual && j < partes.size(); ++j)
            igual = pdf.palabras[i + j].texto == partes[j] && pdf.palabras[i + j].pagina == pdf.palabras[i].pagina;
        if (!igual)
            continue;
        // The result keeps the left edge, top and page of the first word and takes the right edge
        // of the last, so "OP. BANC." is measured from the O to the final full stop.
        PalabraPdf toda = pdf.palabras[i];
        toda.texto = etiqueta;
        toda.derecha = pdf.palabras[i + partes.size() - 1].derecha;
        halladas.append(toda);
    }
    return halladas;
}

// A label and the cell it must stay in, in tenths of a millimetre: it starts after desde and ends
// before hasta, the next cell's x.
struct Celda
{
    const char16_t* etiqueta;
    // Both limits are exclusive and are divided by 10 when compared: 570 and 680 mean that the
    // label lies strictly between 57 and 68 mm.
    int desde;
    int hasta;
};

QString digitos(int n)
{
    // digitos(7) gives 8888888, which the Validacion case also looks up as a label to check the
    // number's own cell.
    return QString(n, u'8');
}
} // namespace

TEST_F(ReportePdf, validacionEnDosPaginas)
{
    // Nine pairs are enough to overflow one page but not two. Pair i starts at 40 + 36 * i mm, so
    // FIRMA6 is at 40 + 216 = 256; its error moves to page 2 and the two pairs left follow it
    // there.
    QList<FilaResultado> filas;
    for (int i = 0; i < 9; ++i) {
        filas.append(filaRevision(FIRMA, QStringLiteral("300%1").arg(i), QStringLiteral("FIRMA%1").arg(i)));
        filas.append(filaRevision(ERROR, QStringLiteral("400%1").arg(i), QStringLiteral("Tipo:3 - Registro:501"),
                                  {"501", "0012", "3", "02", "01"}));
    }
    const DocumentoPdf pdf = imprime(TipoRespuesta::Validacion, filas, QStringLiteral("m1234001.err"));
    ASSERT_EQ(pdf.paginas.size(), 2);
    encabezado(pdf, 1, QStringLiteral("M1234001.ERR"));
    encabezado(pdf, 2, QStringLiteral("M1234001.ERR"));
    // A signature and an error take 36 mm: the seventh signature starts at 256 mm, and the band after
    // it, which would start at 271 mm, is the first of page 2, at 40 mm.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("FIRMA6"), 1).arriba, 256, 1.0);
    EXPECT_FALSE(pdf.paginas[0].contains(QStringLiteral("4006")));
    const PalabraPdf siguiente = pdf.palabra(QStringLiteral("4006"), 2);
    EXPECT_NEAR(siguiente.izquierda, 42, 0.5);
    EXPECT_NEAR(siguiente.arriba, 40, 1.0);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("PEDIMENTO"), 1).izquierda, 22, 0.5);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("DESCRIPCION:"), 1).izquierda, 22, 0.5);
    // The row holds only codes, so this sentence can only have come from the catalogue lookup.
    EXPECT_TRUE(pdf.paginas[1].contains(QStringLiteral("DESCRIPCION: El pedimento no corresponde a la patente")));
    // The limit is looser than the 265 mm of the Tránsito tests because a signature band is
    // expected at 256 mm on page 1 here.
    for (const PalabraPdf& p : pdf.palabras)
        EXPECT_LT(p.abajo, 290) << p.texto.toStdString();
}

TEST_F(ReportePdf, laRejillaDeUnPago)
{
    // The extra fields of a payment signature fill the grid from left to right after number and
    // signature: operation, bank, till, date, time and two amounts. The error row has no extra
    // fields; its code 07 travels in the text and is what the description is looked up by.
    const QList<FilaResultado> filas{
        filaRevision(FIRMA, QStringLiteral("3001234"), QStringLiteral("FIRMA1"),
                     {"OPB1", "BANCO1", "CAJA1", "05/03/2026", "10:11:12", "$ 1,000", "$ 90"}),
        filaRevision(ERROR, QStringLiteral("3001235"), QStringLiteral("07")),
    };
    const DocumentoPdf pdf = imprime(TipoRespuesta::PagoElectronico, filas, QStringLiteral("r1234001.045"));
    ASSERT_EQ(pdf.paginas.size(), 1);
    encabezado(pdf, 1, QStringLiteral("R1234001.045"));
    // Heads centred on their x at 40 mm, values centred below them at 46 mm.
    const struct
    {
        const char* cabeza;
        const char* dato;
        // The middle of the column in millimetres. BANCO's cell runs from 80 to 95, hence 87.5;
        // CAJA's from 95 to 110, hence 102.5; FECHA's from 110 to 130, hence 120.
        double centro;
    } columnas[] = {{"BANCO", "BANCO1", 87.5}, {"CAJA", "CAJA1", 102.5}, {"FECHA", "05/03/2026", 120}};
    for (const auto& c : columnas) {
        SCOPED_TRACE(c.cabeza);
        const PalabraPdf cabeza = pdf.palabra(QString::fromLatin1(c.cabeza));
        const PalabraPdf dato = pdf.palabra(QString::fromLatin1(c.dato));
        EXPECT_NEAR(cabeza.centro(), c.centro, 0.5);
        EXPECT_NEAR(dato.centro(), c.centro, 0.5);
        EXPECT_NEAR(cabeza.arriba, 40, 1.0);
        EXPECT_NEAR(dato.arriba, 46, 1.0);
    }
    // The error band below the grid, left-aligned at 62 mm, with its description at 45 mm.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("NUM.")).izquierda, 62, 0.5);
    // In mixed case this is the first word of the description, not the FIRMA column head.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("Firma")).izquierda, 45, 0.5);
    EXPECT_TRUE(pdf.paginas[0].contains(QStringLiteral("DESCRIPCION: Firma vencida")));
}

TEST_F(ReportePdf, elPagoDeMuellajesConSuDomicilio)
{
    // The signature and the amount share one text here, and the extra fields hold the payer's
    // details: RFC, name, street, district, city and postcode.
    const QList<FilaResultado> filas{
        filaRevision(FIRMA, QStringLiteral("1234567"), QStringLiteral("ABCDEFGH - Importe: $12,345.00"),
                     {"RFC010101AAA", "NAVIERA DEL GOLFO", "AV. PUERTO 1", "COL. CENTRO", "VERACRUZ", "91700"}),
        filaRevision(ERROR, QStringLiteral("1234567"), QStringLiteral("Registro:01"), {"01", "12", "3"}),
    };
    const DocumentoPdf pdf = imprime(TipoRespuesta::MuellajesApi, filas, QStringLiteral("p1234001.045"));
    ASSERT_EQ(pdf.paginas.size(), 1);
    encabezado(pdf, 1, QStringLiteral("P1234001.045"));
    EXPECT_NEAR(pdf.palabra(QStringLiteral("RFC:")).arriba, 47, 1.0);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("NOMBRE:")).izquierda, 60, 0.5);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("VERACRUZ")).arriba, 59, 1.0);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("CP:")).izquierda, 100, 0.5);
    // The error band 26 mm below the signature, its description looked up in erroresa.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("ERROR:")).arriba, 66, 1.0);
    // endsWith also checks that nothing is printed after the last description.
    EXPECT_TRUE(pdf.paginas[0].endsWith(QStringLiteral("DESCRIPCION: Buque no registrado")));
}

TEST_F(ReportePdf, cadaEtiquetaTerminaAntesDeLaCeldaSiguiente)
{
    // Every field at the longest value it holds, in the widest digits.
    const QString pedimento = digitos(7);
    // Each kind gets a signature or folio row and an error row, so that the labels of both bands
    // are on the page.
    const QList<FilaResultado> validacion{
        filaRevision(FIRMA, pedimento, digitos(8)),
        filaRevision(ERROR, pedimento, QStringLiteral("Tipo:3 - Registro:501"), {"501", "0012", "3", "02", "01"})};
    const QList<FilaResultado> transito{
        filaRevision(FIRMA, pedimento, digitos(8)),
        filaRevision(ERROR, pedimento, QStringLiteral("x"),
                     {digitos(3), digitos(3), digitos(2), digitos(2), QStringLiteral("valor invalido")})};
    const QList<FilaResultado> pago{
        filaRevision(FIRMA, pedimento, digitos(10),
                     {digitos(10), digitos(3), digitos(2), QStringLiteral("88/88/8888"), QStringLiteral("88:88:88"),
                      digitos(9), digitos(9)}),
        filaRevision(ERROR, pedimento, QStringLiteral("07"))};
    const QList<FilaResultado> centralizado{
        filaRevision(FIRMA, pedimento, digitos(10),
                     {QStringLiteral("AAAA880808AAA"), digitos(2), digitos(10), QStringLiteral("88/88/8888"),
                      QStringLiteral("88:88:88")}),
        filaRevision(ERROR, pedimento, QStringLiteral("05"))};
    const QList<FilaResultado> sagarpa{filaRevision(QStringLiteral("FOLIO"), digitos(7), digitos(10)),
                                       filaRevision(ERROR, QString(), QStringLiteral("Tipo:1"), {"1", "15"})};
    const QList<FilaResultado> muellajes{
        filaRevision(FIRMA, pedimento, digitos(8) + QStringLiteral(" - Importe: ") + digitos(10),
                     {"RFC010101AAA", "NAVIERA", "CALLE", "COLONIA", "CIUDAD", "91700"}),
        filaRevision(ERROR, pedimento, QStringLiteral("Registro:01"), {"01", "12", "3"})};
    const struct
    {
        TipoRespuesta tipo;
        // A reference to one of the lists above, which must therefore stay alive as long as casos.
        const QList<FilaResultado>& filas;
        QList<Celda> celdas;
    } casos[] = {
        {TipoRespuesta::Validacion, validacion,
         {{u"PEDIMENTO", 200, 400}, {u"DESCRIPCION:", 200, 430}, {u"FIRMA", 570, 680}, {u"8888888", 400, 550}}},
        {TipoRespuesta::Transito, transito,
         {{u"PEDIMENTO", 200, 400},
          {u"REGISTRO", 570, 730},
          {u"TIPO REG.", 840, 1050},
          {u"CAMPO", 1160, 1290},
          {u"CVE. ERROR", 1400, 1600},
          {u"DESCRIPCION:", 200, 450}}},
        {TipoRespuesta::PagoElectronico, pago,
         {{u"PEDIMENTO", 200, 400},
          {u"FIRMA", 400, 600},
          {u"OP. BANC.", 600, 800},
          {u"BANCO", 800, 950},
          {u"CAJA", 950, 1100},
          {u"FECHA", 1100, 1300},
          {u"HORA", 1300, 1500},
          {u"MONTO PAG.", 1500, 1750},
          {u"CONTRIB. PAG.", 1750, 2000},
          {u"NUM. ERROR", 600, 850},
          {u"DESCRIPCION:", 200, 450}}},
        {TipoRespuesta::PagoElectronicoCentralizado, centralizado,
         {{u"PEDIMENTO", 200, 400},
          {u"FIRMA", 400, 650},
          {u"R.F.C.", 650, 950},
          {u"AAAA880808AAA", 650, 950},
          {u"CAJA", 950, 1100},
          {u"OPERACIÓN", 1100, 1350},
          {u"FECHA", 1350, 1600},
          {u"HORA", 1600, 1800},
          {u"NUM. ERROR", 600, 850}}},
        {TipoRespuesta::Sagarpa, sagarpa,
         {{u"OPERACIÓN", 200, 400}, {u"FOLIO", 650, 850}, {u"OPERACION", 200, 400}, {u"DESCRIPCION:", 200, 450}}},
        {TipoRespuesta::MuellajesApi, muellajes,
         {{u"PEDIMENTO", 200, 400}, {u"FIRMA / IMPORTE", 650, 1000}, {u"DESCRIPCION:", 200, 450}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        const DocumentoPdf pdf = imprime(c.tipo, c.filas, QStringLiteral("m1234001.err"));
        for (const Celda& celda : c.celdas) {
            const QString etiqueta = u(celda.etiqueta);
            SCOPED_TRACE(etiqueta.toStdString());
            const QList<PalabraPdf> halladas = etiquetas(pdf, etiqueta);
            // Without this check a label that was never printed would pass, as the loop below
            // would have nothing to measure.
            EXPECT_FALSE(halladas.isEmpty());
            // Every occurrence has to fit, so a label listed for a kind must not appear as the
            // same whole words outside its cell, for example in a description.
            for (const PalabraPdf& p : halladas) {
                EXPECT_GT(p.izquierda, celda.desde / 10.0);
                EXPECT_LT(p.derecha, celda.hasta / 10.0);
            }
        }
    }
}

TEST_F(ReportePdf, unaDescripcionLargaNoPasaDeLaPaginaNiDeSuBanda)
{
    // Tránsito's description is the rest of the record, however long.
    const QString larga = QStringLiteral("LA CLAVE DECLARADA NO CORRESPONDE AL PADRON VIGENTE ").repeated(33).left(1650);
    const auto error = [&](const QString& pedimento, const QString& texto) {
        return filaRevision(ERROR, pedimento, QStringLiteral("x"), {"501", "1", "2", "33", texto});
    };
    // Runs the whole check for one paper size. An ASSERT that fails in here leaves only the
    // lambda, so the Letter run still happens after a failed A4 run.
    const auto comprueba = [&](bool carta, double alto, double limite) {
        SCOPED_TRACE(carta ? "carta" : "A4");
        QList<FilaResultado> filas;
        // Numbers 1000000 to 1000021, padded to keep seven digits. They fill the paper ahead of
        // the errors, and their common prefix lets the filter below drop them.
        for (int i = 0; i < 22; ++i)
            filas.append(filaRevision(FIRMA, QStringLiteral("10000%1").arg(i, 2, 10, QLatin1Char('0')),
                                      QStringLiteral("F")));
        filas.append(error(QStringLiteral("2000001"), larga));
        // Mid-page: three lines of description, then the next band.
        filas.append(error(QStringLiteral("2000002"), larga.left(330)));
        filas.append(error(QStringLiteral("2000003"), QStringLiteral("CORTA")));
        const DocumentoPdf pdf = imprime(TipoRespuesta::Transito, filas, QStringLiteral("t1234001.err"), carta);
        // Shows that the paper choice reached the PDF, without which the limit below would be
        // measured against the wrong page.
        EXPECT_NEAR(pdf.alto, alto, 0.5);
        ASSERT_GE(pdf.paginas.size(), 2);
        for (const PalabraPdf& p : pdf.palabras)
            EXPECT_LT(p.abajo, limite) << p.texto.toStdString() << " en la página " << p.pagina;
        // Nothing of the description is lost.
        QString impresa;
        // Rebuilds the descriptions by leaving out the rest. The header lies above 30 mm;
        // PEDIMENTO and DESCRIPCION: start left of 45 mm, where descriptions begin, with 0.1 mm of
        // tolerance. The remaining heads and field values are excluded by their text, so a new
        // head or value in these rows must be added here.
        for (const PalabraPdf& p : pdf.palabras)
            if (p.arriba > 30 && p.izquierda >= 44.9 && p.texto != QStringLiteral("CORTA") &&
                !p.texto.startsWith(QStringLiteral("1000")) && !p.texto.startsWith(QStringLiteral("2000")) &&
                p.texto != QStringLiteral("F") && p.texto != QStringLiteral("FIRMA") &&
                !QStringList{"501", "1", "2", "33", "REGISTRO", "TIPO", "REG.", "CAMPO", "CVE.", "ERROR"}.contains(
                    p.texto))
                impresa += p.texto;
        // Spaces are removed on both sides because the PDF is compared word by word and line
        // breaks replace some of them. The order of the two texts is that of their rows.
        EXPECT_EQ(impresa, QString(larga + larga.left(330)).remove(u' '));
        // Each band's description ends above the next band's frame, 1 mm over its line.
        for (const auto& [anterior, siguiente] :
             {std::pair{QStringLiteral("2000001"), QStringLiteral("2000002")},
              std::pair{QStringLiteral("2000002"), QStringLiteral("2000003")}}) {
            SCOPED_TRACE(anterior.toStdString());
            const PalabraPdf banda = pdf.palabra(anterior);
            const PalabraPdf proxima = pdf.palabra(siguiente);
            // Heights can be compared only within one page, so the two bands must share it before
            // the loop below means anything.
            ASSERT_EQ(banda.pagina, proxima.pagina);
            // Becomes the lowest bottom edge among the words that start below this band's first
            // line and above the next band's.
            double fondo = 0;
            for (const PalabraPdf& p : pdf.palabras)
                if (p.pagina == banda.pagina && p.arriba > banda.arriba && p.arriba < proxima.arriba)
                    fondo = std::max(fondo, p.abajo);
            EXPECT_LT(fondo, proxima.arriba - 1);
        }
    };
    // The limit is 32 mm above the foot on both papers: 297 - 265 and 279.4 - 247.4.
    comprueba(false, 297, 265);
    // On Letter the last band ends as far above the page's foot as on A4.
    comprueba(true, 279.4, 247.4);
}

TEST_F(ReportePdf, laVistaPreviaNoRetieneElCatalogo)
{
    // Another workstation writes the catalogue while the preview waits on the user.
    DialogosGuionados dialogos;
    // Handed to the scripted step that writes to the database; it must still be empty after the
    // print.
    QString escritura;
    dialogos.agrega(escribeDuranteLaVistaPrevia(e.rutaBd(), escritura));
    SuperficieQt s({[] { return QString(); }, &dialogos, nullptr, QStringLiteral("Revision"), {}});
    CatalogoRevision catalogo(e.estado->Conexion);
    // Two errors with different codes, so the document needs more than one lookup in the
    // catalogue.
    const QList<FilaResultado> filas{filaRevision(ERROR, QStringLiteral("3001235"), QStringLiteral("07")),
                                     filaRevision(ERROR, QStringLiteral("3001236"), QStringLiteral("05"))};
    EXPECT_FALSE(Imprime_Revision(QStringLiteral("r1234001.045"), static_cast<int>(TipoRespuesta::PagoElectronico), {},
                                  s, filas, catalogo, AHORA));
    EXPECT_EQ(escritura, QString());
    // Reads through the database path and not through the catalogue object, to confirm that the
    // other writer's row was really stored.
    EXPECT_EQ(BdPrueba::consultaColumna(e.rutaBd(), QStringLiteral("select descripcion from erroresb where num_error = 900")),
              QStringList{QStringLiteral("Nueva")});
    // The same object looks up again after the document.
    const BusquedaCatalogo otra = catalogo.busca(TipoRespuesta::PagoElectronico, filas[0]);
    // The result is unwrapped in two levels, and each ASSERT has to come before the dereference
    // that relies on it.
    ASSERT_TRUE(otra);
    ASSERT_TRUE(*otra);
    EXPECT_EQ((*otra)->descripcion, QStringLiteral("Firma vencida"));
}

TEST_F(ReportePdf, unaDescripcionMasLargaQueLaPaginaSigueEnLaSiguiente)
{
    QString larga;
    // The numbers make each word unique, so a lost, repeated or misplaced one shows up. The loop
    // ends with PALABRA1092, at 12006 characters.
    for (int i = 0; larga.size() < 12000; ++i)
        larga += QStringLiteral("PALABRA%1 ").arg(i);
    // Removes the last space; otherwise split would give an empty final element that no printed
    // word could match.
    larga = larga.trimmed();
    const QList<FilaResultado> filas{
        filaRevision(FIRMA, QStringLiteral("1000001"), QStringLiteral("F")),
        filaRevision(ERROR, QStringLiteral("2000001"), QStringLiteral("x"), {"501", "1", "2", "33", larga}),
        filaRevision(ERROR, QStringLiteral("2000002"), QStringLiteral("x"), {"501", "1", "2", "33", "FINAL"})};
    const DocumentoPdf pdf = imprime(TipoRespuesta::Transito, filas, QStringLiteral("t1234001.err"));
    ASSERT_GE(pdf.paginas.size(), 3);
    for (const PalabraPdf& p : pdf.palabras)
        EXPECT_LT(p.abajo, 265) << p.texto.toStdString() << " en la página " << p.pagina;
    // Every word once, in order, from its band's page on; every page with its header.
    QStringList impresas;
    for (const PalabraPdf& p : pdf.palabras)
        if (p.texto.startsWith(QStringLiteral("PALABRA")))
            impresas.append(p.texto);
    // Comparing the lists checks number, content and order at once, across the page breaks.
    EXPECT_EQ(impresas, larga.split(u' '));
    // The description has to begin beside its own band and continue from there, not move as a
    // whole to a new page.
    EXPECT_EQ(pdf.palabra(QStringLiteral("PALABRA0")).pagina, pdf.palabra(QStringLiteral("2000001")).pagina);
    for (int p = 1; p <= pdf.paginas.size(); ++p)
        encabezado(pdf, p, QStringLiteral("T1234001.ERR"));
    // The next band after the last of it, on the same page.
    const PalabraPdf ultima = pdf.palabra(larga.split(u' ').last());
    const PalabraPdf siguiente = pdf.palabra(QStringLiteral("2000002"));
    EXPECT_EQ(siguiente.pagina, ultima.pagina);
    // The 1 mm is the height of the next band's frame above its first line, as in the previous
    // description test.
    EXPECT_GT(siguiente.arriba - 1, ultima.abajo);
}
