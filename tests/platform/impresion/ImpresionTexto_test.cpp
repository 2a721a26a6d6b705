/*
 * Prints a text document through ImpresionTextoQt and reads the resulting PDF back to check it.
 * With a folder function the text goes straight to a file there; without one a print dialog,
 * answered here by a script, chooses the printer. Success and cancellation both come back as an
 * empty Fallo.
 */
#include "ayudas/ImprimeQString.h"
#include "ayudas/LectorPdf.h"
#include "platform/impresion/ImpresionTexto.h"
#include "ayudas/DialogosGuionados.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace
{
const QString TEXTO = QStringLiteral("PRIMERA LINEA DEL ARCHIVO\nSEGUNDA LINEA DEL ARCHIVO");
} // namespace

TEST(ImpresionTexto, conCarpetaPdfEscribeElTextoSinVentana)
{
    QTemporaryDir dir;
    QTextDocument texto;
    texto.setPlainText(TEXTO);
    ImpresionTextoQt impresion([&] { return dir.path(); }, nullptr, nullptr);
    ASSERT_FALSE(impresion.imprime(texto, QStringLiteral("k1234001.045")));
    // The same document and name once more: the second PDF must not replace the first.
    ASSERT_FALSE(impresion.imprime(texto, QStringLiteral("k1234001.045")));

    const QStringList pdfs = archivosPdf(dir.path());
    ASSERT_EQ(pdfs.size(), 2) << "cada impresión, su archivo";
    // Qt numbers the pages at their foot.
    EXPECT_EQ(leePdf(pdfs[0]).texto(), QStringLiteral("PRIMERA LINEA DEL ARCHIVO SEGUNDA LINEA DEL ARCHIVO 1"));
    // No read permission for the group or for others, as the printed text may be confidential.
    EXPECT_EQ(QFile::permissions(pdfs[0]) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_NEAR(leePdf(pdfs[0]).alto, 297, 0.5) << "A4";

    // Letter where the setting says so.
    QTemporaryDir carta;
    // The fourth argument is asked for the paper size; left out, as above, the result is A4.
    ImpresionTextoQt enCarta([&] { return carta.path(); }, nullptr, nullptr, [] { return true; });
    ASSERT_FALSE(enCarta.imprime(texto, QStringLiteral("k1234001.045")));
    ASSERT_EQ(archivosPdf(carta.path()).size(), 1);
    const DocumentoPdf pdfCarta = leePdf(archivosPdf(carta.path())[0]);
    EXPECT_NEAR(pdfCarta.ancho, 215.9, 0.5);
    EXPECT_NEAR(pdfCarta.alto, 279.4, 0.5);

    // A folder that does not exist is reported, not created.
    ImpresionTextoQt sinCarpeta([&] { return dir.filePath(QStringLiteral("falta")); }, nullptr, nullptr);
    const Fallo fallo = sinCarpeta.imprime(texto, QStringLiteral("k1234001.045"));
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->numero, 76);
}

TEST(ImpresionTexto, elDialogoDaLaImpresoraYCancelarNoImprimeNada)
{
    QTemporaryDir dir;
    const QString salida = dir.filePath(QStringLiteral("impresora.pdf"));
    QTextDocument texto;
    texto.setPlainText(TEXTO);
    DialogosGuionados dialogos;
    // The scripts answer in the order they were added: the first print is cancelled, the second
    // accepted.
    dialogos.agrega([](QDialog& d) { d.setResult(QDialog::Rejected); });
    dialogos.agrega([&](QDialog& d) {
        // The printer that the user picks: here one that writes a file.
        auto& dialogo = dynamic_cast<QPrintDialog&>(d);
        dialogo.printer()->setOutputFileName(salida);
        d.setResult(QDialog::Accepted);
    });
    // No folder function is given, so both calls below go through the dialogs.
    ImpresionTextoQt impresion({}, &dialogos, nullptr);

    EXPECT_FALSE(impresion.imprime(texto, QStringLiteral("k1234001.045")));
    // Checked between the two prints, since the second one creates this file.
    EXPECT_FALSE(QFile::exists(salida));
    EXPECT_FALSE(impresion.imprime(texto, QStringLiteral("k1234001.045")));
    EXPECT_EQ(dialogos.mostrados(), 2);
    ASSERT_TRUE(QFile::exists(salida));
    EXPECT_EQ(leePdf(salida).texto(), QStringLiteral("PRIMERA LINEA DEL ARCHIVO SEGUNDA LINEA DEL ARCHIVO 1"));
}
