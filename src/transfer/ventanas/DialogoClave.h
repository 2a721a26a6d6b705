#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// What the two payment-password windows share: masked boxes, plain buttons, Enter in a box moving the
// focus on instead of accepting, Enter on a focused button clicking it, and the close box and Escape
// doing what "Cancelar" does.
class DialogoClave : public QDialog
{
    Q_OBJECT

public:
    void reject() override;

protected:
    explicit DialogoClave(QWidget* padre);

    QLineEdit* caja(const QString& nombre);
    // A button that Enter presses only when it has the focus.
    QPushButton* boton(const QString& nombre, const QString& texto);

    // "Cancelar".
    virtual void cancela() = 0;

    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
