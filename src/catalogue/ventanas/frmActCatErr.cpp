#include "catalogue/ventanas/frmActCatErr.h"

#include "catalogue/logica/ActualizacionCatalogo.h"
#include "platform/avisos/Avisos.h"
#include "platform/ftp/ClienteFtp.h"
#include "platform/widgets/BarraTeclas.h"
#include "platform/widgets/Pantalla.h"
#include "platform/widgets/Twips.h"
#include "shell/ventanas/Imagenes.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QStyle>
#include <QToolBar>

#include <utility>

namespace
{
using Twips::ponGeometria;
using Twips::px;

// The four steps: label text, the top of the marker and the top of the label, in twips.
struct Paso
{
    // Held as UTF-8 bytes because of the accents, and converted wherever it is measured or shown.
    const char* texto;
    int arribaMarcador;
    int arribaEtiqueta;
};
constexpr Paso ETAPAS[SalidaActualizacion::PASOS] = {
    {"Descargando Lista de Actualizaciones", 900, 840},
    {"Revisando Lista de Actualizaciones", 1740, 1680},
    {"Descargando Archivo de Actualización", 2580, 2520},
    {"Instalando Actualización de Catálogo", 3420, 3360},
};
constexpr int IZQUIERDA_MARCADOR = 3480;
constexpr int IZQUIERDA_ETIQUETA = 3840;
constexpr int LADO_MARCADOR = 405;
// The narrowest labels and window; both grow so that the longest step reads whole in the window's font.
constexpr int ANCHO_ETIQUETA = 3000;
constexpr int ALTO_ETIQUETA = 480;
constexpr int ANCHO_VENTANA = 6960;
// Free space kept to the right of the labels, in twips.
constexpr int MARGEN_DERECHO = 120;
} // namespace

frmActCatErr::frmActCatErr(EstadoCompartido& estado, CamposConfiguracion& campos, Avisos& avisos,
                           std::unique_ptr<ClienteFtp> eftpActCatErr, std::function<QDate()> hoy, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_avisos(avisos), m_eftpActCatErr(std::move(eftpActCatErr))
{
    setObjectName(QStringLiteral("frmActCatErr"));
    setWindowTitle(QStringLiteral("Actualización del Catálogo de Errores"));
    SalidaActualizacion& salida = *this;
    m_actualizacion = std::make_unique<ActualizacionCatalogo>(estado, campos, *m_eftpActCatErr, salida, std::move(hoy));
    m_marcadores.fill(Marcador::Ninguno);
    construyeUi();
    Pantalla::colocaAlMostrar(*this);
    Form_Load();
}

frmActCatErr::~frmActCatErr()
{
    // Closing may have left a run waiting on the server; it is told to stop before the window's
    // members go.
    m_actualizacion->cancela();
}

void frmActCatErr::construyeUi()
{
    int anchoEtiqueta = px(ANCHO_ETIQUETA);
    // Measures each text in the window's font, with 4 pixels to spare, and keeps the widest, so
    // all four labels share one width.
    for (const Paso& paso : ETAPAS)
        anchoEtiqueta = qMax(anchoEtiqueta, fontMetrics().horizontalAdvance(QString::fromUtf8(paso.texto)) + 4);
    // With labels at their minimum the sum is 3840 + 120 + 3000 = 6960 twips, just the minimum
    // window. A longer text widens label and window by the same amount.
    const int ancho = qMax(px(ANCHO_VENTANA), px(IZQUIERDA_ETIQUETA + MARGEN_DERECHO) + anchoEtiqueta);
    setFixedSize(ancho, px(4470));
    // The keys "recibir" and "salir" are the words that Movimientos compares, and "recibir" is
    // also looked up in ui.botones; a key changed here must change there too.
    const QList<BarraTeclas::Boton> botones = {
        {QStringLiteral("recibir"), QStringLiteral("      Actualizar      "),
         QStringLiteral("Inicia la recepción de la actualización"), style()->standardIcon(QStyle::SP_BrowserReload)},
        {QStringLiteral("salir"), QStringLiteral("Salir"), QStringLiteral("Cierra el módulo de actualizaciones"),
         style()->standardIcon(QStyle::SP_DialogCloseButton)},
    };
    ui.tlbAct = BarraTeclas::crea(this, QStringLiteral("tlbAct"), QSize(24, 24), botones,
                                  [this](const QString& clave) { tlbAct_ButtonClick(clave); }, ui.botones);
    ui.tlbAct->setGeometry(0, 0, ancho, px(780));

    // Label 0 is the large picture and labels 1 to 4 are the step markers. Each has the window as
    // parent, which deletes it. Scaled contents fit a picture of any size to the geometry set
    // below.
    for (std::size_t i = 0; i < ui.imgAct.size(); ++i) {
        ui.imgAct[i] = new QLabel(this);
        ui.imgAct[i]->setObjectName(QStringLiteral("imgAct_%1").arg(i));
        ui.imgAct[i]->setScaledContents(true);
    }
    ponGeometria(ui.imgAct[0], 40, 960, 3375, 2895);
    for (int i = 0; i < SalidaActualizacion::PASOS; ++i) {
        const Paso& paso = ETAPAS[i];
        // ETAPAS counts from 0 and the markers from 1, so step text 0 stands beside label 1.
        QLabel* marcador = ui.imgAct[std::size_t(i) + 1];
        ponGeometria(marcador, IZQUIERDA_MARCADOR, paso.arribaMarcador, LADO_MARCADOR, LADO_MARCADOR);
        auto* etiqueta = new QLabel(QString::fromUtf8(paso.texto), this);
        etiqueta->setObjectName(QStringLiteral("lblAct_%1").arg(i));
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        etiqueta->setGeometry(px(IZQUIERDA_ETIQUETA), px(paso.arribaEtiqueta), anchoEtiqueta, px(ALTO_ETIQUETA));
        ui.lblAct[std::size_t(i)] = etiqueta;
    }
    ui.lblResult = new QLabel(this);
    ui.lblResult->setObjectName(QStringLiteral("lblResult"));
    ponGeometria(ui.lblResult, 120, 4080, 4575, 255);
}

void frmActCatErr::Form_Load()
{
    ui.imgAct[0]->setPixmap(Imagenes::fondo(1));
}

bool frmActCatErr::enCurso() const
{
    return m_actualizacion->enCurso();
}

void frmActCatErr::tlbAct_ButtonClick(const QString& clave)
{
    Movimientos(clave);
}

void frmActCatErr::Movimientos(const QString& Accion)
{
    if (Accion == QLatin1String("recibir")) {
        // One run at a time: the button stays off while it lasts, and a click that comes anyway is ignored.
        if (!m_actualizacion->enCurso()) {
            // value gives a null pointer for an unknown key, so the toolbar must have been built
            // with "recibir".
            QAction* recibir = ui.botones.value(QStringLiteral("recibir"));
            recibir->setEnabled(false);
            // Returns when the run is over, whatever its outcome, and only then does the button
            // come back on.
            m_actualizacion->ejecuta();
            recibir->setEnabled(true);
        }
    } else if (Accion == QLatin1String("salir")) {
        // Hiding first takes the window away at once, even if the run needs time to stop.
        hide();
        // What waits on the server is cancelled; the run then ends and closes its session itself.
        m_actualizacion->cancela();
    }
    // Reached after either action, and also after an ignored click, so it can be called while a
    // run is still in progress.
    m_actualizacion->cierraSesion();
}

void frmActCatErr::closeEvent(QCloseEvent* evento)
{
    // The close box does what "Salir" does and keeps the window loaded; a close from the program or the
    // session ending ends a running update the same way and goes ahead.
    Movimientos(QStringLiteral("salir"));
    // spontaneous is true for an event that came from the window system, as the close box sends,
    // and false for a close() call in the program.
    if (evento->spontaneous())
        evento->ignore();
    else
        QWidget::closeEvent(evento);
}

void frmActCatErr::marca(int paso, Marcador marcador)
{
    // Step 1 is entry 0 of m_marcadores but label 1 of imgAct, whose label 0 is the large picture.
    m_marcadores.at(std::size_t(paso - 1)) = marcador;
    QLabel* imagen = ui.imgAct.at(std::size_t(paso));
    // The enum values double as picture numbers, so EnCurso loads picture 3; Ninguno is 0 and must
    // clear the label instead of loading one.
    if (marcador == Marcador::Ninguno)
        imagen->clear();
    else
        imagen->setPixmap(Imagenes::fondo(int(marcador)));
}

void frmActCatErr::ponResultado(const QString& texto)
{
    ui.lblResult->setText(texto);
}

void frmActCatErr::muestra(Avisos::Icono icono, const QString& texto, const QString& titulo)
{
    m_avisos.muestra(icono, texto, titulo);
}
