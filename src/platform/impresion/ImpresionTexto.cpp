/*
 * Prints a formatted text by one of two routes, chosen anew at each call: a PDF file when the
 * folder setting gives a path, otherwise a printer picked in a dialog. Either way
 * QTextDocument::print lays out the pages, and an empty Fallo means that nothing went wrong, a
 * cancelled dialog included.
 */
#include "platform/impresion/ImpresionTexto.h"

#include "platform/avisos/Dialogos.h"
#include "platform/impresion/ArchivoPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <utility>

namespace
{
const Error SIN_IMPRESORA{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                          QStringLiteral("La impresora no pudo imprimir el documento.")};
} // namespace

ImpresionTextoQt::ImpresionTextoQt(std::function<QString()> carpetaPdf, Dialogos* dialogos, QWidget* padre,
                                   std::function<bool()> cartaPdf)
    : m_carpetaPdf(std::move(carpetaPdf)), m_cartaPdf(std::move(cartaPdf)), m_dialogos(dialogos), m_padre(padre)
{
}

Fallo ImpresionTextoQt::imprime(const QTextDocument& texto, const QString& documento)
{
    const QString carpeta = m_carpetaPdf ? m_carpetaPdf() : QString();
    if (!carpeta.isEmpty()) {
        // The paper setting is optional: calling an empty std::function would throw, so it is
        // tested first and A4 stands.
        const QPageSize papel(m_cartaPdf && m_cartaPdf() ? QPageSize::Letter : QPageSize::A4);
        const QPageLayout pagina(papel, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15));
        const auto ruta = ArchivoPdf::escribe(carpeta, documento, pagina, [&](QPdfWriter& escritor) -> Fallo {
            texto.print(&escritor);
            return std::nullopt;
        });
        if (!ruta)
            return ruta.error();
        return std::nullopt;
    }

    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(documento);
    QPrintDialog dialogo(&impresora, m_padre);
    dialogo.setObjectName(QStringLiteral("dialogoImpresora"));
    DialogosQt propios;
    if ((m_dialogos ? *m_dialogos : propios).ejecuta(dialogo) != QDialog::Accepted)
        return std::nullopt;
    // Two checks: before printing, that the chosen printer can be used, and after it, that the job
    // left no error state.
    if (!impresora.isValid())
        return SIN_IMPRESORA;
    texto.print(&impresora);
    if (impresora.printerState() == QPrinter::Error)
        return SIN_IMPRESORA;
    return std::nullopt;
}
