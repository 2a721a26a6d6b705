/*
 * Draws documents on SuperficieQt, as a report would, and checks the PDF, the recorded strokes or
 * the preview that comes out. Drawing calls add strokes to pages held in memory, and
 * Termina_Documento then writes them to the PDF folder or opens the preview. Because the pages
 * stay in memory until then, a caller can return to an earlier one, and some tests inspect the
 * strokes directly.
 */
#include "ayudas/ImprimeQString.h"
#include "ayudas/LectorPdf.h"
#include "platform/impresion/PintaPaginas.h"
#include "platform/impresion/SuperficieQt.h"
#include "ayudas/DialogosGuionados.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The texts written on a page, in order.
QStringList textos(const QList<TrazoImpresion>& pagina)
{
    QStringList lista;
    for (const TrazoImpresion& t : pagina)
        if (t.forma == TrazoImpresion::Forma::Texto)
            lista.append(t.linea().toString());
    return lista;
}

// The folder is captured by value because the surface keeps the function after this call's
// argument may be gone.
SuperficieQt aCarpeta(const QString& carpeta)
{
    return SuperficieQt({[carpeta] { return carpeta; }, nullptr, nullptr, QStringLiteral("Prueba de impresión"), {}});
}
} // namespace

TEST(SuperficieQt, elPdfTienePosicionesPaginasYEstilosDelDocumento)
{
    QTemporaryDir dir;
    SuperficieQt s = aCarpeta(dir.path());
    s.Inicia_Documento();
    s.Fija_Unidades(2);
    s.Fija_Pagina(1);
    // Name and colour are taken from the current font, so that the calls below change just the
    // size and the style.
    const SuperficieImpresion::Fuente f = s.Lee_Fuente();
    s.Fija_Fuente(f.nombre, 100, SuperficieImpresion::ESTILO_NORMAL, f.color);
    s.Fija_Alineacion(SuperficieImpresion::ALINEA_CENTRO);
    // Coordinates here are tenths of a millimetre. With centred alignment x is the middle of the
    // text, so 1050 lands at 105 mm, the centre of a page 210 mm wide.
    s.Escribe_Texto(1050, 1000, QStringLiteral("CENTRADO"));
    s.Fija_Alineacion(SuperficieImpresion::ALINEA_IZQUIERDA);
    s.Escribe_Texto(300, 1500, QStringLiteral("IZQUIERDA"));
    s.Fija_Pluma(SuperficieImpresion::PLUMA_SOLIDA, 1, 0);
    s.Fija_Relleno(SuperficieImpresion::RELLENO_SOLIDO, 14527628);
    s.Dibuja_Rectangulo_Redondeado(100, 80, 2050, 2700, 50, 50);
    s.Dibuja_Linea(100, 260, 2050, 260);
    // Moving to the page after the current one is what creates it; there is no separate call for a
    // new page.
    s.Fija_Pagina(s.Pagina() + 1);
    // Alignment carries over to the new page: x = 200 is still the left edge, checked below as 20
    // mm.
    s.Escribe_Texto(200, 400, QStringLiteral("SEGUNDA"));
    // Back to the first page, as a footer is written after the last row.
    s.Fija_Pagina(1);
    s.Fija_Fuente(f.nombre, 90, SuperficieImpresion::ESTILO_CURSIVA, f.color);
    s.Escribe_Texto(200, 2715, QStringLiteral("PIE"));
    EXPECT_EQ(s.documento().paginas(), 2);
    ASSERT_FALSE(s.Termina_Documento());

    const QStringList pdfs = archivosPdf(dir.path());
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(s.ultimoPdf(), pdfs[0]);
    // Masks out the owner's read and write bits; what is left must be empty, so nobody else has
    // access and the file is not executable.
    EXPECT_EQ(QFile::permissions(pdfs[0]) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    const DocumentoPdf pdf = leePdf(pdfs[0]);
    EXPECT_NEAR(pdf.ancho, 210, 0.5);
    EXPECT_NEAR(pdf.alto, 297, 0.5);
    ASSERT_EQ(pdf.paginas.size(), 2);
    // The footer was written after the second page's text and still belongs to page one.
    EXPECT_EQ(pdf.paginas[0], QStringLiteral("CENTRADO IZQUIERDA PIE"));
    EXPECT_EQ(pdf.paginas[1], QStringLiteral("SEGUNDA"));

    const PalabraPdf centrado = pdf.palabra(QStringLiteral("CENTRADO"), 1);
    EXPECT_NEAR(centrado.centro(), 105, 0.5);
    // The text's top at y: its box starts at 100 mm and reaches about one line down.
    EXPECT_NEAR(centrado.arriba, 100, 1.0);
    EXPECT_GT(centrado.abajo, 102);
    EXPECT_LT(centrado.abajo, 105);
    const PalabraPdf izquierda = pdf.palabra(QStringLiteral("IZQUIERDA"), 1);
    EXPECT_NEAR(izquierda.izquierda, 30, 0.5);
    EXPECT_NEAR(pdf.palabra(QStringLiteral("SEGUNDA"), 2).izquierda, 20, 0.5);
    // 2715 tenths are 271.5 mm. The wider tolerance allows for the gap between the top of the text
    // box and the letters.
    EXPECT_NEAR(pdf.palabra(QStringLiteral("PIE"), 1).arriba, 271.5, 1.0);
}

// The count given back is not a number of lines but a length from which the caller works them out
// at 115 characters a line. It must therefore agree with the lines really drawn, also when the box
// is too narrow for that rule.
TEST(SuperficieQt, elTextoAjustadoCuentaSusLineasA115PorLinea)
{
    QTemporaryDir dir;
    SuperficieQt s = aCarpeta(dir.path());
    s.Inicia_Documento();
    const SuperficieImpresion::Fuente f = s.Lee_Fuente();
    s.Fija_Fuente(f.nombre, 60, 0, f.color);

    const QString palabras = QStringLiteral("EL PEDIMENTO NO CORRESPONDE A LA ADUANA DE DESPACHO DECLARADA ");
    struct Caso
    {
        QString texto;
        int x2;
        // 0: one line; 1: the lines that its length gives at 115 a line; 2: more lines than that.
        int forma;
        const char* nota;
    };
    // The sentence has 62 characters with its final space. Four copies, trimmed, make 247 and so
    // three lines by length; two make 123 and so two lines, but the box of 370 units needs more.
    // The 78 letters without a space would be one line by length and do not fit in 200 units.
    const Caso casos[] = {
        {QStringLiteral("UNA SOLA LINEA"), 2050, 0, "una línea: cuenta 0"},
        {palabras.repeated(4).trimmed(), 2050, 1, "varias líneas: cuenta su largo"},
        {palabras.repeated(2).trimmed(), 1000, 2, "caja angosta: más líneas que las que da su largo"},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").repeated(3), 630 + 200, 2, "una palabra más ancha que la caja"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // The page gathers the strokes of all the cases, so each case looks only at those added
        // after this point.
        const qsizetype antes = s.documento().pagina(1).size();
        // Starts at a value that no case expects, so a count that was never set cannot pass for
        // the 0 of a single line.
        int cuenta = -1;
        s.Escribe_Texto_Ajustado(c.texto, 630, 500, c.x2, 800, SuperficieImpresion::AJUSTE_PALABRAS, 2, cuenta);
        const QList<TrazoImpresion> pagina = s.documento().pagina(1);
        const qsizetype lineas = pagina.size() - antes;
        ASSERT_GE(lineas, 1);
        QStringList partes;
        for (qsizetype i = antes; i < pagina.size(); ++i) {
            partes.append(pagina[i].linea().toString());
            // The small margin absorbs rounding in the line positions.
            EXPECT_GE(pagina[i].x1, 630 - 0.01);
            if (i > antes) {
                EXPECT_GT(pagina[i].y1, pagina[i - 1].y1);
            }
        }
        // Nothing of the text is lost, and words are not cut while they fit a line.
        EXPECT_EQ(partes.join(QString()).remove(u' '), QString(c.texto).remove(u' '));
        // Division rounded up: 115 characters give 1 and 116 give 2.
        const qsizetype porLargo = (c.texto.size() + 114) / 115;
        switch (c.forma) {
        case 0:
            EXPECT_EQ(lineas, 1);
            // A single line counts as 0, not as its 14 characters, so a caller can tell that
            // nothing was wrapped.
            EXPECT_EQ(cuenta, 0);
            break;
        case 1:
            EXPECT_EQ(lineas, porLargo);
            EXPECT_EQ(cuenta, c.texto.size());
            break;
        default:
            EXPECT_GT(lineas, porLargo);
            // With more lines than the length gives, the count is raised until the same division
            // yields them: for four lines it must lie between 346 and 460.
            EXPECT_EQ((cuenta + 114) / 115, lineas) << cuenta;
            break;
        }
    }
}

TEST(SuperficieQt, losColoresYEstilosSonLosDelControl)
{
    // The red is in the lowest byte: 14527628 is 0xDDAC8C, so red is 0x8C (140), green 0xAC (172)
    // and blue 0xDD (221). Reading it as the usual RGB order would swap red and blue.
    EXPECT_EQ(PintaPaginas::color(14527628), QColor(140, 172, 221));
    EXPECT_EQ(PintaPaginas::color(0xDDAC8C), QColor(140, 172, 221));
    EXPECT_EQ(PintaPaginas::color(255), QColor(255, 0, 0));
    struct Caso
    {
        int estilo;
        bool negrita;
        bool cursiva;
    };
    // The style is a set of bits: 4 is bold, 8 is italic and 12 is both.
    for (const Caso c : {Caso{0, false, false}, Caso{4, true, false}, Caso{8, false, true}, Caso{12, true, true}}) {
        const QFont letra = PintaPaginas::fuente({QStringLiteral("Liberation Sans"), 80, c.estilo, 0}, 8);
        EXPECT_EQ(letra.bold(), c.negrita) << c.estilo;
        EXPECT_EQ(letra.italic(), c.cursiva) << c.estilo;
        // The size comes from the second argument and not from the 80 in the font, which lets the
        // caller scale it.
        EXPECT_DOUBLE_EQ(letra.pointSizeF(), 8);
    }
    // The default font comes from the set-up's font package.
    EXPECT_EQ(QFontInfo(PintaPaginas::fuente(SuperficieQt::FUENTE_PREDETERMINADA, 10)).family(),
              QStringLiteral("Liberation Sans"));
}

TEST(SuperficieQt, unaCarpetaQueNoExisteEsUnFalloSinArchivo)
{
    QTemporaryDir dir;
    const QString falta = dir.filePath(QStringLiteral("no_existe"));
    SuperficieQt s = aCarpeta(falta);
    // The missing folder does not disturb the drawing; the failure comes when the document is
    // finished.
    s.Inicia_Documento();
    s.Escribe_Texto(100, 100, QStringLiteral("NADA"));
    const Fallo fallo = s.Termina_Documento();
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->numero, 76);
    EXPECT_TRUE(fallo->descripcion.contains(falta)) << fallo->descripcion.toStdString();
    EXPECT_TRUE(s.ultimoPdf().isEmpty());
    // Lists the parent folder, which does exist, in case the file was written there instead.
    EXPECT_TRUE(archivosPdf(dir.path()).isEmpty());
}

TEST(SuperficieQt, dosDocumentosDelMismoNombreNoSePisan)
{
    QTemporaryDir dir;
    // A new surface for each document, so the names must differ without help from a counter kept
    // in the object.
    for (const char* texto : {"PRIMERO", "SEGUNDO", "TERCERO"}) {
        // The name carries a path step, an accent and a space. In the file name "../" becomes "_",
        // "ó" becomes "o" and the space becomes "_", with a "-" before the part that makes it
        // unique.
        SuperficieQt s({[&] { return dir.path(); }, nullptr, nullptr, QStringLiteral("../Revisión m1234001.err"), {}});
        s.Inicia_Documento();
        s.Escribe_Texto(100, 100, QString::fromLatin1(texto));
        ASSERT_FALSE(s.Termina_Documento());
        // The document's name never leads out of the folder.
        EXPECT_EQ(QFileInfo(s.ultimoPdf()).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(s.ultimoPdf()).fileName().startsWith(QStringLiteral("_Revision_m1234001.err-")))
            << s.ultimoPdf().toStdString();
    }
    const QStringList pdfs = archivosPdf(dir.path());
    ASSERT_EQ(pdfs.size(), 3);
    QStringList leidos;
    for (const QString& p : pdfs)
        leidos.append(leePdf(p).texto());
    // Sorted because the order of the files in the folder need not be that of writing.
    leidos.sort();
    EXPECT_EQ(leidos, (QStringList{QStringLiteral("PRIMERO"), QStringLiteral("SEGUNDO"), QStringLiteral("TERCERO")}));
}

TEST(SuperficieQt, sinCarpetaPdfElDocumentoSeAbreEnLaVistaPrevia)
{
    QTemporaryDir dir;
    DialogosGuionados dialogos;
    int paginasVistas = 0;
    // Runs inside Termina_Documento, while the preview is open. A failed ASSERT here leaves just
    // this lambda, and paginasVistas would then stay 0 and fail the check below.
    dialogos.agrega([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("vistaPrevia"));
        auto* vista = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vista, nullptr);
        // Has the pages laid out now, so that the count on the next line does not depend on the
        // window having been painted.
        vista->updatePreview();
        paginasVistas = vista->pageCount();
    });
    SuperficieQt s({[] { return QString(); }, &dialogos, nullptr, QStringLiteral("Vista"), {}});
    s.Inicia_Documento();
    s.Escribe_Texto(100, 100, QStringLiteral("UNO"));
    // Nothing is written on page two, yet it must appear as a blank page: the preview counts
    // three.
    s.Fija_Pagina(2);
    s.Fija_Pagina(3);
    s.Escribe_Texto(100, 100, QStringLiteral("TRES"));
    EXPECT_FALSE(s.Termina_Documento());
    EXPECT_EQ(dialogos.mostrados(), 1);
    EXPECT_EQ(paginasVistas, 3);
    EXPECT_TRUE(s.ultimoPdf().isEmpty());
    // The strokes can still be read after the document is finished, and the last text is on page
    // three, not moved up to the blank one.
    EXPECT_EQ(textos(s.documento().pagina(3)), QStringList{QStringLiteral("TRES")});
}
