/*
 * Shows the program's manual in a text browser inside its own window. Construction builds the
 * controls and starts the conversion, whose message fills the browser until the conversion signals
 * its end; muestra then replaces it with the page, the plain text or a final message.
 */
#include "transfer/ventanas/frmManuales.h"

#include "platform/rutas/MapaRutas.h"
#include "platform/widgets/Pantalla.h"
#include "platform/widgets/Twips.h"
#include "transfer/logica/ConversionManual.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

using Twips::px;

QString frmManuales::documento(const MapaRutas& rutas)
{
    return rutas.archivo(rutas.carpetaPrograma(), QString::fromLatin1(DOCUMENTO));
}

QString frmManuales::carpetaCache(const MapaRutas& rutas)
{
    return rutas.carpetaTrabajo() + QStringLiteral("/manual");
}

frmManuales::frmManuales(const MapaRutas& rutas, QWidget* padre)
    : frmManuales(rutas, new ConversionManual(documento(rutas), carpetaCache(rutas)), padre)
{
}

frmManuales::frmManuales(const MapaRutas&, ConversionManual* conversion, QWidget* padre)
    : QWidget(padre, Qt::Window), m_conversion(conversion)
{
    // The window takes ownership here, so a caller of this constructor hands over an object made
    // with new and must not delete it.
    m_conversion->setParent(this);
    setObjectName(QStringLiteral("frmManuales"));
    setWindowTitle(QStringLiteral("Manual de SAAI M3"));
    construyeUi();
    Pantalla::colocaAlMostrar(*this);
    Form_Load();
}

frmManuales::~frmManuales() = default;

void frmManuales::construyeUi()
{
    // As wide as the browser and the button reach, so that neither is cut off.
    resize(px(11895), px(8325));
    ui.webDetalle = new QTextBrowser(this);
    ui.webDetalle->setObjectName(QStringLiteral("webDetalle"));
    ui.webDetalle->setGeometry(0, 0, px(11895), px(7815));
    // Links inside the manual move within it; nothing else is opened, so its place is never lost.
    ui.webDetalle->setOpenExternalLinks(false);
    ui.webDetalle->setOpenLinks(false);
    connect(ui.webDetalle, &QTextBrowser::anchorClicked, this, [this](const QUrl& destino) {
        const QUrl propio = ui.webDetalle->source();
        // A relative link counts as this document only when its path is empty: "#cap2" scrolls,
        // "otro.html#cap2" does nothing. An absolute link is compared with the current source
        // after its fragment is taken off.
        const bool mismoDocumento = destino.isRelative() ? destino.path().isEmpty()
                                                         : destino.adjusted(QUrl::RemoveFragment) == propio;
        if (mismoDocumento && destino.hasFragment())
            ui.webDetalle->scrollToAnchor(destino.fragment());
    });
    ui.Command1 = new QPushButton(QStringLiteral("CERRAR"), this);
    ui.Command1->setObjectName(QStringLiteral("Command1"));
    ui.Command1->setGeometry(px(10680), px(7800), px(1215), px(495));
    connect(ui.Command1, &QPushButton::clicked, this, &frmManuales::Command1_Click);
}

void frmManuales::Form_Load()
{
    // Connected before inicia, so that a conversion that ends at once is still shown.
    connect(m_conversion, &ConversionManual::terminada, this, &frmManuales::muestra);
    ui.webDetalle->setPlainText(m_conversion->mensaje());
    m_conversion->inicia();
}

void frmManuales::muestra()
{
    switch (m_conversion->tipo()) {
    case ConversionManual::Tipo::Html:
        // Loaded as a source and not as text, because the link handler compares clicked addresses
        // with source().
        ui.webDetalle->setSource(QUrl::fromLocalFile(m_conversion->ruta()), QTextDocument::HtmlResource);
        break;
    case ConversionManual::Tipo::Texto:
        ui.webDetalle->setPlainText(m_conversion->texto());
        break;
    default:
        ui.webDetalle->setPlainText(m_conversion->mensaje());
        break;
    }
}

void frmManuales::Command1_Click()
{
    hide();
}

void frmManuales::closeEvent(QCloseEvent* evento)
{
    // The close box only hides the viewer; it goes with the program. A close asked for in any other way
    // (the session ending) goes ahead.
    if (!evento->spontaneous()) {
        // spontaneous() is false for a close made by the program itself, such as a call to
        // close(), and true for one that comes from the window system.
        QWidget::closeEvent(evento);
        return;
    }
    evento->ignore();
    hide();
}
