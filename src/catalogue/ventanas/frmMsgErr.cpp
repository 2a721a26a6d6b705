/*
 * Lays out a fixed-size modal window with two read-only text boxes, one above the other. The
 * constructor builds them once; each later call to muestra replaces the title and both texts
 * together, and leaves showing the window to the caller.
 */
#include "catalogue/ventanas/frmMsgErr.h"

#include "platform/widgets/Twips.h"

#include <QTextEdit>

namespace
{
using Twips::px;

QTextEdit* caja(QWidget* padre, const QString& nombre, int arriba, int alto)
{
    auto* t = new QTextEdit(padre);
    t->setObjectName(nombre);
    t->setAcceptRichText(false);
    t->setReadOnly(true);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont letra = t->font();
    letra.setBold(true);
    letra.setPointSizeF(9.75);
    t->setFont(letra);
    Twips::ponGeometria(t, 0, arriba, 7935, alto);
    return t;
}
} // namespace

frmMsgErr::frmMsgErr(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMsgErr"));
    setWindowTitle(QStringLiteral("Form1"));
    setModal(true);
    construyeUi();
}

void frmMsgErr::construyeUi()
{
    setFixedSize(px(7935), px(3135));
    ui.rtbErr1 = caja(this, QStringLiteral("rtbErr1"), 0, 615);
    // The upper box ends at 615 and this one starts at 600, so they overlap by 15 twips; 600 +
    // 2535 = 3135 reaches the window's bottom edge.
    ui.rtbErr2 = caja(this, QStringLiteral("rtbErr2"), 600, 2535);
    setTabOrder(ui.rtbErr2, ui.rtbErr1);
    ui.rtbErr2->setFocus();
}

void frmMsgErr::muestra(const DetalleCatalogo::Textos& textos)
{
    setWindowTitle(textos.caption);
    // Set as plain text, so that a '<' in a message shows as it is.
    ui.rtbErr1->setPlainText(textos.claves);
    ui.rtbErr2->setPlainText(textos.descripcion);
}
