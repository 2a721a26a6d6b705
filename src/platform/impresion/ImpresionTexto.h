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
    // real modal dialog). cartaPdf: Letter in place of A4 for a PDF file.
    ImpresionTextoQt(std::function<QString()> carpetaPdf, Dialogos* dialogos, QWidget* padre,
                     std::function<bool()> cartaPdf = {});

    Fallo imprime(const QTextDocument& texto, const QString& documento) override;

private:
    std::function<QString()> m_carpetaPdf;
    std::function<bool()> m_cartaPdf;
    Dialogos* m_dialogos;
    QWidget* m_padre;
};
