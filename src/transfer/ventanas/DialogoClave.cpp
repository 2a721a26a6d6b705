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
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void DialogoClave::reject()
{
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
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            QWidget* siguiente = caja->nextInFocusChain();
            while (siguiente && siguiente != caja && !(siguiente->focusPolicy() & Qt::TabFocus))
                siguiente = siguiente->nextInFocusChain();
            if (siguiente)
                siguiente->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
