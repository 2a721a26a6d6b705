/*
 * Checks that the detail text of a loaded answer gets the same formats wherever it is shown. The
 * answer and its sent file go through Carga_Revision, whose detalle holds the text and its
 * formatted runs. The first test applies it to a QTextDocument and looks at known positions. The
 * second takes such a document as the reference and compares VisorDetalle with it character by
 * character, then tries its selection, copying and clearing.
 */
#include "EntornoRespuestas.h"
#include "responses/logica/CargaRevision.h"
#include "responses/ventanas/VisorDetalle.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace
{
// The text and format of a run of the box.
struct Vista
{
    QString texto;
    QColor color;
    bool negrita;
};

// QTextCursor::charFormat describes the character before the cursor, so the format is read at
// inicio + 1 to get that of the run's first character. The cursor then goes back to inicio, which
// also moves the anchor, and extends the selection over largo characters.
Vista vista(QTextDocument& caja, qsizetype inicio, qsizetype largo)
{
    QTextCursor cursor(&caja);
    cursor.setPosition(int(inicio + 1));
    const QTextCharFormat f = cursor.charFormat();
    cursor.setPosition(int(inicio));
    cursor.setPosition(int(inicio + largo), QTextCursor::KeepAnchor);
    return {cursor.selectedText(), f.foreground().color(), f.fontWeight() == QFont::Bold};
}

// The Validación answer of the fixtures loaded with its sent file.
CargaRevision cargaValidacion(EntornoRespuestas& e)
{
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    e.copia(QStringLiteral("M1234001.045"), e.valEnv());
    CargaRevision c = Carga_Revision(QStringLiteral("m1234001.err"), e.parametros, e.rutas, 1);
    EXPECT_FALSE(c.fallo);
    // With no formatted runs the tests would have no colours or weights to compare.
    EXPECT_FALSE(c.detalle.tramos.isEmpty());
    return c;
}
} // namespace

TEST(DocumentoDetalle, lasPosicionesSonLasDeLaCaja)
{
    EntornoRespuestas e(QStringLiteral("prueba_detalle_ui"));
    const CargaRevision c = cargaValidacion(e);
    QTextDocument caja;
    aplicaDocumento(c.detalle, caja);
    // The positions below are searched in detalle.texto and used in the box, so the two texts must
    // agree character for character.
    EXPECT_EQ(caja.toPlainText(), c.detalle.texto);

    // The prefix "0009 -> " has 8 characters. The run checked has 7, without the last space, and
    // the record itself begins at offset 8.
    const qsizetype ultima = c.detalle.texto.indexOf(QStringLiteral("0009 -> "));
    const Vista numero = vista(caja, ultima, 7);
    EXPECT_EQ(numero.texto, QStringLiteral("0009 ->"));
    EXPECT_EQ(numero.color, QColor(0, 128, 0));

    const qsizetype siete = c.detalle.texto.indexOf(QStringLiteral("0007 -> "));
    const Vista marcada = vista(caja, siete + 8, 4);
    EXPECT_EQ(marcada.texto, QStringLiteral("551|"));
    EXPECT_EQ(marcada.color, QColor(0, 0, 255));
    EXPECT_TRUE(marcada.negrita);
    // Offset 8 skips the prefix and 13 more reach the bar that opens the marked field, so the run
    // takes in the bars on both sides.
    const Vista campo = vista(caja, siete + 8 + 13, 3);
    EXPECT_EQ(campo.texto, QStringLiteral("|7|"));
    EXPECT_EQ(campo.color, QColor(255, 0, 0));
    EXPECT_TRUE(campo.negrita);

    const Vista normal = vista(caja, ultima + 8, 3);
    EXPECT_EQ(normal.texto, QStringLiteral("800"));
    EXPECT_EQ(normal.color, QColor(0, 0, 0));
    EXPECT_FALSE(normal.negrita);
}

TEST(DocumentoDetalle, elVisorPintaCadaLineaComoElDocumentoLaFormatea)
{
    EntornoRespuestas e(QStringLiteral("prueba_visor_detalle"));
    const CargaRevision c = cargaValidacion(e);
    QTextDocument documento;
    aplicaDocumento(c.detalle, documento);
    VisorDetalle visor;
    visor.muestra(c.detalle);
    EXPECT_EQ(visor.texto(), c.detalle.texto);
    const QStringList lineas = c.detalle.texto.split(QLatin1Char('\n'));
    // One row per line; a text that ends with a line break has no empty row after it.
    const qsizetype filas = lineas.size() - (c.detalle.texto.endsWith(QLatin1Char('\n')) ? 1 : 0);
    // Fatal, because the loop below uses the row number as an index into lineas.
    ASSERT_EQ(visor.model()->rowCount(), filas);

    // Every character drawn in the colour and weight that the document gives it.
    qsizetype inicio = 0;
    for (int fila = 0; fila < filas; ++fila) {
        SCOPED_TRACE(fila);
        EXPECT_EQ(visor.model()->index(fila, 0).data().toString(), lineas[fila]);
        // These ranges count from the start of their own line, while the document counts from the
        // start of the whole text; inicio joins the two.
        const QList<QTextLayout::FormatRange> rangos = visor.formatos(fila);
        for (int i = 0; i < lineas[fila].size(); ++i) {
            // Ranges may overlap. They are merged in list order, so a later one wins for the
            // properties it sets and leaves the others as they were.
            QTextCharFormat pintado;
            for (const QTextLayout::FormatRange& r : rangos)
                if (i >= r.start && i < r.start + r.length)
                    pintado.merge(r.format);
            QTextCursor cursor(&documento);
            cursor.setPosition(int(inicio + i + 1));
            const QTextCharFormat esperado = cursor.charFormat();
            EXPECT_EQ(pintado.foreground().color(), esperado.foreground().color()) << i;
            EXPECT_EQ(pintado.fontWeight() == QFont::Bold, esperado.fontWeight() == QFont::Bold) << i;
        }
        // The extra 1 is the line break that split removed: after a line of 10 characters at
        // position 0, the next starts at 11.
        inicio += lineas[fila].size() + 1;
    }

    // The selected lines, printed or copied, with their formats; nothing selected prints it all.
    EXPECT_EQ(visor.documento()->toPlainText(), c.detalle.texto);
    const qsizetype siete = lineas.indexOf(lineas.filter(QStringLiteral("0007 -> ")).value(0));
    ASSERT_GE(siete, 0);
    // The later line is selected first. The document and the clipboard must still give the lines
    // in the order of the text, not of selection.
    visor.selectionModel()->select(visor.model()->index(int(siete), 0), QItemSelectionModel::Select);
    visor.selectionModel()->select(visor.model()->index(0, 0), QItemSelectionModel::Select);
    const auto parte = visor.documento();
    EXPECT_EQ(parte->toPlainText(), lineas[0] + QLatin1Char('\n') + lineas[siete]);
    QTextCursor marcada(parte.get());
    // Skips the first line, its line break and the 8 characters of the prefix; the last 1 is there
    // because charFormat looks at the character before the cursor.
    marcada.setPosition(int(lineas[0].size() + 1 + 8 + 1));
    EXPECT_EQ(marcada.charFormat().foreground().color(), QColor(0, 0, 255));
    QTest::keyClick(&visor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), lineas[0] + QLatin1Char('\n') + lineas[siete]);

    visor.limpia();
    EXPECT_EQ(visor.model()->rowCount(), 0);
    EXPECT_TRUE(visor.texto().isEmpty());
}
