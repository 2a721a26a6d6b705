#include "EntornoRespuestas.h"
#include "responses/logica/CargaRevision.h"
#include "responses/ventanas/CajaDetalle.h"

#include <QTextCursor>
#include <QTextEdit>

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

Vista vista(QTextEdit& caja, qsizetype inicio, qsizetype largo)
{
    QTextCursor cursor(caja.document());
    cursor.setPosition(int(inicio + 1));
    const QTextCharFormat f = cursor.charFormat();
    cursor.setPosition(int(inicio));
    cursor.setPosition(int(inicio + largo), QTextCursor::KeepAnchor);
    return {cursor.selectedText(), f.foreground().color(), f.fontWeight() == QFont::Bold};
}
} // namespace

TEST(DocumentoDetalle, lasPosicionesSonLasDeLaCaja)
{
    EntornoRespuestas e(QStringLiteral("prueba_detalle_ui"));
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    e.copia(QStringLiteral("M1234001.045"), e.valEnv());
    const CargaRevision c = Carga_Revision(QStringLiteral("m1234001.err"), e.parametros, e.rutas, 1);
    ASSERT_FALSE(c.fallo);
    QTextEdit caja;
    CajaDetalle::muestra(c.detalle, caja);
    EXPECT_EQ(caja.toPlainText(), c.detalle.texto);

    const qsizetype ultima = c.detalle.texto.indexOf(QStringLiteral("0009 -> "));
    const Vista numero = vista(caja, ultima, 7);
    EXPECT_EQ(numero.texto, QStringLiteral("0009 ->"));
    EXPECT_EQ(numero.color, QColor(0, 128, 0));

    const qsizetype siete = c.detalle.texto.indexOf(QStringLiteral("0007 -> "));
    const Vista marcada = vista(caja, siete + 8, 4);
    EXPECT_EQ(marcada.texto, QStringLiteral("551|"));
    EXPECT_EQ(marcada.color, QColor(0, 0, 255));
    EXPECT_TRUE(marcada.negrita);
    const Vista campo = vista(caja, siete + 8 + 13, 3);
    EXPECT_EQ(campo.texto, QStringLiteral("|7|"));
    EXPECT_EQ(campo.color, QColor(255, 0, 0));
    EXPECT_TRUE(campo.negrita);

    const Vista normal = vista(caja, ultima + 8, 3);
    EXPECT_EQ(normal.texto, QStringLiteral("800"));
    EXPECT_EQ(normal.color, QColor(0, 0, 0));
    EXPECT_FALSE(normal.negrita);
}
