/*
 * Exercises the transfer window through its widgets and handlers: the file list that its two
 * combos filter, the box for typed names, the send and reception lists, the review box and its
 * printing. A test fills the send folders, opens the window with abre, acts as the user would, and
 * reads back the lists, the pattern and the recorded messages. Replies to questions and steps for
 * modal dialogs have to be queued before the action that shows them. Arrived answers are put
 * straight into the lists, so no server is needed here.
 */
#include "VentanaPrueba.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/LocalePrueba.h"
#include "ayudas/RecortesTexto.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{
using Respuesta = Avisos::Respuesta;

const QString NO_EXISTE = QStringLiteral("El archivo juliano no existe en las rutas configuradas.");

// The office's send folders: today's files (day 351) and others, in both cases, a hidden file, a
// read-only file, a folder and a file of another type.
void llenaCarpetas(const EntornoTransferencia& e)
{
    // Each name tries one rule of the pattern M1234*.351: 350 and 035 are other days, 400 is
    // outside even the pattern of every day, and m1234002 differs in case alone. The last line has
    // a hidden file, another type and another number after the letter.
    for (const char* nombre : {"M1234001.351", "m1234002.351", "M1234003.350", "M1234004.035", "M1234005.400",
                               ".M1234006.351", "C1234007.351", "M9999008.351", "M1234010.351"})
        EntornoTransferencia::escribe(e.valEnv(), QString::fromLatin1(nombre));
    QFile::setPermissions(e.valEnv() + QStringLiteral("/M1234010.351"), QFile::ReadOwner | QFile::ReadUser);
    // A folder whose name fits the pattern, so a listing that looked at names alone would show it.
    QDir().mkpath(e.valEnv() + QStringLiteral("/M1234009.351"));
    EntornoTransferencia::escribe(e.pagEnv(), QStringLiteral("E1234001.351"), "0003\r\n");
    EntornoTransferencia::escribe(e.pagEnv(), QStringLiteral("e1234002.120"), "0005\r\n");
    // An M file in the folder of the E files. Type M is not looked for there, so typing this name
    // must be refused.
    EntornoTransferencia::escribe(e.pagEnv(), QStringLiteral("M1234011.351"));
}

void eligeCombo(frmPreVal& v, int combo, int item)
{
    QComboBox* c = v.controles().cboPreVal[combo];
    c->setCurrentIndex(item);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is emitted by hand. This also lets a test choose again the item that is already current.
    emit c->activated(item);
}

QString pdfATexto(const QString& pdf)
{
    QProcess p;
    // Needs pdftotext on the path; the final dash sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    // When the program fails to start, the result is empty, which would satisfy a check that a
    // line is absent. The tests therefore also check for a line that must be present.
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

TEST(frmPreVal, abreConSusControlesYLosArchivosDelDia)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    const auto& ui = v.controles();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Archivos SAAI M3"));
    EXPECT_EQ(v.Tipo_Archivo(), QLatin1Char('M'));
    // The pattern is the type letter, the 1234 of the office, anything, and the day as extension.
    // "DÍA ACTUAL" gives the environment's day, 351.
    EXPECT_EQ(v.Patron(), QStringLiteral("M1234*.351"));
    EXPECT_EQ(ui.cboPreVal[0]->currentText(), QStringLiteral("DÍA ACTUAL"));
    EXPECT_EQ(ui.cboPreVal[1]->currentText(), QStringLiteral("SAAI M3"));
    EXPECT_EQ(ui.cboPreVal[1]->count(), 6);
    EXPECT_TRUE(ui.txtPreval->text().isEmpty());
    // Alphabetical without regard to case; hidden files, folders and other patentes left out; read-only listed.
    EXPECT_EQ(p.archivos(), QStringList({QStringLiteral("M1234001.351"), QStringLiteral("m1234002.351"),
                                         QStringLiteral("M1234010.351")}));
    EXPECT_FALSE(ui.tmrPreVal->isActive());
    // In milliseconds; this is the interval before any polling has begun.
    EXPECT_EQ(ui.tmrPreVal->interval(), 2000);
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());

    const QStringList encabezados = {QStringLiteral("Archivos  Agencia"), QStringLiteral("Archivos QUEMBRAL"),
                                     QStringLiteral("REVISIÓN DE ARCHIVOS"), QStringLiteral("Tipo de Archivo"),
                                     QStringLiteral("Buscar Por")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ui.lblPreVal[i]->text(), encabezados[i]);
    EXPECT_EQ(ui.cmdPreVal->toolTip(), QStringLiteral("Elimina un archivo de lista de envío"));
    EXPECT_EQ(ui.cmdLimpia->toolTip(), QStringLiteral("Elimina todos los elementos de la lista"));
    EXPECT_EQ(ui.cmdImprime->toolTip(), QStringLiteral("Imprime el reporte de revisión del archivo"));
    EXPECT_EQ(ui.cmdPreElm->toolTip(), QStringLiteral("Elimina un archivo de lista de recepción"));

    const struct
    {
        const char* clave;
        const char* texto;
        const char* ayuda;
    } botones[] = {
        {"enviar", "Enviar/Recibir", "Envia los archivos a Prevalidación/Validación"},
        {"recibir", "Recibir", "Inicia la recepción manual de archivos"},
        {"manual", "Manual", "Accesa al manual de SAAI M3"},
        {"detener", "Detener", "Detiene la recepción de archivos en proceso"},
        {"password", "Cambio Password", "Permite modificar el password de Pago Electrónico"},
        {"cerrar", "Salir", "Cierra el módulo de envío de archivos M3"},
    };
    const QList<QAction*> acciones = ui.tlbPreVal->actions();
    // Fatal, because the loop below indexes the actions up to five.
    ASSERT_EQ(acciones.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(botones[i].clave);
        // The object name is the key under which the other tests find the button and which
        // Opciones_PreVal takes. It is plain ASCII, while the texts have accents and are read as
        // UTF-8.
        EXPECT_EQ(acciones[i]->objectName(), QString::fromLatin1(botones[i].clave));
        EXPECT_EQ(acciones[i]->text(), QString::fromUtf8(botones[i].texto));
        EXPECT_EQ(acciones[i]->toolTip(), QString::fromUtf8(botones[i].ayuda));
        EXPECT_FALSE(acciones[i]->icon().isNull());
    }
    // The send list shows its text alone; the reception list its text and the time of sending.
    for (int c = 1; c < FilaEnvio::COLUMNAS; ++c)
        EXPECT_TRUE(ui.lvwPreVal[0]->isColumnHidden(c)) << c;
    // Column 0, the text, is left out of the loop because it is shown in both lists.
    for (int c = 1; c < FilaRecepcion::COLUMNAS; ++c)
        EXPECT_EQ(ui.lvwPreVal[1]->isColumnHidden(c), c != FilaRecepcion::HORAENVIO) << c;
}

TEST(frmPreVal, losCombosCambianElPatronYLaCarpeta)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();

    eligeCombo(v, 0, 1);
    // Four patterns cover the extensions that begin with 0 to 3, so 035 and 350 come in and 400
    // stays out.
    EXPECT_EQ(v.Patron(), QStringLiteral("M1234*.0*;M1234*.1*;M1234*.2*;M1234*.3*"));
    EXPECT_EQ(p.archivos(), QStringList({QStringLiteral("M1234001.351"), QStringLiteral("m1234002.351"),
                                         QStringLiteral("M1234003.350"), QStringLiteral("M1234004.035"),
                                         QStringLiteral("M1234010.351")}));

    eligeCombo(v, 1, 1);
    // Changing the type swaps the letter and the folder and keeps the choice of every day.
    EXPECT_EQ(v.Tipo_Archivo(), QLatin1Char('E'));
    EXPECT_EQ(v.Patron(), QStringLiteral("E1234*.0*;E1234*.1*;E1234*.2*;E1234*.3*"));
    EXPECT_EQ(v.carpetaArchivos(), p.entorno.pagEnv());
    EXPECT_EQ(p.archivos(), QStringList({QStringLiteral("E1234001.351"), QStringLiteral("e1234002.120")}));

    // Choosing the type already chosen takes its folder from the configuration anew.
    const QString otra = p.entorno.datos(QStringLiteral("otra"));
    EntornoTransferencia::escribe(otra, QStringLiteral("E1234003.200"));
    // Field 9 is where the folder of type E comes from. The window does not look at it again until
    // a type is chosen.
    p.entorno.campos.ponCampo(9, otra);
    eligeCombo(v, 1, 1);
    EXPECT_EQ(p.archivos(), QStringList({QStringLiteral("E1234003.200")}));

    eligeCombo(v, 1, 5);
    EXPECT_EQ(v.Tipo_Archivo(), QLatin1Char('P'));
    EXPECT_EQ(v.carpetaArchivos(), p.entorno.profEnv());
    // An empty folder gives an empty list and no message.
    EXPECT_TRUE(p.archivos().isEmpty());
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());
}

TEST(frmPreVal, textoTecleadoEnUnComboNoCambiaNadaHastaElegir)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    const QStringList antes = p.archivos();
    QLineEdit* campo = v.controles().cboPreVal[1]->lineEdit();
    // Selecting the text makes the keys replace it instead of adding to it.
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("PAGO"));
    // Typing does not emit activated, so the type, the pattern and the list keep the last real
    // choice.
    EXPECT_EQ(v.Tipo_Archivo(), QLatin1Char('M'));
    EXPECT_EQ(v.Patron(), QStringLiteral("M1234*.351"));
    EXPECT_EQ(p.archivos(), antes);

    // With no day chosen the type's pattern is that of every day.
    QLineEdit* dia = v.controles().cboPreVal[0]->lineEdit();
    dia->selectAll();
    // "ayer" is not one of the items, which leaves the day combo without a choice.
    QTest::keyClicks(dia, QStringLiteral("ayer"));
    eligeCombo(v, 1, 0);
    // Choosing the type rebuilds the pattern, and without a valid day it falls back to that of
    // every day.
    EXPECT_EQ(v.Patron(), QStringLiteral("M1234*.0*;M1234*.1*;M1234*.2*;M1234*.3*"));
}

TEST(frmPreVal, conTextoEnLaCajaElComboGuardaElPatronYAgregaLoTecleado)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    eligeCombo(v, 0, 1);
    // With text in the box, choosing in a combo both stores a pattern made from it and tries to
    // add it as a file.
    v.controles().txtPreval->setText(QStringLiteral("3"));
    eligeCombo(v, 1, 0);
    // The 3 is taken as a day and filled with zeros to three digits, which gives the extension
    // 003.
    EXPECT_EQ(v.Patron(), QStringLiteral("M1234*.003"));
    // The same 3 is then looked up as a file name, and there is no such file.
    EXPECT_EQ(p.avisos.grabados().textos(), QStringList({NO_EXISTE}));
    // A refused text stays in the box; an accepted one is cleared.
    EXPECT_EQ(v.controles().txtPreval->text(), QStringLiteral("3"));
    EXPECT_TRUE(p.envio().isEmpty());

    // Emptied, the search lists with the stored pattern.
    v.controles().txtPreval->clear();
    // Created after the choice, so it can come into the list through the search button alone.
    EntornoTransferencia::escribe(p.entorno.valEnv(), QStringLiteral("M1234012.003"));
    v.controles().cmdBuscar->click();
    // The search uses the pattern stored by the combo, M1234*.003, and not the day shown in it.
    EXPECT_EQ(p.archivos(), QStringList({QStringLiteral("M1234012.003")}));
    EXPECT_EQ(p.avisos.grabados().avisos().size(), 1);
}

TEST(frmPreVal, enterEnLaCajaAgregaElArchivoTecleado)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    QLineEdit* caja = v.controles().txtPreval;

    // Enter on an empty box is ignored without a message.
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());
    EXPECT_TRUE(p.envio().isEmpty());

    QTest::keyClicks(caja, QStringLiteral("m1234001.351"));
    QTest::keyClick(caja, Qt::Key_Return);
    // The name typed with a small m is found and listed in capitals. A double click, by contrast,
    // keeps the name as the folder has it.
    EXPECT_EQ(p.envio(), QStringList({QStringLiteral("M1234001.351")}));
    EXPECT_TRUE(caja->text().isEmpty());
    // The typed add takes a file of any day and of a type other than the one chosen.
    QTest::keyClicks(caja, QStringLiteral("e1234002.120"));
    // Key_Enter is the one on the keypad and Key_Return the main one; both must add the file.
    QTest::keyClick(caja, Qt::Key_Enter);
    EXPECT_EQ(p.envio(), QStringList({QStringLiteral("M1234001.351"), QStringLiteral("E1234002.120")}));
    // The picture goes by the type of the file added, here E, not by the type chosen in the combo.
    EXPECT_EQ(v.listas().envio().fila(1).imagen, 3);

    QTest::keyClicks(caja, QStringLiteral("M1234011.351"));
    QTest::keyClick(caja, Qt::Key_Return);
    // The file exists, but in the folder of the E files, so for its own type it counts as missing.
    EXPECT_EQ(p.avisos.grabados().textos(), QStringList({NO_EXISTE}));
    EXPECT_EQ(caja->text(), QStringLiteral("M1234011.351"));
    EXPECT_EQ(p.envio().size(), 2);
}

TEST(frmPreVal, elDobleClicEnLaListaDeArchivosAgregaUnaVez)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    QListWidget* lista = v.controles().lvwArchivos;
    // The row's rectangle is reliable once the window has been shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    const QRect fila = lista->visualItemRect(lista->item(1));
    // The plain click comes first, as in a real double click, and makes the row current.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, fila.center());
    EXPECT_EQ(p.envio(), QStringList({QStringLiteral("m1234002.351")}));
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());
    // The handler works on the current row, so calling it again repeats the double click. The
    // second attempt adds nothing and gives a message.
    v.lvwArchivos_DblClick();
    EXPECT_EQ(p.envio().size(), 1);
    EXPECT_EQ(p.avisos.grabados().textos(),
              QStringList({QStringLiteral("El archivo ya esta en la lista de envío!!!")}));
    // The row shows the file's picture.
    const QModelIndex indice = v.controles().lvwPreVal[0]->model()->index(0, 0);
    // The picture and the text are read from the view's own model, which shows that the added row
    // reached it.
    EXPECT_FALSE(indice.data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_EQ(indice.data(Qt::DisplayRole).toString(), QStringLiteral("m1234002.351"));
}

TEST(frmPreVal, laTeclaSuprimirYLosBotonesQuitanConSuPregunta)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    v.listas().agregaDobleClic(QStringLiteral("M1234001.351"));
    FilaEnvio llegada;
    llegada.texto = QStringLiteral("k1234000.351");
    // This state marks the row as an answer that has arrived, so the list now holds a pending file
    // in row 0 and an answer in row 1.
    llegada.Estado = FilaEnvio::PRIMERA_LLEGADA;
    v.listas().envio().agrega(llegada);
    FilaRecepcion recibo;
    recibo.texto = QStringLiteral("M1234000.351");
    v.listas().recepcion().agrega(recibo);
    v.controles().rtbPreVal->setPlainText(QStringLiteral("revisión"));

    // Delete on an arrived answer, and Delete in the reception list, do nothing.
    p.elige(0, 1);
    QTest::keyClick(v.controles().lvwPreVal[0], Qt::Key_Delete);
    p.elige(1, 0);
    QTest::keyClick(v.controles().lvwPreVal[1], Qt::Key_Delete);
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());

    p.elige(0, 0);
    // Refused first: the row must survive a No and go after the Si.
    p.avisos.grabados().responde(Respuesta::No);
    // Delete works with Shift held down too, and asks the same question as the button.
    QTest::keyClick(v.controles().lvwPreVal[0], Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(p.envio().size(), 2);
    p.avisos.grabados().responde(Respuesta::Si);
    v.controles().cmdPreVal->click();
    EXPECT_EQ(p.envio(), QStringList({QStringLiteral("k1234000.351")}));
    // Two copies of the same text: one from the key, answered No, and one from the button,
    // answered Si.
    EXPECT_EQ(p.avisos.grabados().textos(),
              QStringList(2, QStringLiteral("¿Deseas eliminar el archivo M1234001.351 de la lista de envío?")));

    p.avisos.grabados().responde(Respuesta::Si);
    // Clearing takes arrived answers as well, which Delete leaves alone, and empties the review
    // box. The reception list is not touched.
    v.controles().cmdLimpia->click();
    EXPECT_TRUE(p.envio().isEmpty());
    EXPECT_TRUE(v.controles().rtbPreVal->toPlainText().isEmpty());
    EXPECT_EQ(v.listas().recepcion().cuenta(), 1);

    p.elige(1, 0);
    p.avisos.grabados().responde(Respuesta::Si);
    v.controles().cmdPreElm->click();
    EXPECT_TRUE(v.listas().recepcion().vacia());
    // With no row left to wait for, the polling must not be running.
    EXPECT_FALSE(v.controles().tmrPreVal->isActive());
}

TEST(frmPreVal, unClicEnUnaRespuestaLlegadaMuestraSuRevision)
{
    VentanaPrueba p;
    frmPreVal& v = p.abre();
    // The first answer is read from the validation answer field as it stands, saved or not.
    const QString otra = p.entorno.datos(QStringLiteral("respuestas"));
    // Field 6 is changed in memory and not saved, and the click must already use the new folder.
    p.entorno.campos.ponCampo(6, otra);
    EntornoTransferencia::escribe(otra, QStringLiteral("k1234001.351"), "500|1234|PREVALIDADO\r\n");
    EntornoTransferencia::escribe(p.entorno.valEnv(), QStringLiteral("M1234001.351"));
    v.listas().agregaDobleClic(QStringLiteral("M1234001.351"));
    // The first name has a file in that folder; for the second this test writes none.
    for (const char* nombre : {"k1234001.351", "z1234001.err"}) {
        FilaEnvio llegada;
        llegada.texto = QString::fromLatin1(nombre);
        llegada.Estado = FilaEnvio::PRIMERA_LLEGADA;
        v.listas().envio().agrega(llegada);
    }
    QTextEdit* revision = v.controles().rtbPreVal;
    revision->setPlainText(QStringLiteral("anterior"));

    p.elige(0, 0);
    // The handler takes the index of the list clicked: 0 for the send list, 1 for the reception
    // list.
    v.lvwPreVal_Click(0);
    EXPECT_EQ(revision->toPlainText(), QStringLiteral("anterior")) << "a pending row shows nothing";

    p.elige(0, 1);
    // The current row of the send list is an arrived answer now, so showing its review here would
    // mean that the index was ignored.
    v.lvwPreVal_Click(1);
    EXPECT_EQ(revision->toPlainText(), QStringLiteral("anterior")) << "a click in the reception list does nothing";
    v.lvwPreVal_Click(0);
    // The file's text as it is, except that the text box turns CRLF into a plain line break.
    EXPECT_EQ(revision->toPlainText(), QStringLiteral("500|1234|PREVALIDADO\n"));

    p.elige(0, 2);
    // A real click this time, sent to the viewport because that is the widget that receives a
    // view's mouse events. It checks that the signal is connected to the handler.
    QTest::mouseClick(
        v.controles().lvwPreVal[0]->viewport(), Qt::LeftButton, {},
        v.controles().lvwPreVal[0]->visualRect(v.controles().lvwPreVal[0]->model()->index(2, 0)).center());
    // The heading has the file name in capitals. The comparison stops before the part that follows
    // it.
    EXPECT_TRUE(revision->toPlainText().startsWith(QStringLiteral("Veltrano  -  Revisión Archivo: Z1234001.ERR  -  ")))
        << revision->toPlainText().toStdString();
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());
}

TEST(frmPreVal, salirLaOcultaConTodoYLaCajaDeCierreLaDescarga)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    v.listas().agregaDobleClic(QStringLiteral("M1234001.351"));
    eligeCombo(v, 0, 1);
    v.controles().txtPreval->setText(QStringLiteral("M1"));
    // Started by hand to see whether hiding the window stops it.
    v.controles().tmrPreVal->start();

    v.controles().botones.value(QStringLiteral("cerrar"))->trigger();
    EXPECT_FALSE(v.isVisible());
    // Had the button closed the window instead of hiding it, the deferred deletion would take
    // effect here and p.ventana would become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(p.ventana);
    EXPECT_TRUE(v.controles().tmrPreVal->isActive()) << "the polling goes on while hidden";
    // The window still exists, so abre shows the same one and v stays valid.
    p.abre();
    EXPECT_EQ(p.envio(), QStringList({QStringLiteral("M1234001.351")}));
    EXPECT_EQ(v.controles().cboPreVal[0]->currentIndex(), 1);
    EXPECT_EQ(v.controles().txtPreval->text(), QStringLiteral("M1"));

    p.ventana->close();
    // From here v refers to a deleted window; the new one is reached through nueva.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(p.ventana) << "the close box unloads the window";
    frmPreVal& nueva = p.abre();
    // A new window starts from nothing: empty lists, first item of the combos, empty box, timer
    // stopped.
    EXPECT_TRUE(p.envio().isEmpty());
    EXPECT_EQ(nueva.controles().cboPreVal[0]->currentIndex(), 0);
    EXPECT_TRUE(nueva.controles().txtPreval->text().isEmpty());
    EXPECT_FALSE(nueva.controles().tmrPreVal->isActive());
    EXPECT_EQ(nueva.controles().tmrPreVal->interval(), 2000);
    // The three files of the day again, which shows that the day filter is back after the choice
    // of every day.
    EXPECT_EQ(p.archivos().size(), 3);
}

TEST(frmPreVal, imprimeLaRevisionPorElDialogoDeImpresion)
{
    VentanaPrueba p;
    frmPreVal& v = p.abre();
    // An empty review shows no dialog.
    v.controles().cmdImprime->click();
    EXPECT_EQ(p.dialogos.mostrados(), 0);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("revision.pdf"));
    // Printing goes to a PDF, so no printer is needed and the result can be read back as text. It
    // is set before the dialog is shown, and accepting the dialog must keep it.
    v.impresora().setOutputFormat(QPrinter::PdfFormat);
    v.impresora().setOutputFileName(pdf);
    QTextEdit* revision = v.controles().rtbPreVal;
    revision->setPlainText(
        QStringLiteral("Veltrano  -  Revisión Archivo: K1234001.351\nPRIMERA LINEA\nSEGUNDA LINEA"));

    // Cancelled, it prints nothing.
    p.dialogos.agrega([](QDialog& d) { d.done(QDialog::Rejected); });
    v.controles().cmdImprime->click();
    EXPECT_FALSE(QFile::exists(pdf));

    // Each step serves one dialog, so it is queued anew before each print.
    p.dialogos.agrega([](QDialog& d) {
        // Confirms that what appears is Qt's print dialog before accepting it.
        EXPECT_EQ(d.metaObject()->className(), std::string("QPrintDialog"));
        d.done(QDialog::Accepted);
    });
    v.controles().cmdImprime->click();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString todo = pdfATexto(pdf);
    EXPECT_TRUE(todo.contains(QStringLiteral("PRIMERA LINEA"))) << todo.toStdString();
    EXPECT_TRUE(todo.contains(QStringLiteral("SEGUNDA LINEA")));
    EXPECT_TRUE(todo.contains(QStringLiteral("Revisión")));

    // With a part selected, only that part.
    QTextCursor cursor = revision->document()->find(QStringLiteral("SEGUNDA LINEA"));
    // find returns a cursor with the match selected, and setting it on the box makes that the
    // user's selection.
    revision->setTextCursor(cursor);
    // The earlier PDF is removed so that its text cannot pass for that of the new print.
    QFile::remove(pdf);
    p.dialogos.agrega([](QDialog& d) { d.done(QDialog::Accepted); });
    v.controles().cmdImprime->click();
    const QString parte = pdfATexto(pdf);
    EXPECT_TRUE(parte.contains(QStringLiteral("SEGUNDA LINEA"))) << parte.toStdString();
    EXPECT_FALSE(parte.contains(QStringLiteral("PRIMERA LINEA")));
}

TEST(frmPreVal, controlANoHaceNadaNiEnLaCajaNiEnElCombo)
{
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    v.activateWindow();
    // Keyboard focus is given to an active window, which the wait for hasFocus below depends on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    const auto& ui = v.controles();
    // The controls must have text, because in an empty one nothing can be selected and the check
    // would prove nothing.
    ui.txtPreval->setText(QStringLiteral("m1234001"));
    ui.rtbPreVal->setPlainText(QStringLiteral("Veltrano  -  Revisión Archivo: K1234000.351"));
    const struct
    {
        const char* nota;
        QWidget* control;
        // Asks the control whether it has a selection; each kind of widget has its own way to
        // tell.
        std::function<bool()> seleccionoTodo;
    } casos[] = {
        {"caja de texto", ui.txtPreval, [&] { return ui.txtPreval->hasSelectedText(); }},
        {"combo", ui.cboPreVal[0], [&] { return ui.cboPreVal[0]->lineEdit()->hasSelectedText(); }},
        {"revisión", ui.rtbPreVal, [&] { return ui.rtbPreVal->textCursor().hasSelection(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        c.control->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.control->hasFocus(); }));
        QTest::keyClick(c.control, Qt::Key_A, Qt::ControlModifier);
        EXPECT_FALSE(c.seleccionoTodo());
    }
    // Ctrl+A must not have replaced or added text either.
    EXPECT_EQ(ui.txtPreval->text(), QStringLiteral("m1234001"));
    EXPECT_TRUE(p.envio().isEmpty());
    EXPECT_TRUE(p.avisos.grabados().avisos().isEmpty());
}

TEST(frmPreVal, comoLaVeElUsuario)
{
    // Set before the window is built, because the time format and the width of the texts depend on
    // the locale.
    const LocalePrueba mexico(QLocale(QLocale::Spanish, QLocale::Mexico));
    VentanaPrueba p;
    llenaCarpetas(p.entorno);
    frmPreVal& v = p.abre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // Empty lists, every item of both combos: nothing cut.
    for (int combo : {0, 1}) {
        for (int item = 0; item < v.controles().cboPreVal[combo]->count(); ++item) {
            eligeCombo(v, combo, item);
            // Lets the pending layout work finish, so that the texts are measured as they are
            // shown.
            QCoreApplication::processEvents();
            EXPECT_EQ(RecortesTexto::recortados(v), QStringList()) << combo << "/" << item;
        }
    }
    eligeCombo(v, 1, 0);
    // Every day, so that the file list is at its fullest for the check with data.
    eligeCombo(v, 0, 1);
    v.listas().agregaDobleClic(QStringLiteral("M1234001.351"));
    v.listas().agregaDobleClic(QStringLiteral("C1234007.351"));
    v.listas().agregaDobleClic(QStringLiteral("E1234001.351"));
    FilaEnvio llegada;
    llegada.texto = QStringLiteral("k1234000.351");
    llegada.Estado = FilaEnvio::PRIMERA_LLEGADA;
    llegada.imagen = 1;
    v.listas().envio().agrega(llegada);
    // One time before noon and one after, so both markers are measured: 23:59 is shown as 11:59
    // with the afternoon one.
    for (const QTime& hora : {QTime(10, 42), QTime(23, 59)}) {
        FilaRecepcion recibo;
        recibo.texto = QStringLiteral("M1234000.351");
        recibo.HoraEnvio = QLocale().toString(hora, QStringLiteral("hh:mm Ap"));
        recibo.imagen = 2;
        v.listas().recepcion().agrega(recibo);
    }
    v.controles().rtbPreVal->setPlainText(QStringLiteral("Veltrano  -  Revisión Archivo: K1234000.351"));
    QCoreApplication::processEvents();
    EXPECT_EQ(RecortesTexto::recortados(v), QStringList());
    // The sizes the window was given, at 15 twips to a pixel.
    EXPECT_EQ(v.size(), QSize(604, 418));
    RecortesTexto::guardaCaptura(v, QStringLiteral("frmPreVal"));
}

TEST(frmPreVal, laListaDeRecepcionMuestraCadaNombreEnteroConOSinBarra)
{
    const LocalePrueba mexico(QLocale(QLocale::Spanish, QLocale::Mexico));
    VentanaPrueba p;
    frmPreVal& v = p.abre();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    QTreeView* lista = v.controles().lvwPreVal[1];
    // The text with which the checker reports this list's horizontal bar. It is taken out of the
    // findings below, since that bar is allowed here.
    const QString barraHorizontal = QStringLiteral("lvwPreVal_1: barra de desplazamiento horizontal");
    // From one row to more than the box shows, when the vertical scroll bar takes its room: no column
    // is cut, and the names are in sight whole (the time, where the room is short, a scroll away).
    for (int filas = 1; filas <= 12; ++filas) {
        SCOPED_TRACE(filas);
        FilaRecepcion recibo;
        // The number is filled to three digits: 1 gives M1234001.351 and 12 gives M1234012.351, so
        // the names are equally long.
        recibo.texto = QStringLiteral("M1234%1.351").arg(filas, 3, 10, QLatin1Char('0'));
        recibo.HoraEnvio = QLocale().toString(QTime(23, 59), QStringLiteral("hh:mm Ap"));
        recibo.imagen = 2;
        // The rows add up: pass n measures the list with n of them.
        v.listas().recepcion().agrega(recibo);
        QCoreApplication::processEvents();
        QStringList cortados = RecortesTexto::recortados(v);
        cortados.removeAll(barraHorizontal);
        EXPECT_EQ(cortados, QStringList());
        EXPECT_LE(lista->header()->sectionSize(0), lista->viewport()->width());
        // The list must stay at its left edge, or a name narrower than the box could still be
        // partly out of sight.
        EXPECT_EQ(lista->horizontalScrollBar()->value(), 0);
        // Checked up to six rows, while the full width is free. From seven on, the vertical bar
        // may take room and the horizontal one is accepted.
        if (filas < 7) {
            EXPECT_FALSE(lista->horizontalScrollBar()->isVisible()) << "con lugar, el nombre llena lo que deja la hora";
        }
    }
    // Confirms that twelve rows are enough to bring up the vertical bar; otherwise the narrow case
    // would not have been measured.
    EXPECT_TRUE(lista->verticalScrollBar()->isVisible());
    RecortesTexto::guardaCaptura(v, QStringLiteral("frmPreVal_recepcion"));
}
