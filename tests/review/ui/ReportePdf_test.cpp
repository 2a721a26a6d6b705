/*
 * Prints review reports to real PDF files, reads them back and checks words and their places in
 * millimetres. A test builds its rows by hand and passes them to imprime, which prints them
 * through SuperficieQt and returns the parsed document; encabezado then checks the header of one
 * page and the test checks its own bands. The clock value and the locale are fixed, and
 * descriptions that the rows lack come from the catalogue of the test database, so the results can
 * be compared with constants.
 */
#include "../EntornoRevision.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/LectorPdf.h"
#include "platform/impresion/SuperficieQt.h"
#include "review/logica/ReporteRevision.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{
// Expected in the header as 05/MAR/2026 and 02:07: the hour is on a twelve-hour clock and the
// seconds are dropped, so 14:07:09 becomes 02:07.
const QDateTime AHORA(QDate(2026, 3, 5), QTime(14, 7, 9));
const QString ERROR = QStringLiteral("ERROR");
const QString FIRMA = QStringLiteral("FIRMA");

// One review report of each family of bands, printed to a PDF file and read back.
class ReportePdf : public testing::Test
{
protected:
    // The default locale belongs to the whole process, so TearDown puts the C locale back for the
    // tests that run afterwards.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    DocumentoPdf imprime(TipoRespuesta tipo, const QList<FilaResultado>& filas, const QString& archivo)
    {
        // One folder per kind, so a report of another kind in the same environment would not upset
        // the count of one PDF below.
        const QString carpeta = e.temporal(QStringLiteral("pdf_%1").arg(static_cast<int>(tipo)));
        QDir().mkpath(carpeta);
        SuperficieQt s({[carpeta] { return carpeta; }, nullptr, nullptr, QStringLiteral("Revision")});
        CatalogoRevision catalogo(e.estado->Conexion);
        EXPECT_FALSE(Imprime_Revision(archivo, static_cast<int>(tipo), {}, s, filas, catalogo, AHORA));
        const QStringList pdfs = archivosPdf(carpeta);
        EXPECT_EQ(pdfs.size(), 1);
        // ASSERT cannot be used in a function that returns a value. Without a file the caller gets
        // an empty document, and its own check of the page count stops the test.
        return pdfs.isEmpty() ? DocumentoPdf() : leePdf(pdfs[0]);
    }

    // The header: both lines centred on 105 mm, the title 10 mm from the top.
    static void encabezado(const DocumentoPdf& pdf, int pagina, const QString& archivo)
    {
        SCOPED_TRACE(pagina);
        // pagina counts from 1 and paginas from 0; the page must exist, so callers check the page
        // count first.
        EXPECT_TRUE(pdf.paginas[pagina - 1].startsWith(u(u"REVISIÓN DEL ARCHIVO DE RESULTADO DE VALIDACIÓN ") + archivo +
                                                      QStringLiteral(" FECHA: 05/MAR/2026 - HORA: 02:07")));
        const PalabraPdf primera = pdf.palabra(u(u"REVISIÓN"), pagina);
        const PalabraPdf ultima = pdf.palabra(archivo, pagina);
        // The file name is the last word of the title, so the midpoint of these outer edges is the
        // centre of the line: edges at 50 and 160 mm would give 105.
        EXPECT_NEAR((primera.izquierda + ultima.derecha) / 2, 105, 1.0);
        EXPECT_NEAR(primera.arriba, 10, 1.0);
        EXPECT_NEAR(pdf.palabra(QStringLiteral("FECHA:"), pagina).arriba, 20, 1.0);
    }

    EntornoRevision e;
};
} // namespace

TEST_F(ReportePdf, validacionEnDosPaginas)
{
    QList<FilaResultado> filas;
    // Nine pairs need 9 x 36 = 324 mm, more than a page holds. From 40 mm down, six pairs and one
    // signature fit; the remaining bands take 21 + 2 x 36 = 93 mm and end near 133 mm on page 2.
    for (int i = 0; i < 9; ++i) {
        filas.append(filaRevision(FIRMA, QStringLiteral("300%1").arg(i), QStringLiteral("FIRMA%1").arg(i)));
        filas.append(filaRevision(ERROR, QStringLiteral("400%1").arg(i), QStringLiteral("Tipo:3 - Registro:501"),
                                  {"501", "0012", "3", "02", "01"}));
    }
    const DocumentoPdf pdf = imprime(TipoRespuesta::Validacion, filas, QStringLiteral("m1234001.err"));
    ASSERT_EQ(pdf.paginas.size(), 2);
    // The name was passed in lower case and is expected in capitals.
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
    EXPECT_TRUE(pdf.paginas[1].contains(QStringLiteral("DESCRIPCION: El pedimento no corresponde a la patente")));
    for (const PalabraPdf& p : pdf.palabras)
        EXPECT_LT(p.abajo, 290) << p.texto.toStdString();
}

TEST_F(ReportePdf, laRejillaDeUnPago)
{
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
        double centro;
    } columnas[] = {{"BANCO", "BANCO1", 87.5}, {"CAJA", "CAJA1", 102.5}, {"FECHA", "05/03/2026", 120}};
    for (const auto& c : columnas) {
        SCOPED_TRACE(c.cabeza);
        const PalabraPdf cabeza = pdf.palabra(QString::fromLatin1(c.cabeza));
        const PalabraPdf dato = pdf.palabra(QString::fromLatin1(c.dato));
        // Centres are compared because a head and its value differ in width, so their left edges
        // would not line up.
        EXPECT_NEAR(cabeza.centro(), c.centro, 0.5);
        EXPECT_NEAR(dato.centro(), c.centro, 0.5);
        EXPECT_NEAR(cabeza.arriba, 40, 1.0);
        EXPECT_NEAR(dato.arriba, 46, 1.0);
    }
    // The error band below the grid, left-aligned at 62 mm, with its description at 45 mm.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("NUM.")).izquierda, 62, 0.5);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("Firma")).izquierda, 45, 0.5);
    EXPECT_TRUE(pdf.paginas[0].contains(QStringLiteral("DESCRIPCION: Firma vencida")));
}

TEST_F(ReportePdf, elPagoDeMuellajesConSuDomicilio)
{
    const QList<FilaResultado> filas{
        filaRevision(FIRMA, QStringLiteral("1234567"), QStringLiteral("ABCDEFGH - Importe: $12,345.00"),
                     {"RFC010101AAA", "NAVIERA DEL GOLFO", "AV. PUERTO 1", "COL. CENTRO", "VERACRUZ", "91700"}),
        filaRevision(ERROR, QStringLiteral("1234567"), QStringLiteral("Registro:01"), {"01", "12", "3"}),
    };
    const DocumentoPdf pdf = imprime(TipoRespuesta::MuellajesApi, filas, QStringLiteral("p1234001.045"));
    ASSERT_EQ(pdf.paginas.size(), 1);
    encabezado(pdf, 1, QStringLiteral("P1234001.045"));
    // The payer's lines fill the gap between the signature at 40 mm and the error band at 66 mm.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("RFC:")).arriba, 47, 1.0);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("NOMBRE:")).izquierda, 60, 0.5);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("VERACRUZ")).arriba, 59, 1.0);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("CP:")).izquierda, 100, 0.5);
    // The error band 26 mm below the signature, its description looked up in erroresa.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("ERROR:")).arriba, 66, 1.0);
    EXPECT_TRUE(pdf.paginas[0].endsWith(QStringLiteral("DESCRIPCION: Buque no registrado")));
}
