#pragma once

#include "responses/logica/DocumentoDetalle.h"

#include <QTextLayout>
#include <QTreeView>

#include <memory>

class QTextDocument;

// Puts a detail document into a text document: its text as plain text, the base format over all of
// it, then each span's format in order.
void aplicaDocumento(const DocumentoDetalle& documento, QTextDocument& destino);

// The review window's detail box: a read-only view of a detail document, one line of the text to a
// row, each drawn with its colours and bold. Only the rows in sight are ever laid out, so a sent file
// of hundreds of thousands of lines shows at once. Whole lines are selected; Ctrl+C copies them.
class VisorDetalle final : public QTreeView
{
    Q_OBJECT

public:
    explicit VisorDetalle(QWidget* padre = nullptr);
    ~VisorDetalle() override;

    void muestra(DocumentoDetalle documento);
    void limpia();

    // The whole text, its lines separated by "\n".
    const QString& texto() const;
    // The selected lines, or all of them when none is selected, as a formatted text document.
    std::unique_ptr<QTextDocument> documento() const;
    // The formats that a line is drawn with, in the order they apply, in positions of the line.
    QList<QTextLayout::FormatRange> formatos(int linea) const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    class Modelo;
    class Delegado;
    Modelo* m_modelo;
};
