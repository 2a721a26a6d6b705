#pragma once

#include "platform/comun/Error.h"

#include <QString>

#include <functional>

class Dialogos;
class QTextDocument;
class QWidget;

// Prints a formatted text (what a text box shows, or its selection) on the printer that the print
// dialog gives, or, where the setting names a folder, into a new PDF file there without a window. A
// cancelled dialog prints nothing.
class ImpresionTexto
{
public:
    virtual ~ImpresionTexto() = default;
    // documento names the print job and the PDF file.
    virtual Fallo imprime(const QTextDocument& texto, const QString& documento) = 0;
};

class ImpresionTextoQt final : public ImpresionTexto
{
public:
    // carpetaPdf is read at each printing; empty: the print dialog, through the seam (nothing for the
    // real modal dialog).
    ImpresionTextoQt(std::function<QString()> carpetaPdf, Dialogos* dialogos, QWidget* padre);

    Fallo imprime(const QTextDocument& texto, const QString& documento) override;

private:
    std::function<QString()> m_carpetaPdf;
    Dialogos* m_dialogos;
    QWidget* m_padre;
};
