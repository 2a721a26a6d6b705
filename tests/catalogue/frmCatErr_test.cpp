/*
 * Drives the error catalogue window as a user would: picks a kind, fills the key boxes, searches,
 * opens the detail of a row and prints. The window runs on a sample database with recorded
 * notices, scripted dialogs and a recorded print surface, so the tests can read what it showed or
 * printed. The rule behind many of them is that the kind picked in the combo and the kind listed
 * by the last search are two different things: picking changes the boxes at once, while the list,
 * the detail and the print-out keep to the last search. One test prints to a real PDF instead and
 * measures the page.
 */
#include "ayudas/RecortesTexto.h"
#include "EntornoCatalogo.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/LectorPdf.h"
#include "ayudas/SuperficieGrabada.h"
#include "catalogue/ventanas/ModeloCatalogo.h"
#include "catalogue/ventanas/frmCatErr.h"
#include "catalogue/ventanas/frmMsgErr.h"
#include "platform/ajustes/Ajustes.h"
#include "platform/widgets/BarraTeclas.h"
#include "platform/widgets/Twips.h"
#include "ayudas/DialogosGuionados.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Expected widths are written in twips and pass through this before they are compared with the
// pixels of the view.
constexpr int px(int twips)
{
    return Twips::px(twips);
}

class frmCatErrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // abre returns a failure, so false means that the database opened.
        ASSERT_FALSE(bd.abre(catalogo.ruta()));
        // The surface is handed over to whoever asks for it, and swp only observes it. It stays
        // null until this function has run.
        abre([this] {
            auto s = std::make_unique<SuperficieGrabada>();
            swp = s.get();
            return s;
        });
    }

    // A new window; nothing for its real print surface.
    void abre(std::function<std::unique_ptr<SuperficieImpresion>()> superficie)
    {
        // A second call builds the new window first and then destroys the old one. The callback is
        // handed on as it comes, even empty.
        ventana = std::make_unique<frmCatErr>(frmCatErr::Servicios{bd, ajustes, avisos, &dialogos, superficie});
        ventana->show();
        // Clicks and visibility checks need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }

    const frmCatErr::Controles& ui() const { return ventana->controles(); }
    // Boxes run from 0 to 4 and labels from 1 to 6. Label 2 goes with box 0, the description, and
    // labels 3 to 6 go with boxes 1 to 4, which is why the tests write caja(n - 2).
    QLineEdit* caja(int n) const { return ui().txtErrores[n]; }
    QLabel* etiqueta(int n) const { return ui().lblErrores[n]; }
    // The kind is the position in the combo, from 0, Saai M3, to 5, Cartas Cupo.
    void elige(int tipo) const { ui().cboErrores->setCurrentIndex(tipo); }
    // Triggers the toolbar's own action, so the path from the button to the search is tested too.
    void filtra() const { ui().botones.value(QStringLiteral("filtrar"))->trigger(); }
    // One string per row with its six columns joined by bars: Id, four keys and the description,
    // as in "13|1|7|0|0|ESTRUCTURA".
    QStringList filas() const { return EntornoCatalogo::textos(ventana->lista().lista().filas); }

    QStringList titulos() const
    {
        QStringList t;
        for (int c = 0; c < ModeloCatalogo::COLUMNAS; ++c)
            t.append(ventana->lista().headerData(c, Qt::Horizontal).toString());
        return t;
    }

    // The width in twips as the window set it, 0 for a hidden column.
    int ancho(int columna) const
    {
        // Gives pixels, to be compared with px(); the hidden state is asked for separately so that
        // it can stand as 0.
        const QTreeView* l = ui().lvwErrores;
        return l->isColumnHidden(columna) ? 0 : l->columnWidth(columna);
    }

    // A double-click on the row, as the user makes it.
    void dobleClic(int fila) const
    {
        QTreeView* l = ui().lvwErrores;
        const QModelIndex i = l->model()->index(fila, ModeloCatalogo::DESCRIPCION);
        // A row outside the visible part has a rectangle outside the viewport, and the click would
        // miss it.
        l->scrollTo(i);
        // The first click of the pair, then the second.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(i).center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(i).center());
    }

    EntornoCatalogo catalogo;
    QTemporaryDir carpeta;
    // The settings live in a temporary folder, so carpeta has to be declared before them.
    Ajustes ajustes{carpeta.filePath(QStringLiteral("ajustes")), false};
    BaseDatos bd{QStringLiteral("prueba_frmCatErr")};
    AvisosGrabados avisos;
    DialogosGuionados dialogos;
    SuperficieGrabada* swp = nullptr;
    // Declared last and so destroyed first, while the services it was given still exist.
    std::unique_ptr<frmCatErr> ventana;
};
} // namespace

TEST_F(frmCatErrTest, unaVentanaNuevaYSuPrimeraBusqueda)
{
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("  Catálogos de Errores"));
    // The kind is already 0 although the combo shows no choice, and that is why a search before
    // any pick lists Saai M3.
    EXPECT_EQ(ventana->TipoCatalogo(), 0);
    QComboBox* combo = ui().cboErrores;
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QString());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    EXPECT_EQ(items, (QStringList{"Saai M3", "Pago Electrónico", "Sagarpa", "MuellajesAPI", "Encargo Conferido",
                                  "Cartas Cupo"}));
    const char* const ETIQUETAS[] = {"Catálogo", "Descripción", "Tipo", "Número", "Registro", "Campo"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(etiqueta(n)->text(), QString::fromUtf8(ETIQUETAS[n - 1])) << n;
        EXPECT_TRUE(etiqueta(n)->isVisible()) << n;
    }
    for (int n = 0; n < 5; ++n) {
        EXPECT_TRUE(caja(n)->isVisible()) << n;
        EXPECT_TRUE(caja(n)->text().isEmpty()) << n;
    }
    EXPECT_EQ(ventana->lista().rowCount(), 0);
    EXPECT_EQ(titulos(), (QStringList{"Id", "", "", "", "", "Descripción del Error"}));
    // The Id column is in the model but hidden from the user.
    EXPECT_EQ(ancho(0), 0);
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(ancho(c), px(650)) << c;
    EXPECT_EQ(ancho(5), px(9000));
    EXPECT_FALSE(ui().pgbErrores->isVisible());
    QStringList botones;
    for (QAction* a : ui().tlbErrores->actions())
        botones.append(a->objectName() + QLatin1Char('|') + a->text() + QLatin1Char('|') + a->toolTip());
    EXPECT_EQ(botones, (QStringList{"filtrar|Filtrar|Ejecuta el filtro del catálogo de errores",
                                    "imprimir|Imprimir|Imprime el catálogo de errores",
                                    "cerrar|Cerrar|Cierra el Catálogo de Errores"}));

    // Before any pick the search lists erroresm.
    filtra();
    // No box is filled, so the seven rows are the whole sample of erroresm.
    EXPECT_EQ(filas().size(), 7);
    EXPECT_EQ(filas().first(), QStringLiteral("13|1|7|0|0|ESTRUCTURA"));
    EXPECT_EQ(titulos(), (QStringList{"Id", "Tipo", "Núm", "Reg", "Campo", "Descripción del Error"}));
    EXPECT_TRUE(ui().lvwErrores->isVisible());
    EXPECT_TRUE(avisos.avisos().isEmpty());
    RecortesTexto::guardaCaptura(*ventana, QStringLiteral("frmCatErr"));
    // The list scrolls sideways: its columns are wider than the window.
    EXPECT_EQ(RecortesTexto::recortados(*ventana), QStringList({QStringLiteral("lvwErrores: barra de desplazamiento horizontal")}));
}

TEST_F(frmCatErrTest, unCambioDeTipoRetitulaYVaciaSoloLasCajasDeClaves)
{
    // Two conditions at once, the description and the field, bring the seven rows down to one. The
    // lower case "acción" has to find "ACCIÓN".
    caja(0)->setText(QStringLiteral("acción"));
    caja(4)->setText(QStringLiteral("3"));
    filtra();
    ASSERT_EQ(filas(), QStringList{QStringLiteral("11|3|12|501|3|ACCIÓN REPETIDA")});

    elige(2);
    EXPECT_EQ(ventana->TipoCatalogo(), 2);
    EXPECT_EQ(etiqueta(3)->text(), QStringLiteral("Tipo"));
    EXPECT_EQ(etiqueta(4)->text(), QStringLiteral("Código"));
    // Sagarpa has two keys, so labels 3 and 4 stay with boxes 1 and 2, while labels 5 and 6 go
    // away with boxes 3 and 4.
    for (int n : {3, 4}) {
        EXPECT_TRUE(etiqueta(n)->isVisible()) << n;
        EXPECT_TRUE(caja(n - 2)->isVisible()) << n;
        EXPECT_TRUE(caja(n - 2)->text().isEmpty()) << n;
    }
    for (int n : {5, 6}) {
        EXPECT_FALSE(etiqueta(n)->isVisible()) << n;
        EXPECT_FALSE(caja(n - 2)->isVisible()) << n;
    }
    // The description box, the list and its headings stay as the last search left them.
    EXPECT_EQ(caja(0)->text(), QStringLiteral("acción"));
    // The old heading "Núm" stays too: headings change with a search, not with a pick, and so they
    // keep describing the rows below them.
    EXPECT_EQ(filas().size(), 1);
    EXPECT_EQ(titulos()[2], QStringLiteral("Núm"));

    // The kind in use picked again changes nothing.
    caja(1)->setText(QStringLiteral("1"));
    caja(2)->setText(QStringLiteral("15"));
    // Setting a combo to the index it already has emits no currentIndexChanged, so the boxes are
    // not cleared.
    elige(2);
    EXPECT_EQ(caja(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(caja(2)->text(), QStringLiteral("15"));

    // Away and back: box 4 is shown again, empty.
    elige(0);
    // Box 4 is hidden by the next pick. It has to be emptied all the same, or the 3 would come
    // back with kind 0 and filter unseen.
    caja(4)->setText(QStringLiteral("3"));
    elige(1);
    EXPECT_EQ(etiqueta(3)->text(), QStringLiteral("Número"));
    EXPECT_TRUE(caja(1)->text().isEmpty());
    EXPECT_FALSE(caja(4)->isVisible());
    elige(0);
    EXPECT_TRUE(caja(4)->isVisible());
    EXPECT_TRUE(caja(4)->text().isEmpty());
    EXPECT_EQ(etiqueta(6)->text(), QStringLiteral("Campo"));
}

TEST_F(frmCatErrTest, lasColumnasDeClaveDeCadaTipo)
{
    struct Caso
    {
        QStringList titulos;
        // A width of 0 stands for a hidden column, as ancho reports it.
        std::array<int, 3> anchos; // columns 2 to 4 in twips
        // The first row listed. Keys that the kind lacks stay empty between the bars: "2|2||||DOS"
        // has Id 2, key 2 and three empty keys. The last two kinds leave the Id empty as well.
        const char* primera;
    };
    const Caso CASOS[] = {
        {{"Tipo", "Núm", "Reg", "Campo"}, {700, 700, 700}, "13|1|7|0|0|ESTRUCTURA"},
        {{"Núm", "", "", ""}, {0, 0, 0}, "2|2||||DOS"},
        {{"Tipo", "Cod", "", ""}, {700, 0, 0}, "2|1|3|||ÑANDÚ"},
        {{"Núm", "", "", ""}, {0, 0, 0}, "1|1||||MUELLE"},
        {{"Tipo", "Núm", "", ""}, {700, 0, 0}, "|1|9|||NORMATIVO"},
        {{"Tipo", "Reg", "Campo", "Consec"}, {700, 700, 700}, "|a|4|2|3|REGISTRO ANTERIOR"},
    };
    // Runs backwards so that kind 0, with all its key columns, comes after kinds that hide some; a
    // column that was not shown again would be noticed.
    for (int tipo = 5; tipo >= 0; --tipo) {
        SCOPED_TRACE(tipo);
        const Caso& c = CASOS[tipo];
        // The search has to follow the pick, because only the search sets headings and widths.
        elige(tipo);
        filtra();
        EXPECT_EQ(titulos(), QStringList{"Id"} + c.titulos + QStringList{"Descripción del Error"});
        EXPECT_EQ(ancho(0), 0);
        EXPECT_EQ(ancho(1), px(650));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ancho(i + 2), px(c.anchos[i])) << i + 2;
        EXPECT_EQ(ancho(5), px(9000));
        ASSERT_FALSE(filas().isEmpty());
        EXPECT_EQ(filas().first(), QString::fromUtf8(c.primera));
    }
}

TEST_F(frmCatErrTest, unValorRechazadoOUnaConsultaFallidaAvisanYDejanLaLista)
{
    // The list is filled first, so that the failed searches have something to leave untouched.
    filtra();
    ASSERT_EQ(filas().size(), 7);
    const QStringList antes = filas();
    const QStringList titulosAntes = titulos();

    // Not a number at all, in a box that takes one.
    caja(1)->setText(QStringLiteral("abc"));
    filtra();
    elige(1);
    // A number, but beyond the 16-bit range, whose upper end is 32767.
    caja(1)->setText(QStringLiteral("40000"));
    filtra();
    // Emptied so that the values pass and the search gets as far as the query, which then fails
    // for lack of its table.
    caja(1)->clear();
    catalogo.sql(QStringLiteral("drop table erroresb"));
    filtra();

    // One notice for each failed search, in order. A rejected value is a warning; a failed query
    // is critical.
    ASSERT_EQ(avisos.avisos().size(), 3);
    EXPECT_EQ(avisos.avisos()[0].texto, QStringLiteral("El valor de \"Tipo\" no es un número."));
    EXPECT_EQ(avisos.avisos()[0].icono, Avisos::Icono::Advertencia);
    EXPECT_EQ(avisos.avisos()[1].texto,
              QStringLiteral("El valor de \"Número\" debe ser un número entero entre -32768 y 32767."));
    EXPECT_TRUE(avisos.avisos()[2].texto.startsWith(QStringLiteral("No se pudo consultar el catálogo de errores.")));
    EXPECT_EQ(avisos.avisos()[2].icono, Avisos::Icono::Critico);
    for (const AvisosGrabados::Aviso& a : avisos.avisos())
        EXPECT_EQ(a.titulo, QStringLiteral("VELTRANO"));
    EXPECT_EQ(filas(), antes);
    // The headings are still those of kind 0 although kind 1 is now picked.
    EXPECT_EQ(titulos(), titulosAntes);
    EXPECT_TRUE(ui().lvwErrores->isVisible());
}

TEST_F(frmCatErrTest, elDetalleMuestraLaFilaPorElTipoQueLaListo)
{
    // An empty list opens nothing.
    ventana->lvwErrores_DblClick();
    EXPECT_EQ(dialogos.mostrados(), 0);

    // Before any pick the caption names no catalogue.
    filtra();
    // Queued before the double-click, because the check runs while the dialog is being shown.
    dialogos.agrega([this](QDialog& d) {
        ASSERT_EQ(&d, ventana->detalle());
        EXPECT_TRUE(d.isModal());
        EXPECT_TRUE(d.windowFlags().testFlag(Qt::Tool));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Catálogo de Errores - "));
        // Each key is followed by four spaces, the last one included.
        EXPECT_EQ(ventana->detalle()->controles().rtbErr1->toPlainText(),
                  QStringLiteral("Tipo: 3    Número: 12    Registro: 501    Campo: 2    "));
        EXPECT_EQ(ventana->detalle()->controles().rtbErr2->toPlainText(), QStringLiteral("FECHA INVÁLIDA"));
    });
    dobleClic(3);

    // Another kind, with its own key captions; a pick since the search changes nothing.
    elige(5);
    caja(1)->setText(QStringLiteral("A"));
    filtra();
    // The list still holds Cartas Cupo, and the title and key captions below have to name that
    // kind, not the one just picked.
    elige(1);
    dialogos.agrega([this](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Catálogo de Errores - Cartas Cupo"));
        EXPECT_EQ(ventana->detalle()->controles().rtbErr1->toPlainText(),
                  QStringLiteral("Tipo: A    Registro: 5    Campo: 1    Consec: 10    "));
        EXPECT_EQ(ventana->detalle()->controles().rtbErr2->toPlainText(), QStringLiteral("DIEZ"));
    });
    dobleClic(1);

    // A kind with one key shows one, and nothing of the row before.
    filtra();
    // A QPointer turns null when its object is destroyed, so the comparison after the double-click
    // shows that the same dialog was used again.
    QPointer<frmMsgErr> detalle = ventana->detalle();
    dialogos.agrega([this](QDialog&) {
        EXPECT_EQ(ventana->detalle()->controles().rtbErr1->toPlainText(), QStringLiteral("Número: 4    "));
        EXPECT_EQ(ventana->detalle()->controles().rtbErr2->toPlainText(), QStringLiteral("CUATRO"));
    });
    dobleClic(1);
    EXPECT_EQ(ventana->detalle(), detalle.data());
    // Three double-clicks on rows; the attempt on the empty list does not count.
    EXPECT_EQ(dialogos.mostrados(), 3);
}

TEST_F(frmCatErrTest, imprimirTrasUnCambioDeTipoImprimeElTipoListado)
{
    // With an empty list the surface is obtained, but no document is started.
    ventana->Opciones_Catalogo(QStringLiteral("imprimir"));
    ASSERT_TRUE(swp);
    EXPECT_EQ(swp->documentosIniciados(), 0);

    // The description is 150 characters, 25 times "larga ", long enough to pass the 115 tested
    // below. The row is listed last, which the progress check relies on.
    catalogo.sql(QStringLiteral("insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion) "
                                "values (20, 9, 9, 9, 9, '") +
                 QStringLiteral("larga ").repeated(25) + QStringLiteral("')"));
    elige(0);
    filtra();
    ASSERT_EQ(filas().size(), 8);
    // A selection to find again after printing.
    ui().lvwErrores->setCurrentIndex(ventana->lista().index(2, 0));
    // Picked after the search, so the print-out has to keep the title and columns of Saai M3.
    elige(2);

    // While it prints, the bar follows the rows and the window starts nothing else.
    bool visto = false;
    // The surface asks here how many characters fit on a line; answering with the full size means
    // that the text fits. The call comes in the middle of printing, which makes it the place to
    // look at the window at work.
    swp->ponCuentaAjustada([&](const QString& texto) {
        // Every row is measured; the long one, the last, is the one wrapped.
        if (texto.size() <= 115)
            return int(texto.size());
        // Without this flag, the checks in here could be skipped and the test would still pass.
        visto = true;
        EXPECT_TRUE(ui().pgbErrores->isVisible());
        EXPECT_EQ(ui().pgbErrores->maximum(), 8);
        EXPECT_EQ(ui().pgbErrores->value(), 8);
        // If the window obeyed, the search for "zzz" would empty the list and the second order
        // would start another document. The counts after printing, 8 rows and 1 document, show
        // that it did neither.
        caja(0)->setText(QStringLiteral("zzz"));
        ventana->Opciones_Catalogo(QStringLiteral("filtrar"));
        ventana->Opciones_Catalogo(QStringLiteral("imprimir"));
        return int(texto.size());
    });
    ui().botones.value(QStringLiteral("imprimir"))->trigger();
    EXPECT_TRUE(visto);
    EXPECT_EQ(swp->documentosIniciados(), 1);
    EXPECT_EQ(swp->documentosTerminados(), 1);
    EXPECT_EQ(filas().size(), 8);
    // The first row's texts begin with its Tipo, 1, and not with its Id, 13: the hidden column is
    // not printed.
    EXPECT_EQ(swp->textos(1).mid(0, 8), (QStringList{"Quembral", "Catálogo de Errores - Saai M3", "Tipo", "Número",
                                                      "Registro", "Campo", "Descripción del Error", "1"}));
    EXPECT_EQ(swp->textos(1).last(), QStringLiteral("Página 1 de 1"));
    EXPECT_FALSE(ui().pgbErrores->isVisible());
    EXPECT_EQ(ui().pgbErrores->value(), 0);
    EXPECT_EQ(ui().lvwErrores->currentIndex().row(), 2);
    // Printing the listed kind does not bring the combo back to it.
    EXPECT_EQ(ventana->TipoCatalogo(), 2);
    EXPECT_TRUE(avisos.avisos().isEmpty());
}

TEST_F(frmCatErrTest, lasClavesSeComparanExactamenteYLaCajaDeCierreOculta)
{
    // Near misses of real keys, by case or by a trailing space, must do nothing at all.
    for (const char* clave : {"Filtrar", "FILTRAR", "filtrar ", "otra", "", "Cerrar"})
        ventana->Opciones_Catalogo(QString::fromLatin1(clave));
    EXPECT_EQ(ventana->lista().rowCount(), 0);
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_TRUE(avisos.avisos().isEmpty());

    elige(3);
    filtra();
    caja(0)->setText(QStringLiteral("mue"));
    // Closing only hides the window. The kind, the text and the rows have to be there when it is
    // shown again.
    ventana->Opciones_Catalogo(QStringLiteral("cerrar"));
    EXPECT_FALSE(ventana->isVisible());
    ventana->show();
    // The window's own close box takes the same way: it accepts, and the object lives on.
    EXPECT_TRUE(ventana->close());
    EXPECT_FALSE(ventana->isVisible());
    ventana->show();
    EXPECT_EQ(ventana->TipoCatalogo(), 3);
    EXPECT_EQ(ui().cboErrores->currentText(), QStringLiteral("MuellajesAPI"));
    EXPECT_EQ(caja(0)->text(), QStringLiteral("mue"));
    // Still the rows of the earlier search: "mue" was typed after it and no new search has run.
    EXPECT_EQ(filas().size(), 2);
}

TEST_F(frmCatErrTest, elCatalogoImpresoEnUnPdf)
{
    const QString pdfs = carpeta.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(pdfs));
    // Set before the window is opened, so that it finds the folder in its settings.
    ajustes.ponCarpetaPdf(pdfs);
    // An empty callback makes the window use its real surface, which writes the PDF.
    abre({});
    // 49 rows: 46 on the first page, 3 on the second; one description wrapped over two lines.
    catalogo.sql(QStringLiteral("with recursive n(i) as (select 100 union all select i + 1 from n where i < 144) "
                                "insert into erroresb (num_error, descripcion) select i, 'PAGO ' || i from n; "
                                "update erroresb set descripcion = '") +
                 QStringLiteral("palabra ").repeated(18) + QStringLiteral("final' where num_error = 8"));
    elige(1);
    filtra();
    // The insert adds numbers 100 to 144, which is 45 rows, to the four of the sample.
    ASSERT_EQ(filas().size(), 49);
    ventana->Opciones_Catalogo(QStringLiteral("imprimir"));
    EXPECT_TRUE(avisos.avisos().isEmpty());

    const QStringList archivos = archivosPdf(pdfs);
    ASSERT_EQ(archivos.size(), 1);
    const DocumentoPdf pdf = leePdf(archivos[0]);
    ASSERT_EQ(pdf.paginas.size(), 2);
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pdf.texto(p).contains(QStringLiteral("Catálogo de Errores - Pago Electrónico")));
        EXPECT_TRUE(pdf.texto(p).contains(QStringLiteral("Página %1 de 2").arg(p)));
        // Measured on both pages, because the heading, the column titles and the page number have
        // to stand in the same place on each.
        EXPECT_NEAR(pdf.palabra(QStringLiteral("Quembral"), p).izquierda, 40, 0.5);
        EXPECT_NEAR(pdf.palabra(QStringLiteral("Número"), p).centro(), 17, 0.5);
        EXPECT_NEAR(pdf.palabra(QStringLiteral("Página"), p).arriba, 271.5, 1.0);
    }
    // The first row of the kind, so its height fixes where the list starts below the titles.
    const PalabraPdf dos = pdf.palabra(QStringLiteral("DOS"), 1);
    EXPECT_NEAR(dos.izquierda, 30, 0.5);
    EXPECT_NEAR(dos.arriba, 36, 1.0);
    EXPECT_TRUE(pdf.texto(2).contains(QStringLiteral("PAGO 144")));
    // The long description: its first word on the row's line, its last one line lower, inside the frame.
    const PalabraPdf primera = pdf.palabra(QStringLiteral("PALABRA"), 1);
    const PalabraPdf ultima = pdf.palabra(QStringLiteral("FINAL"), 1);
    EXPECT_NEAR(primera.izquierda, 30, 0.5);
    // The half unit allows the boxes of two adjoining lines to overlap slightly.
    EXPECT_GT(ultima.arriba, primera.abajo - 0.5);
    // Holds for each word on both pages, not just the wrapped ones: nothing may cross the right
    // edge of the frame.
    for (const PalabraPdf& w : pdf.palabras)
        EXPECT_LT(w.derecha, 205) << w.texto.toStdString();

    // A document that cannot go out (its folder is gone) is reported, and the window goes on.
    ASSERT_TRUE(QDir(pdfs).removeRecursively());
    // The order is given again on the same window, so the notice has to come from the lost folder
    // and not from a new set-up.
    ventana->Opciones_Catalogo(QStringLiteral("imprimir"));
    ASSERT_EQ(avisos.avisos().size(), 1);
    EXPECT_TRUE(avisos.avisos()[0].texto.startsWith(QStringLiteral("No se pudo imprimir el catálogo de errores.")))
        << avisos.avisos()[0].texto.toStdString();
    EXPECT_FALSE(ui().pgbErrores->isVisible());
    EXPECT_EQ(filas().size(), 49);
}

TEST_F(frmCatErrTest, unClicNoLlevaLaListaDeLadoYCadaBusquedaLaMuestraDesdeSuPrimeraColumna)
{
    filtra();
    QTreeView* l = ui().lvwErrores;
    QScrollBar* lado = l->horizontalScrollBar();
    // If the columns fitted in the window, the bar could not move and the zeros below would prove
    // nothing.
    ASSERT_GT(lado->maximum(), 0);
    // A click on the long description of a row: the key columns stay in sight.
    const QModelIndex descripcion = l->model()->index(2, ModeloCatalogo::DESCRIPCION);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(descripcion).center());
    EXPECT_EQ(l->currentIndex().row(), 2);
    // A Qt view normally scrolls to bring the clicked cell into sight, which here would push the
    // key columns out on the left.
    EXPECT_EQ(lado->value(), 0);
    // Moving by keyboard changes the current cell too, and must not scroll sideways either.
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(l->currentIndex().row(), 3);
    EXPECT_EQ(lado->value(), 0);

    // Scrolled sideways by hand, the list comes back to its first column with the next search.
    lado->setValue(lado->maximum());
    // The same search again: the return to the first column must not depend on the rows having
    // changed.
    filtra();
    EXPECT_EQ(lado->value(), 0);
}

TEST_F(frmCatErrTest, imprimirConLaImagenDeImprimirYLaVentanaEnteraEnLaPantalla)
{
    // QIcon has no comparison of its own, so both icons are drawn at the same size and compared as
    // images.
    const auto imagen = [this](const QIcon& icono) { return icono.pixmap(24, 24).toImage(); };
    const QIcon imprimir = ui().botones.value(QStringLiteral("imprimir"))->icon();
    EXPECT_EQ(imagen(imprimir), imagen(BarraTeclas::imagenImprimir(ventana->style())));
    // Makes sure that the picture is not the style's save icon, which could pass for a print
    // button at a glance.
    EXPECT_NE(imagen(imprimir), imagen(ventana->style()->standardIcon(QStyle::SP_DialogSaveButton)));
    // frameGeometry includes the title bar, and availableGeometry leaves out the space kept by
    // panels, so no edge of the window may fall under them. On failure the lower edge is printed.
    EXPECT_TRUE(ventana->screen()->availableGeometry().contains(ventana->frameGeometry()))
        << ventana->frameGeometry().y() + ventana->frameGeometry().height();
}
