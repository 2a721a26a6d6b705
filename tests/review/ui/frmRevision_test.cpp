/*
 * Exercises the answer review window through its real widgets: the tests put answer files in the
 * environment's folders, open the window and act on it by helper calls or by Qt key and mouse
 * events. Expected rows and detail come from literals or from a direct call of the loader on the
 * same file, so the window is compared with the loader's own result. Messages, dialogs and print
 * calls are read back from recorders that the harness holds. Order matters: a file must be in its
 * folder before the kind is chosen or Enter is pressed, because those read the folder, and a file
 * loads only once a kind is chosen.
 */
#include "ayudas/RecortesTexto.h"
#include "VentanaRevision.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/LectorPdf.h"
#include "responses/logica/CargaRevision.h"
#include "responses/ventanas/VisorDetalle.h"

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTextEdit>
#include <QToolBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Both Validación answers of tests/responses/datos with their sent file, and the rows and detail that
// the loader gives for each.
void copiaValidacion(const VentanaRevision& v)
{
    // For this kind the window lists only val_rec, so the two files put in val_env do not count in
    // the list sizes that the tests check.
    const QString valRec = v.e.carpeta(QStringLiteral("val_rec"));
    EntornoRevision::copia(QStringLiteral("m1234001.err"), valRec);
    EntornoRevision::copia(QStringLiteral("m1234002.err"), valRec);
    EntornoRevision::copia(QStringLiteral("M1234001.045"), v.e.carpeta(QStringLiteral("val_env")));
    EntornoRevision::copia(QStringLiteral("M1234001.012"), v.e.carpeta(QStringLiteral("val_env")));
}

// Uses the same parameters row and routes as the window under test, so equal rows mean that the
// window shows the loader's output unchanged.
CargaRevision cargaDe(const VentanaRevision& v, const QString& archivo, TipoRespuesta tipo)
{
    return Carga_Revision(archivo, v.e.estado->rsParametros, v.e.estado->rutas, static_cast<int>(tipo));
}

// Holds copies of the texts, not the widgets, so that a view taken before an action can still be
// compared after the boxes have changed. The caption with index 0 is left out because it belongs
// to the kind box.
struct VistaDetalle
{
    QStringList titulos;
    QString tipo;
    QString descripcion;
    QString solucion;
};

// The values are given by position and must follow the order of the fields: the three captions
// first, then the boxes for type, description and solution.
VistaDetalle detalleDe(const VentanaRevision& v)
{
    const auto& ui = v.ui();
    return {{ui.lblRevision[1]->text(), ui.lblRevision[2]->text(), ui.lblRevision[3]->text()},
            ui.txtRevision_0->text(), ui.txtRevision_1->toPlainText(), ui.rtbRevision->toPlainText()};
}

// The calls of the last document that the print control began.
QList<SuperficieGrabada::Llamada> ultimoDocumento(const SuperficieGrabada& s, const QString& operacion)
{
    QList<SuperficieGrabada::Llamada> llamadas;
    for (const SuperficieGrabada::Llamada& l : s.llamadas()) {
        // Each start of a document drops what was gathered before it. For start, text, start,
        // text, text the result is the last two texts. If no document was ever started, all the
        // matching calls are returned.
        if (l.operacion == QLatin1String("Inicia_Documento"))
            llamadas.clear();
        if (l.operacion == operacion)
            llamadas.append(l);
    }
    return llamadas;
}

QStringList textosDelUltimo(const SuperficieGrabada& s)
{
    // Gathers in two passes, so the result is not in drawing order: first all the plain texts,
    // then all the wrapped ones. Index 0 is therefore the first plain text. The text is argument 2
    // of the plain call but argument 0 of the wrapped one.
    QStringList textos;
    for (const SuperficieGrabada::Llamada& l : ultimoDocumento(s, QStringLiteral("Escribe_Texto")))
        textos.append(l.argumentos[2].toString());
    for (const SuperficieGrabada::Llamada& l : ultimoDocumento(s, QStringLiteral("Escribe_Texto_Ajustado")))
        textos.append(l.argumentos[0].toString());
    return textos;
}

// The captions at rest. Only the payer of a wharfage payment replaces them, and several tests
// check that they come back.
const QStringList TITULOS{QStringLiteral("Tipo Error"), u(u"Descripción"), u(u"Posible Solución")};
} // namespace

TEST(frmRevision, comoLaDibujaYAntesDeElegirTipo)
{
    VentanaRevision v;
    // Two files, of which the opening pattern may let through just one: k1234001.txt fits
    // "k1234001.*", while m1234001.err fits neither half of it. With the first file alone, an
    // unfiltered list would pass too.
    EntornoRevision::escribe(v.e.raizC(), QStringLiteral("k1234001.txt"));
    EntornoRevision::escribe(v.e.raizC(), QStringLiteral("m1234001.err"));
    frmRevision& w = v.abre();
    const auto& ui = v.ui();
    EXPECT_EQ(w.windowTitle(), u(u"Revisión de Archivos de Respuesta"));
    EXPECT_EQ(w.size(), QSize(690, 418));
    EXPECT_EQ(w.objectName(), QStringLiteral("frmRevision"));
    // The search goes through all descendants by exact object name, so renaming a widget in the
    // window breaks this list. The streamed name tells which one is missing.
    for (const char* nombre : {"tlbRevison", "lblArchivo", "txtArchivo", "lblRevision_0", "lblRevision_1", "lblRevision_2",
                               "lblRevision_3", "cboRevision", "filRevision", "lvwRevision_1", "txtRevision_0",
                               "txtRevision_1", "rtbRevision", "rtbDetalle"})
        EXPECT_TRUE(w.findChild<QWidget*>(QString::fromLatin1(nombre))) << nombre;

    QAction* imprimir = ui.botones.value(QStringLiteral("imprimir"));
    ASSERT_TRUE(imprimir);
    EXPECT_EQ(imprimir->text(), QStringLiteral("      Imprimir      "));
    EXPECT_EQ(imprimir->toolTip(), QStringLiteral("Imprime el reporte del resultado"));
    EXPECT_EQ(ui.botones.value(QStringLiteral("salir"))->text(), QStringLiteral("Salir"));
    EXPECT_EQ(ui.botones.value(QStringLiteral("salir"))->toolTip(), u(u"Cierra el módulo de revisión de archivos"));
    EXPECT_EQ(ui.lblArchivo->text(), QStringLiteral("Archivo"));
    EXPECT_EQ(ui.lblRevision[0]->text(), QStringLiteral("Tipo de Archivo"));
    EXPECT_EQ((QStringList{ui.lblRevision[1]->text(), ui.lblRevision[2]->text(), ui.lblRevision[3]->text()}), TITULOS);

    EXPECT_EQ(ui.txtArchivo->text(), QStringLiteral("001"));
    EXPECT_EQ(ui.txtArchivo->maxLength(), 3);
    // Tested as a flag because the alignment also carries a vertical part, which an equality check
    // would have to match.
    EXPECT_TRUE(ui.txtArchivo->alignment() & Qt::AlignHCenter);
    QStringList tipos;
    // The order counts as much as the texts, since the position of an item is the number of its
    // kind: Validación is second here, and the hiding test expects tipoElegido() to be 1 for it.
    for (int i = 0; i < ui.cboRevision->count(); ++i)
        tipos.append(ui.cboRevision->itemText(i));
    EXPECT_EQ(tipos, (QStringList{u(u"Prevalidación"), u(u"Validación"), u(u"Tránsito"), u(u"Pago Electrónico"),
                                  u(u"Pago Electrónico Centralizado"), QStringLiteral("Sagarpa"), QStringLiteral("Muellajes API"),
                                  QStringLiteral("Encargo Conferido"), QStringLiteral("Cartas Cupo"), QStringLiteral("Profepa")}));
    // The box opens with no item chosen, which is a state of its own with the number -1, and not
    // the same as having Prevalidación, item 0, chosen.
    EXPECT_EQ(ui.cboRevision->currentText(), QString());
    EXPECT_EQ(w.tipoElegido(), -1);

    // The result list: three visible columns, the rest carrying data unseen; picture 2 behind the rows.
    const QHeaderView* cabecera = ui.lvwRevision_1->header();
    EXPECT_EQ(cabecera->count(), 11);
    // Column 0 and columns 4 to 10 must be hidden, leaving 1, 2 and 3. The header texts are
    // checked for the hidden columns too.
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(ui.lvwRevision_1->isColumnHidden(c), c == 0 || c > 3) << c;
        EXPECT_EQ(ui.lvwRevision_1->model()->headerData(c, Qt::Horizontal).toString(), FilaResultado::encabezado(c));
    }
    // The three widths add up to 100 + 80 + 533 = 713 pixels, more than the 690 of the whole
    // window, so this list has to scroll sideways. Later tests count on that.
    EXPECT_EQ(ui.lvwRevision_1->columnWidth(1), 100);
    EXPECT_EQ(ui.lvwRevision_1->columnWidth(2), 80);
    EXPECT_EQ(ui.lvwRevision_1->columnWidth(3), 533);
    // The cache key is the same only while both pixmaps share their data, so this shows that the
    // picture is the harness's own without comparing pixels.
    EXPECT_EQ(ui.lvwRevision_1->viewport()->palette().brush(QPalette::Base).texture().cacheKey(), v.fondo.cacheKey());
    EXPECT_TRUE(ui.txtRevision_0->isReadOnly());
    EXPECT_TRUE(ui.txtRevision_1->isReadOnly());

    // Until a kind is chosen: "c:\" filtered by Prevalidación's pattern for 001; a click there loads nothing.
    EXPECT_EQ(w.carpetaArchivos(), v.e.raizC());
    EXPECT_EQ(w.patronArchivos(), QStringLiteral("k1234001.*;d1234001.erp"));
    EXPECT_EQ(v.archivos(), QStringList{QStringLiteral("k1234001.txt")});
    v.eligeArchivo(QStringLiteral("k1234001.txt"));
    EXPECT_TRUE(v.filas().isEmpty());
    EXPECT_TRUE(ui.rtbDetalle->texto().isEmpty());
    EXPECT_TRUE(v.avisos.avisos().isEmpty());
}

// Separates what reads the folder again (choosing a kind, Enter in the number) from what does not
// (typing a number, kind text that names no item), and checks what each of them clears.
TEST(frmRevision, elegirYEnterReleenLaCarpetaYLimpianLoDemas)
{
    VentanaRevision v;
    copiaValidacion(v);
    frmRevision& w = v.abre();
    const auto& ui = v.ui();
    v.eligeTipo(TipoRespuesta::Validacion);
    EXPECT_EQ(w.carpetaArchivos(), v.e.carpeta(QStringLiteral("val_rec")));
    // Both answers are in the folder, but the number is still the opening 001, so just the first
    // one fits the pattern.
    EXPECT_EQ(v.archivos(), QStringList{QStringLiteral("m1234001.err")});
    v.numero(QStringLiteral("*"));
    EXPECT_EQ(w.patronArchivos(), QStringLiteral("m1234*.err"));
    EXPECT_EQ(v.archivos(), (QStringList{QStringLiteral("m1234001.err"), QStringLiteral("m1234002.err")}));
    // With no current row after a new reading, nothing is loaded until the user picks a file, and
    // the rows cannot belong to a file that is no longer listed.
    EXPECT_EQ(ui.filRevision->currentRow(), -1) << "una lista nueva no elige archivo";

    v.eligeArchivo(QStringLiteral("m1234001.err"));
    const CargaRevision carga = cargaDe(v, QStringLiteral("m1234001.err"), TipoRespuesta::Validacion);
    EXPECT_EQ(v.filas(), carga.filas);
    EXPECT_EQ(ui.rtbDetalle->texto(), carga.detalle.texto);
    // Without this, the two comparisons above would also pass with two empty results, and the row
    // click that follows needs rows.
    ASSERT_FALSE(carga.filas.isEmpty());

    // Typing alone changes nothing: the list, rows and boxes stay, and the listed file still loads.
    v.clicFila(2);
    ASSERT_FALSE(ui.txtRevision_1->toPlainText().isEmpty());
    // Selecting first makes the typed 9 replace the "*" instead of following it. From here until
    // the next Enter the number and the list disagree on purpose.
    ui.txtArchivo->selectAll();
    QTest::keyClicks(ui.txtArchivo, QStringLiteral("9"));
    EXPECT_EQ(v.archivos().size(), 2);
    EXPECT_EQ(v.filas(), carga.filas);
    EXPECT_FALSE(ui.txtRevision_1->toPlainText().isEmpty());

    // Enter re-reads the folder, with a file that came since, and empties the rows and the four boxes.
    EntornoRevision::escribe(v.e.carpeta(QStringLiteral("val_rec")), QStringLiteral("m1234003.err"));
    v.numero(QStringLiteral("*"));
    EXPECT_EQ(v.archivos().size(), 3);
    EXPECT_TRUE(v.filas().isEmpty());
    EXPECT_TRUE(ui.txtRevision_0->text().isEmpty());
    EXPECT_TRUE(ui.txtRevision_1->toPlainText().isEmpty());
    EXPECT_TRUE(ui.rtbRevision->toPlainText().isEmpty());
    EXPECT_TRUE(ui.rtbDetalle->texto().isEmpty());

    // A pick of another kind does the same; its folder and pattern take the number as it stands.
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    ASSERT_FALSE(v.filas().isEmpty());
    v.eligeTipo(TipoRespuesta::Prevalidacion);
    EXPECT_EQ(w.patronArchivos(), QStringLiteral("k1234*.*;d1234*.erp"));
    EXPECT_TRUE(v.filas().isEmpty());
    EXPECT_TRUE(ui.rtbDetalle->texto().isEmpty());

    // An edit of the kind box's text that names no item: no kind, the list stays, the results go.
    v.eligeTipo(TipoRespuesta::Validacion);
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    // "Valid" begins "Validación" but is not an item, so a prefix must not count as a choice and
    // the kind has to become -1.
    ui.cboRevision->lineEdit()->selectAll();
    QTest::keyClicks(ui.cboRevision->lineEdit(), QStringLiteral("Valid"));
    EXPECT_EQ(w.tipoElegido(), -1);
    // The three files are those read when the kind was last chosen, m1234003.err among them.
    // Losing the kind does not read the folder again.
    EXPECT_EQ(v.archivos().size(), 3);
    EXPECT_TRUE(v.filas().isEmpty());
    v.eligeArchivo(QStringLiteral("m1234002.err"));
    EXPECT_TRUE(v.filas().isEmpty()) << "sin tipo, un archivo no se carga";
    EXPECT_TRUE(v.avisos.avisos().isEmpty());
}

TEST(frmRevision, lasFlechasCarganCadaArchivo)
{
    VentanaRevision v;
    copiaValidacion(v);
    v.abre();
    const auto& ui = v.ui();
    v.eligeTipo(TipoRespuesta::Validacion);
    v.numero(QStringLiteral("*"));
    // The arrow keys move the current row without any mouse click, so this test fails if loading
    // is tied to clicks alone. Down and then Up must load the second answer and then the first
    // again.
    ui.filRevision->setFocus();
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    QTest::keyClick(ui.filRevision, Qt::Key_Down);
    EXPECT_EQ(ui.filRevision->currentItem()->text(), QStringLiteral("m1234002.err"));
    EXPECT_EQ(v.filas(), cargaDe(v, QStringLiteral("m1234002.err"), TipoRespuesta::Validacion).filas);
    QTest::keyClick(ui.filRevision, Qt::Key_Up);
    EXPECT_EQ(v.filas(), cargaDe(v, QStringLiteral("m1234001.err"), TipoRespuesta::Validacion).filas);
}

TEST(frmRevision, elNumeroSoloTomaDigitosYAsteriscosTecleadosOPegados)
{
    VentanaRevision v;
    frmRevision& w = v.abre();
    QLineEdit* numero = v.ui().txtArchivo;
    // Empties the opening "001", which would otherwise fill all three places and leave no room for
    // what is typed.
    numero->selectAll();
    numero->del();
    // Typed characters are judged one by one. The letters, the blank and the slash are refused; 1,
    // * and 9 fill the three places, and the last 7 finds no room, which gives "1*9".
    QTest::keyClicks(numero, QStringLiteral("a1 b*x9/7"));
    EXPECT_EQ(numero->text(), QStringLiteral("1*9"));
    // In the kind box, the file list and the result list Esc hides the window, as the hiding test
    // checks. The number box is the exception.
    QTest::keyClick(numero, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "Esc en el número no oculta la ventana";

    struct Caso
    {
        const char* pegado;
        const char* queda;
    };
    // A paste is judged as a whole, unlike typing: "1a" leaves nothing rather than "1". Text made
    // only of accepted characters is merely cut to the length, so "1234" becomes "123".
    for (const Caso c : {Caso{"1a", ""}, Caso{"1/", ""}, Caso{"../", ""}, Caso{"12*", "12*"}, Caso{"1234", "123"}}) {
        // Each paste starts from an empty box, so that what is left comes from this case and not
        // from the one before.
        numero->clear();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pegado));
        numero->paste();
        EXPECT_EQ(numero->text(), QString::fromLatin1(c.queda)) << c.pegado;
    }
}

TEST(frmRevision, elDetalleDeCadaClic)
{
    VentanaRevision v;
    copiaValidacion(v);
    // These two files serve the wharfage part further down. They are in place before that kind is
    // chosen, since the choice reads the folder.
    EntornoRevision::copia(QStringLiteral("p1234001.045"), v.e.carpeta(QStringLiteral("api_rec")));
    EntornoRevision::copia(QStringLiteral("I1234001.045"), v.e.carpeta(QStringLiteral("api_env")));
    v.abre();
    v.eligeTipo(TipoRespuesta::Validacion);
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    v.clicFila(2);
    const VistaDetalle error = detalleDe(v);
    EXPECT_EQ(error.titulos, TITULOS);
    EXPECT_EQ(error.tipo, u(u"Catálogo"));
    EXPECT_EQ(error.descripcion, QStringLiteral("EL PEDIMENTO NO CORRESPONDE A LA PATENTE"));
    EXPECT_EQ(error.solucion, QStringLiteral("VERIFIQUE LA PATENTE DEL AGENTE"));
    // Taken at this moment because the result list and the three boxes are all filled, which is
    // when a text that does not fit would show.
    RecortesTexto::guardaCaptura(*v.ventana, QStringLiteral("frmRevision"));
    // The result list scrolls sideways: its three columns are wider than the list.
    EXPECT_EQ(RecortesTexto::recortados(*v.ventana), QStringList({QStringLiteral("lvwRevision_1: barra de desplazamiento horizontal")}));
    // Row 2 has just filled the boxes, so this also checks that a row without detail clears the
    // text of the row clicked before it.
    v.clicFila(5);
    EXPECT_TRUE(detalleDe(v).descripcion.isEmpty()) << "una firma no tiene detalle";
    EXPECT_TRUE(detalleDe(v).tipo.isEmpty());

    // A wharfage payment shows the payer under other captions, kept until the next click on the list.
    v.eligeTipo(TipoRespuesta::MuellajesApi);
    v.numero(QStringLiteral("001"));
    v.eligeArchivo(QStringLiteral("p1234001.045"));
    v.clicFila(0);
    const VistaDetalle pago = detalleDe(v);
    EXPECT_EQ(pago.titulos, (QStringList{QStringLiteral("R.F.C."), u(u"Nombre o Razón Social"), QStringLiteral("Domicilio Fiscal")}));
    EXPECT_EQ(pago.tipo, QStringLiteral("RFC010101AAA"));
    EXPECT_EQ(pago.descripcion, QStringLiteral("NAVIERA DEL GOLFO"));
    // Each of the four address lines ends in a line break, the last one included, so the expected
    // text ends with one too.
    EXPECT_EQ(pago.solucion, QStringLiteral("AV. PUERTO 1\nCOL. CENTRO\nVERACRUZ\n91700\n"));
    // An error row of the same answer must bring the usual captions back, although neither the
    // file nor the kind has changed.
    v.clicFila(4);
    const VistaDetalle buque = detalleDe(v);
    EXPECT_EQ(buque.titulos, TITULOS);
    EXPECT_EQ(buque.descripcion, QStringLiteral("BUQUE NO REGISTRADO"));

    // A Prevalidación review has no rows: a click on its empty list resets the captions and empties the boxes.
    v.clicFila(0);
    // The click just above put the payer's captions back, so that the reset checked below has
    // something to undo. The copy comes before the choice of kind, which reads the folder.
    EntornoRevision::copia(QStringLiteral("k1234001.045"), v.e.carpeta(QStringLiteral("val_rec")));
    v.eligeTipo(TipoRespuesta::Prevalidacion);
    v.eligeArchivo(QStringLiteral("k1234001.045"));
    EXPECT_TRUE(v.ui().rtbDetalle->texto().startsWith(QStringLiteral("PREVALIDACION GUARDADA")));
    v.clicFila(0);
    const VistaDetalle vacio = detalleDe(v);
    EXPECT_EQ(vacio.titulos, TITULOS);
    EXPECT_TRUE(vacio.tipo.isEmpty() && vacio.descripcion.isEmpty() && vacio.solucion.isEmpty());
    EXPECT_TRUE(v.avisos.avisos().isEmpty());
}

// Each failure must give exactly one message and leave the window working, which the steps after
// it prove by using the same window again.
TEST(frmRevision, lasFallasSeAvisanYLaVentanaSigue)
{
    VentanaRevision v;
    copiaValidacion(v);
    v.abre();
    v.eligeTipo(TipoRespuesta::Validacion);
    v.numero(QStringLiteral("*"));

    // An answer gone since the list was read.
    QFile::remove(v.e.carpeta(QStringLiteral("val_rec")) + QStringLiteral("/m1234002.err"));
    // The name is still in the list, because deleting the file does not read the folder again. The
    // pick therefore reaches the loader, which finds no file.
    v.eligeArchivo(QStringLiteral("m1234002.err"));
    // An ASSERT and not an EXPECT, because the lines below read element 0, which must exist.
    ASSERT_EQ(v.avisos.avisos().size(), 1);
    EXPECT_EQ(v.avisos.avisos()[0].texto, QStringLiteral("No se encuentra el archivo juliano"));
    EXPECT_EQ(v.avisos.avisos()[0].icono, Avisos::Icono::Critico);
    EXPECT_EQ(v.avisos.avisos()[0].titulo, QStringLiteral("VELTRANO"));
    // Empties the recorder so that the next count of 1 refers to the next failure alone.
    v.avisos.limpia();

    // A catalogue query that the database refuses: its number and description; the window stays usable.
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    ASSERT_FALSE(v.filas().isEmpty());
    // The table is dropped after the rows are loaded, so the failure falls on the click, when the
    // detail is looked up, and not on the load.
    BdPrueba::ejecutaSql(v.e.rutaBd(), QStringLiteral("drop table tipo_errores;"));
    v.clicFila(2);
    ASSERT_EQ(v.avisos.avisos().size(), 1);
    EXPECT_TRUE(v.avisos.avisos()[0].texto.startsWith(QStringLiteral("Error No. "))) << v.avisos.avisos()[0].texto.toStdString();
    EXPECT_EQ(v.avisos.avisos()[0].titulo, QStringLiteral("VELTRANO"));
    EXPECT_TRUE(detalleDe(v).descripcion.isEmpty());
    v.avisos.limpia();
    // The table is still gone, yet a signature row has no detail to look up, so this click must
    // give no message.
    v.clicFila(5);
    EXPECT_TRUE(v.avisos.avisos().isEmpty());
}

TEST(frmRevision, ocultarlaGuardaTodoYVuelveConElFocoEnElNumero)
{
    VentanaRevision v;
    copiaValidacion(v);
    frmRevision& w = v.abre();
    const auto& ui = v.ui();
    v.eligeTipo(TipoRespuesta::Validacion);
    v.numero(QStringLiteral("*"));
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    v.clicFila(2);
    // The reference state is taken once, before the first hiding. Each round is compared with it,
    // so a loss that builds up over several rounds would show as well.
    const VistaDetalle antes = detalleDe(v);
    const QList<FilaResultado> filas = v.filas();
    const QString detalle = ui.rtbDetalle->texto();

    // Every way that the user has to dismiss the window. The functions capture by reference and
    // run while the window and its widgets exist.
    const QList<std::pair<const char*, std::function<void()>>> maneras{
        {"casilla de cierre", [&] { w.close(); }},
        {"Esc en el tipo", [&] { QTest::keyClick(ui.cboRevision->lineEdit(), Qt::Key_Escape); }},
        {"Esc en los archivos", [&] { QTest::keyClick(ui.filRevision, Qt::Key_Escape); }},
        {"Esc en los resultados", [&] { QTest::keyClick(ui.lvwRevision_1, Qt::Key_Escape); }},
        {"Salir", [&] { ui.botones.value(QStringLiteral("salir"))->trigger(); }},
    };
    for (const auto& [nota, oculta] : maneras) {
        SCOPED_TRACE(nota);
        // Each round shows the window first, because the round before may have ended in any state,
        // and waits until it is exposed so that the key events reach a visible window.
        v.abre();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        oculta();
        EXPECT_FALSE(w.isVisible());
        // Checked before anything else touches the window: w and ui refer to the same object and
        // could not be used if closing had destroyed it.
        ASSERT_TRUE(v.ventana) << "la ventana nunca se descarga";
        v.abre();
        // The focus is expected to go to the number when the window becomes active, so the test
        // has to wait for the activation before it looks at the focus.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.tipoElegido(), 1);
        EXPECT_EQ(ui.txtArchivo->text(), QStringLiteral("*"));
        EXPECT_EQ(v.archivos().size(), 2);
        EXPECT_EQ(ui.filRevision->currentItem()->text(), QStringLiteral("m1234001.err"));
        EXPECT_EQ(v.filas(), filas);
        EXPECT_EQ(ui.rtbDetalle->texto(), detalle);
        const VistaDetalle despues = detalleDe(v);
        EXPECT_EQ(despues.tipo, antes.tipo);
        EXPECT_EQ(despues.descripcion, antes.descripcion);
        EXPECT_EQ(despues.solucion, antes.solucion);
        // Focus alone is not enough. The whole number must also be selected, so that the next
        // digit typed replaces it.
        EXPECT_EQ(w.focusWidget(), ui.txtArchivo);
        EXPECT_EQ(ui.txtArchivo->selectedText(), ui.txtArchivo->text());
    }
}

TEST(frmRevision, unReporteQueNoPuedeSalirSeAvisaYLaVentanaSigue)
{
    // The real print control, its PDF folder gone.
    VentanaRevision v(true);
    copiaValidacion(v);
    v.abre();
    v.eligeTipo(TipoRespuesta::Validacion);
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    // The folder is removed after the answer has loaded and just before printing, so that the
    // report is the only step that can fail.
    ASSERT_TRUE(QDir(v.carpetaPdf()).removeRecursively());
    v.ui().botones.value(QStringLiteral("imprimir"))->trigger();
    ASSERT_EQ(v.avisos.avisos().size(), 1);
    EXPECT_EQ(v.avisos.avisos()[0].titulo, QStringLiteral("VELTRANO"));
    // The line break is part of the prefix, so a longer number that begins with 76 would not pass.
    EXPECT_TRUE(v.avisos.avisos()[0].texto.startsWith(QStringLiteral("Error No. 76\n")))
        << v.avisos.avisos()[0].texto.toStdString();
    EXPECT_TRUE(v.ventana->isVisible());
    // A failed report must leave the loaded answer as it was.
    EXPECT_FALSE(v.filas().isEmpty());
}

TEST(frmRevision, imprimirSegunElTipo)
{
    VentanaRevision v;
    copiaValidacion(v);
    // Answers for all the kinds used below are copied before the window opens, so each choice of
    // kind finds its files.
    EntornoRevision::copia(QStringLiteral("k1234001.045"), v.e.carpeta(QStringLiteral("val_rec")));
    EntornoRevision::copia(QStringLiteral("c1234001.err"), v.e.carpeta(QStringLiteral("val_rec")));
    EntornoRevision::copia(QStringLiteral("C1234001.002"), v.e.carpeta(QStringLiteral("val_env")));
    frmRevision& w = v.abre();
    QAction* imprimir = v.ui().botones.value(QStringLiteral("imprimir"));

    // No kind, and a kind without a report: nothing.
    imprimir->trigger();
    v.eligeTipo(TipoRespuesta::EncargoConferido);
    v.eligeArchivo(QStringLiteral("c1234001.err"));
    // Rows are present, so the missing report comes from the kind and not from an empty list.
    ASSERT_FALSE(v.filas().isEmpty());
    imprimir->trigger();
    // Counts the documents started and not the finished ones, so a report begun and then abandoned
    // would be noticed.
    EXPECT_EQ(v.grabada().documentosIniciados(), 0);
    EXPECT_EQ(v.dialogos.mostrados(), 0);

    // Right after a pick no file is chosen: the header alone, with no name.
    v.eligeTipo(TipoRespuesta::Validacion);
    imprimir->trigger();
    EXPECT_EQ(v.grabada().documentosTerminados(), 1);
    // With no rows to print, the header gives exactly two texts. The first is the title, which
    // ends in the blank that would come before the file name.
    EXPECT_EQ(textosDelUltimo(v.grabada()).size(), 2);
    EXPECT_EQ(textosDelUltimo(v.grabada())[0], u(u"REVISIÓN DEL ARCHIVO DE RESULTADO DE VALIDACIÓN "));

    // The loaded answer, one band per row.
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    imprimir->trigger();
    const QStringList textos = textosDelUltimo(v.grabada());
    // The file name goes into the title in capitals, although the list shows it as m1234001.err.
    EXPECT_EQ(textos[0], u(u"REVISIÓN DEL ARCHIVO DE RESULTADO DE VALIDACIÓN M1234001.ERR"));
    // The report gives this description in sentence case, whereas the description box of the
    // window shows the same words in capitals.
    EXPECT_TRUE(textos.contains(QStringLiteral("El pedimento no corresponde a la patente")));
    // The fill is set once for each band, so the number of these calls is the number of printed
    // rows. Only the last document is counted, which leaves out the header printed before.
    EXPECT_EQ(ultimoDocumento(v.grabada(), QStringLiteral("Fija_Relleno")).size(), v.filas().size());


    // Prevalidación: the detail box through the printer dialog; a cancel prints nothing.
    v.eligeTipo(TipoRespuesta::Prevalidacion);
    v.eligeArchivo(QStringLiteral("k1234001.045"));
    // The counter runs over the whole test, so its value is kept and compared rather than expected
    // to be zero.
    const int documentos = v.grabada().documentosIniciados();
    // The queued function answers the dialog in the user's place: it checks that this is the print
    // dialog and rejects it.
    v.dialogos.agrega([](QDialog& d) {
        EXPECT_TRUE(dynamic_cast<QPrintDialog*>(&d));
        d.setResult(QDialog::Rejected);
    });
    imprimir->trigger();
    EXPECT_EQ(v.dialogos.mostrados(), 1);
    EXPECT_EQ(v.grabada().documentosIniciados(), documentos);
    EXPECT_TRUE(archivosPdf(v.carpetaPdf()).isEmpty());
    // With the PDF setting it goes straight to a file, as the box shows it.
    v.carpetaTexto = v.carpetaPdf();
    imprimir->trigger();
    // This counter also runs on: still 1 means that the second print opened no dialog.
    EXPECT_EQ(v.dialogos.mostrados(), 1);
    const QStringList pdfs = archivosPdf(v.carpetaPdf());
    ASSERT_EQ(pdfs.size(), 1);
    // The tags must come out as plain characters. If the text were taken as HTML on its way to the
    // page, they would disappear from it.
    EXPECT_TRUE(leePdf(pdfs[0]).texto().startsWith(QStringLiteral("PREVALIDACION GUARDADA <b>no es html</b>")));
    EXPECT_TRUE(v.avisos.avisos().isEmpty());
    EXPECT_TRUE(w.isVisible());
}

namespace
{
// Closes the modal dialog that is about to open as soon as it has taken the activation.
void cierraElDialogoAlActivarse()
{
    // exec() does not return until the dialog closes, so the closing has to be arranged
    // beforehand. The timer runs inside the dialog's own event loop. Call this immediately before
    // opening the dialog that it is to close.
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj] {
        // Being open is not enough: a dialog closed before it became active would never take the
        // activation from the window, and the return of it could not be tested.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isActiveWindow()) {
            modal->close();
            // The timer is still running this function, so it is deleted later, from the event
            // loop. Left alive, it would go on to close later dialogs.
            reloj->deleteLater();
        }
    });
    reloj->start();
}
} // namespace

TEST(frmRevision, soloOtraVentanaDevuelveElFocoAlNumero)
{
    VentanaRevision v;
    copiaValidacion(v);
    frmRevision& w = v.abre();
    const auto& ui = v.ui();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    v.eligeTipo(TipoRespuesta::Validacion);
    v.numero(QStringLiteral("*"));
    // The focus is moved away from the number, so that any jump back to it can be seen.
    ui.filRevision->setFocus();
    v.eligeArchivo(QStringLiteral("m1234001.err"));

    // Its message boxes (owned by the main window, or by none) and its print dialogs: when they close, the
    // user goes on where he was, and the next key does not replace the number.
    const QList<std::pair<const char*, std::function<void()>>> dialogos{
        {"mensaje", [] {
             QMessageBox caja(QMessageBox::Critical, QStringLiteral("VELTRANO"), QStringLiteral("No se encuentra el archivo juliano"));
             caja.exec();
         }},
        {"dialogo de la ventana", [&w] {
             QDialog dialogo(&w);
             dialogo.exec();
         }},
    };
    for (const auto& [nota, abreDialogo] : dialogos) {
        SCOPED_TRACE(nota);
        // Must come before the dialog is opened, since the next call blocks until something closes
        // it.
        cierraElDialogoAlActivarse();
        abreDialogo();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // Delivers what is still queued, so that a focus change arriving late is caught here
        // instead of slipping past the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.focusWidget(), ui.filRevision);
        EXPECT_FALSE(ui.txtArchivo->hasSelectedText());
        // Checks the result as the user would notice it: the key moves along the list, and the
        // number stays "*".
        QTest::keyClick(ui.filRevision, Qt::Key_Down);
        EXPECT_EQ(ui.filRevision->currentItem()->text(), QStringLiteral("m1234002.err"));
        EXPECT_EQ(ui.txtArchivo->text(), QStringLiteral("*"));
        // Goes back to the first file, so that the next round starts from the same place and its
        // Down leads to the second file again.
        QTest::keyClick(ui.filRevision, Qt::Key_Up);
    }

    // Another window of the program, also one that the closed dialog handed the activation to: coming
    // back puts the focus in the number, its text selected.
    QWidget otra;
    otra.show();
    // The second round covers the harder path: a dialog closes and another window takes the
    // activation straight after. The window must not take the coming back for the end of its own
    // dialog.
    for (const bool trasDialogo : {false, true}) {
        SCOPED_TRACE(trasDialogo ? "tras un dialogo" : "directo");
        ui.filRevision->setFocus();
        if (trasDialogo) {
            cierraElDialogoAlActivarse();
            dialogos.first().second();
        }
        // There is no wait for the review window before this, so the activation can pass from the
        // closed dialog to the other window.
        otra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.focusWidget(), ui.txtArchivo);
        EXPECT_EQ(ui.txtArchivo->selectedText(), QStringLiteral("*"));
    }
}

TEST(frmRevision, unClicNoLlevaLaListaDeLadoYCadaArchivoLaMuestraDesdeSuPrimeraColumna)
{
    VentanaRevision v;
    copiaValidacion(v);
    v.abre();
    QTreeView* lista = v.ui().lvwRevision_1;
    QScrollBar* lado = lista->horizontalScrollBar();
    v.eligeTipo(TipoRespuesta::Validacion);
    v.numero(QStringLiteral("*"));
    v.eligeArchivo(QStringLiteral("m1234001.err"));
    // If the list could not scroll, the position would be 0 whatever the click did, and the checks
    // below would prove nothing.
    ASSERT_GT(lado->maximum(), 0);
    // A click on the long third column of a row selects it and leaves "Resultado" and "Operación" in sight.
    const QModelIndex firma = lista->model()->index(2, 3);
    // Column 3 begins after 100 + 80 = 180 pixels and is 533 wide. Qt views normally scroll to
    // bring the clicked cell into sight, which here would push the first two columns out.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(firma).center());
    EXPECT_EQ(lista->currentIndex().row(), 2);
    EXPECT_EQ(lado->value(), 0);
    EXPECT_FALSE(v.ui().txtRevision_1->toPlainText().isEmpty());

    // Moves to the far end first, so that the return to 0 can only come from loading the next
    // file.
    lado->setValue(lado->maximum());
    v.eligeArchivo(QStringLiteral("m1234002.err"));
    EXPECT_EQ(lado->value(), 0);
}

TEST(frmRevision, cadaTituloYCadaTipoSeLeenEnterosYLaVentanaCabeEnLaPantalla)
{
    VentanaRevision v;
    frmRevision& w = v.abre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The frame includes the title bar and borders, whose size is known only once the window is on
    // screen, hence the wait above.
    EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
    EntornoRevision::copia(QStringLiteral("p1234001.045"), v.e.carpeta(QStringLiteral("api_rec")));
    EntornoRevision::copia(QStringLiteral("I1234001.045"), v.e.carpeta(QStringLiteral("api_env")));
    // This report is expected, since the list is narrower than its columns. It is taken out of the
    // result so that everything else must be an empty list.
    const QString barra = QStringLiteral("lvwRevision_1: barra de desplazamiento horizontal");
    for (int tipo = 0; tipo < TiposRespuesta::CUANTOS; ++tipo) {
        SCOPED_TRACE(tipo);
        v.eligeTipo(TiposRespuesta::deIndice(tipo).value());
        QStringList cortados = RecortesTexto::recortados(w);
        cortados.removeAll(barra);
        EXPECT_EQ(cortados, QStringList());
    }
    // The wharfage payer's captions, one under the other.
    v.eligeTipo(TipoRespuesta::MuellajesApi);
    v.eligeArchivo(QStringLiteral("p1234001.045"));
    v.clicFila(0);
    // Makes sure that the payer's longer captions are on show before measuring. With the usual
    // ones the check would pass without testing them.
    ASSERT_EQ(v.ui().lblRevision[2]->text(), u(u"Nombre o Razón Social"));
    QStringList cortados = RecortesTexto::recortados(w);
    cortados.removeAll(barra);
    EXPECT_EQ(cortados, QStringList());
    // Uses a name of its own, apart from the capture taken in the detail test.
    RecortesTexto::guardaCaptura(w, QStringLiteral("frmRevision_muellajes"));
}
