#include "EntornoCatalogo.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/DialogosGuionados.h"
#include "ayudas/EscrituraAjena.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/LectorPdf.h"
#include "catalogue/logica/ImpresionCatalogo.h"
#include "catalogue/ventanas/ModeloCatalogo.h"
#include "catalogue/ventanas/frmCatErr.h"
#include "platform/ajustes/Ajustes.h"
#include "platform/impresion/SuperficieQt.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

namespace
{
// The catalogue printed to a PDF file and read back.
DocumentoPdf imprime(const QString& carpeta, const ListaCatalogo& lista, bool carta = false)
{
    SuperficieQt s({[carpeta] { return carpeta; }, nullptr, nullptr, QStringLiteral("Catalogo"), [carta] { return carta; }});
    ImpresionCatalogo impresion(s, {});
    EXPECT_FALSE(impresion.Imprime_Catalogo(lista));
    return leePdf(s.ultimoPdf());
}

FilaCatalogo fila(std::array<QString, 4> claves, const QString& descripcion)
{
    return {QStringLiteral("1"), std::move(claves), descripcion};
}
} // namespace

TEST(ImpresionCatalogoPdf, cadaCabezaTerminaAntesDeLaSiguiente)
{
    // The heads of each kind in order, then where the descriptions start; keys at their widest.
    const struct
    {
        int tipo;
        QStringList cabezas;
        double xDescripcion;
    } casos[] = {
        {0, {"Tipo", u"Número"_qs, "Registro", "Campo"}, 63},
        {1, {u"Número"_qs}, 30},
        {2, {"Tipo", u"Código"_qs}, 45},
        {3, {u"Número"_qs}, 30},
        {4, {"Tipo", u"Número"_qs}, 45},
        {5, {"Tipo", "Registro", "Campo", "Consec."}, 62},
    };
    QTemporaryDir dir;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const QString carpeta = dir.filePath(QString::number(c.tipo));
        QDir().mkpath(carpeta);
        ListaCatalogo lista{c.tipo, QStringLiteral("Prueba"), {}};
        lista.filas.append(fila({QStringLiteral("8"), QStringLiteral("8888"), QStringLiteral("888"), QStringLiteral("888")},
                                QStringLiteral("DESCRIPCION")));
        const DocumentoPdf pdf = imprime(carpeta, lista);
        double fin = 0;
        for (const QString& cabeza : c.cabezas) {
            SCOPED_TRACE(cabeza.toStdString());
            const PalabraPdf p = pdf.palabra(cabeza);
            EXPECT_GT(p.izquierda, fin);
            fin = p.derecha;
        }
        EXPECT_LT(fin, c.xDescripcion);
        EXPECT_LT(fin, pdf.palabra(QStringLiteral("DESCRIPCION")).izquierda);
    }
}

TEST(ImpresionCatalogoPdf, laFilaSiguienteEmpiezaBajoLasLineasAjustadas)
{
    QTemporaryDir dir;
    // 116 characters that fit on one line of Pago Electrónico's box: the next row is one line lower.
    ListaCatalogo corta{1, QStringLiteral("Pago Electrónico"), {}};
    const QString una = QStringLiteral("BANCO NO AUTORIZADO ").repeated(6).left(116);
    corta.filas = {fila({QStringLiteral("101")}, una), fila({QStringLiteral("102")}, QStringLiteral("OTRA"))};
    const QString carpetaCorta = dir.filePath(QStringLiteral("corta"));
    QDir().mkpath(carpetaCorta);
    const DocumentoPdf pdfCorta = imprime(carpetaCorta, corta);
    EXPECT_NEAR(pdfCorta.palabra(QStringLiteral("102")).arriba - pdfCorta.palabra(QStringLiteral("101")).arriba, 5, 0.2);

    // A description of three lines: the next row starts below its last line, past the band's top.
    ListaCatalogo larga{0, QStringLiteral("Saai M3"), {}};
    const QString tres = QStringLiteral("EL CAMPO DECLARADO NO CORRESPONDE ").repeated(9).left(300);
    larga.filas = {fila({QStringLiteral("1"), QStringLiteral("101")}, tres),
                   fila({QStringLiteral("1"), QStringLiteral("102")}, QStringLiteral("OTRA"))};
    const QString carpetaLarga = dir.filePath(QStringLiteral("larga"));
    QDir().mkpath(carpetaLarga);
    const DocumentoPdf pdf = imprime(carpetaLarga, larga);
    const PalabraPdf primera = pdf.palabra(QStringLiteral("101"));
    const PalabraPdf segunda = pdf.palabra(QStringLiteral("102"));
    double fondo = 0;
    for (const PalabraPdf& p : pdf.palabras)
        if (p.arriba >= primera.arriba - 0.1 && p.arriba < segunda.arriba - 0.1)
            fondo = std::max(fondo, p.abajo);
    EXPECT_GT(fondo, primera.abajo + 4) << "tres líneas";
    EXPECT_LT(fondo, segunda.arriba - 1.5);
}

TEST(ImpresionCatalogoPdf, enCartaCadaPaginaCabeEnLaHoja)
{
    QTemporaryDir dir;
    ListaCatalogo lista{0, QStringLiteral("Saai M3"), {}};
    for (int i = 0; i < 120; ++i)
        lista.filas.append(fila({QStringLiteral("1"), QString::number(100 + i)},
                                QStringLiteral("CAMPO INVALIDO ").repeated(1 + i % 20)));
    const DocumentoPdf pdf = imprime(dir.path(), lista, true);
    EXPECT_NEAR(pdf.ancho, 215.9, 0.5);
    EXPECT_NEAR(pdf.alto, 279.4, 0.5);
    ASSERT_GE(pdf.paginas.size(), 3);
    // The frame ends at 270 mm and the footer below it: both on the sheet, with its margin.
    for (const PalabraPdf& p : pdf.palabras)
        EXPECT_LT(p.abajo, 276) << p.texto.toStdString();
    EXPECT_TRUE(pdf.texto(pdf.paginas.size()).endsWith(QStringLiteral("Página %1 de %1").arg(pdf.paginas.size())));
    // The footer stands as far above the sheet's foot as on A4, out of a printer's unprintable edge.
    QTemporaryDir dirA4;
    const DocumentoPdf a4 = imprime(dirA4.path(), lista);
    EXPECT_NEAR(pdf.alto - pdf.palabra(u"Página"_qs, 1).abajo, a4.alto - a4.palabra(u"Página"_qs, 1).abajo, 0.2);
    // No row passes the band limit, risen by the difference as the frame and the footer are.
    for (const PalabraPdf& p : pdf.palabras) {
        if (p.arriba > 30 && p.arriba < pdf.palabra(u"Página"_qs, p.pagina).arriba - 1) {
            EXPECT_LT(p.abajo, 247.4) << p.texto.toStdString() << " en la página " << p.pagina;
        }
    }
}

TEST(ImpresionCatalogoPdf, laVistaPreviaNoRetieneLaBase)
{
    EntornoCatalogo catalogo;
    BaseDatos bd(QStringLiteral("impresion_vista_previa"));
    ASSERT_FALSE(bd.abre(catalogo.ruta()));
    QTemporaryDir dir;
    Ajustes ajustes(dir.path(), false);
    AvisosGrabados avisos;
    DialogosGuionados dialogos;
    QString escritura;
    dialogos.agrega(escribeDuranteLaVistaPrevia(catalogo.ruta(), escritura));
    {
        frmCatErr ventana({bd, ajustes, avisos, &dialogos, {}});
        ventana.show();
        ventana.controles().cboErrores->setCurrentIndex(1);
        ventana.Opciones_Catalogo(QStringLiteral("filtrar"));
        ASSERT_GT(ventana.lista().rowCount(), 0);
        // A row of the list selected, as an office picks one before printing.
        ventana.controles().lvwErrores->setCurrentIndex(ventana.lista().index(0, 0));
        ventana.Opciones_Catalogo(QStringLiteral("imprimir"));
    }
    EXPECT_EQ(escritura, QString());
    EXPECT_EQ(dialogos.mostrados(), 1);
    EXPECT_TRUE(avisos.avisos().isEmpty());
}

TEST(ImpresionCatalogoPdf, unaDescripcionCortaDeLetrasAnchasNoPasaDelMarco)
{
    QTemporaryDir dir;
    // 115 characters or fewer, yet wider than the box on one line.
    ListaCatalogo lista{0, QStringLiteral("Saai M3"), {}};
    const QString anchas = QStringLiteral("MMMMMMMMMM ").repeated(11).left(115);
    lista.filas = {fila({QStringLiteral("1"), QStringLiteral("101")}, anchas),
                   fila({QStringLiteral("1"), QStringLiteral("102")}, QStringLiteral("OTRA"))};
    const DocumentoPdf pdf = imprime(dir.path(), lista);
    QStringList escritas;
    for (const PalabraPdf& p : pdf.palabras) {
        EXPECT_LT(p.derecha, 204) << p.texto.toStdString() << ": el marco termina en 205 mm";
        if (p.texto.startsWith(QStringLiteral("MMMMM")))
            escritas.append(p.texto);
    }
    EXPECT_EQ(escritas.join(u' '), anchas.trimmed());
    // The next row below the description's second line.
    double fondo = 0;
    for (const PalabraPdf& p : pdf.palabras)
        if (p.texto.startsWith(QStringLiteral("MMMMM")))
            fondo = std::max(fondo, p.abajo);
    EXPECT_LT(fondo, pdf.palabra(QStringLiteral("102")).arriba - 1.5);
}
