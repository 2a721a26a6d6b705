#pragma once

#include "catalogue/logica/DetalleCatalogo.h"

#include <QDialog>

class QTextEdit;

// The detail of one catalogue row: a fixed tool window, shown modal by the catalogue window, which
// sets its caption and texts. Its close box hides it; it keeps its texts until the next row.
class frmMsgErr final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMsgErr)

public:
    explicit frmMsgErr(QWidget* padre = nullptr);

    void muestra(const DetalleCatalogo::Textos& textos);

    struct Controles
    {
        QTextEdit* rtbErr1 = nullptr;
        QTextEdit* rtbErr2 = nullptr;
    };
    const Controles& controles() const { return ui; }

private:
    void construyeUi();

    Controles ui;
};
