#include "ayudas/ImprimeQString.h"
#include "ayudas/LectorPdf.h"
#include "platform/impresion/ImpresionTexto.h"
#include "transfer/ui/DialogosGuionados.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace
{
const QString TEXTO = QStringLiteral("PRIMERA LINEA DEL ARCHIVO\nSEGUNDA LINEA DEL ARCHIVO");

void selecciona(QTextEdit& caja, const QString& parte)
{
    QTextCursor cursor(caja.document());
    const int inicio = int(caja.toPlainText().indexOf(parte));
    cursor.setPosition(inicio);
    cursor.setPosition(inicio + int(parte.size()), QTextCursor::KeepAnchor);
    caja.setTextCursor(cursor);
}
} // namespace

TEST(ImpresionTexto, conCarpetaPdfEscribeLaCajaOSuSeleccionSinVentana)
{
    QTemporaryDir dir;
    QTextEdit caja;
    caja.setPlainText(TEXTO);
    ImpresionTextoQt impresion([&] { return dir.path(); }, nullptr, nullptr);
    ASSERT_FALSE(impresion.imprime(caja, QStringLiteral("k1234001.045")));
    selecciona(caja, QStringLiteral("SEGUNDA LINEA"));
    ASSERT_FALSE(impresion.imprime(caja, QStringLiteral("k1234001.045")));

    const QStringList pdfs = archivosPdf(dir.path());
    ASSERT_EQ(pdfs.size(), 2);
    // Qt numbers the pages at their foot.
    QStringList textos{leePdf(pdfs[0]).texto(), leePdf(pdfs[1]).texto()};
    textos.sort();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("PRIMERA LINEA DEL ARCHIVO SEGUNDA LINEA DEL ARCHIVO 1"),
                                   QStringLiteral("SEGUNDA LINEA 1")}));

    ImpresionTextoQt sinCarpeta([&] { return dir.filePath(QStringLiteral("falta")); }, nullptr, nullptr);
    const Fallo fallo = sinCarpeta.imprime(caja, QStringLiteral("k1234001.045"));
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->numero, 76);
}

TEST(ImpresionTexto, elDialogoDaLaImpresoraYCancelarNoImprimeNada)
{
    QTemporaryDir dir;
    const QString salida = dir.filePath(QStringLiteral("impresora.pdf"));
    QTextEdit caja;
    caja.setPlainText(TEXTO);
    DialogosGuionados dialogos;
    dialogos.agrega([](QDialog& d) { d.setResult(QDialog::Rejected); });
    dialogos.agrega([&](QDialog& d) {
        // The printer that the user picks: here one that writes a file.
        auto& dialogo = dynamic_cast<QPrintDialog&>(d);
        dialogo.printer()->setOutputFileName(salida);
        d.setResult(QDialog::Accepted);
    });
    ImpresionTextoQt impresion({}, &dialogos, nullptr);

    EXPECT_FALSE(impresion.imprime(caja, QStringLiteral("k1234001.045")));
    EXPECT_FALSE(QFile::exists(salida));
    EXPECT_FALSE(impresion.imprime(caja, QStringLiteral("k1234001.045")));
    EXPECT_EQ(dialogos.mostrados(), 2);
    ASSERT_TRUE(QFile::exists(salida));
    EXPECT_EQ(leePdf(salida).texto(), QStringLiteral("PRIMERA LINEA DEL ARCHIVO SEGUNDA LINEA DEL ARCHIVO 1"));
}
