/*
 * Sends each way of dismissing a password dialog to the subclass's cancela() and gives Enter its
 * special handling. caja and boton install the dialog as event filter on what they create, so
 * eventFilter sees a key before the widget does.
 */
#include "transfer/ventanas/DialogoClave.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

DialogoClave::DialogoClave(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
}

QLineEdit* DialogoClave::caja(const QString& nombre)
{
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    caja->setEchoMode(QLineEdit::Password);
    caja->installEventFilter(this);
    return caja;
}

QPushButton* DialogoClave::boton(const QString& nombre, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    // Buttons inside a QDialog are auto-default unless told otherwise, and Enter could then press
    // one that lacks the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->installEventFilter(this);
    return b;
}

void DialogoClave::reject()
{
    // QDialog::reject() is not called, so cancela() must close the dialog itself, and must not do
    // so through reject(), which would recurse.
    cancela();
}

void DialogoClave::closeEvent(QCloseEvent* evento)
{
    // The window is only ever hidden.
    evento->ignore();
    cancela();
}

bool DialogoClave::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool enter = evento->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Enter);
    // A focused button takes Enter as a click, as everywhere on the desktop.
    if (auto* boton = qobject_cast<QPushButton*>(objeto); boton && enter) {
        boton->click();
        return true;
    }
    // Enter in a box moves the focus on and accepts nothing by itself.
    if (auto* caja = qobject_cast<QLineEdit*>(objeto); caja && enter) {
        QWidget* siguiente = caja->nextInFocusChain();
        // The focus chain is a ring: the search skips widgets that Tab cannot reach, such as
        // labels, and ends at the latest back at the box.
        while (siguiente && siguiente != caja && !(siguiente->focusPolicy() & Qt::TabFocus))
            siguiente = siguiente->nextInFocusChain();
        if (siguiente)
            siguiente->setFocus(Qt::TabFocusReason);
        // Consuming the key keeps it from reaching the dialog's own Enter handling.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
