#include "shell/ventanas/frmPrincipal.h"

#include "platform/widgets/TickerNoticias.h"
#include "shell/logica/Arranque.h"
#include "shell/ventanas/Imagenes.h"
#include "shell/ventanas/frmParametros.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

frmPrincipal::frmPrincipal(EstadoCompartido& estado, std::function<QDate()> hoy, QWidget* padre)
    : QMainWindow(padre), m_estado(estado), m_hoy(std::move(hoy))
{
    setObjectName(QStringLiteral("frmPrincipal"));
    construyeUi();
}

frmPrincipal::~frmPrincipal()
{
    delete m_parametros;
}

void frmPrincipal::construyeUi()
{
    resize(12480 / TWIPS_POR_PIXEL, 7755 / TWIPS_POR_PIXEL);
    ui.centro = new QWidget(this);
    auto* columna = new QVBoxLayout(ui.centro);
    columna->setContentsMargins(0, 0, 0, 0);
    ui.nwstBoletines = new TickerNoticias(ui.centro);
    ui.nwstBoletines->setObjectName(QStringLiteral("nwstBoletines"));
    columna->addWidget(ui.nwstBoletines);
    columna->addStretch(1);
    setCentralWidget(ui.centro);

    ui.imgPrincipal = new QLabel(ui.centro);
    ui.imgPrincipal->setObjectName(QStringLiteral("imgPrincipal"));
    ui.imgPrincipal->setScaledContents(true);
    ui.imgPrincipal->lower();

    const char* const AYUDAS[] = {"Estatus de conexión del módem", "Tiempo restante de conexión", "Fecha de operación",
                                  "Dia Juliano", "Hora"};
    for (int i = 0; i < 5; ++i) {
        ui.stbPrincipal[i] = new QLabel(this);
        ui.stbPrincipal[i]->setObjectName(QStringLiteral("stbPrincipal_%1").arg(i + 1));
        ui.stbPrincipal[i]->setToolTip(QString::fromUtf8(AYUDAS[i]));
        ui.stbPrincipal[i]->setMinimumWidth(120);
        statusBar()->addWidget(ui.stbPrincipal[i], i == 1 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("stbPrincipal"));
    connect(&m_reloj, &QTimer::timeout, this, &frmPrincipal::actualizaReloj);
    m_reloj.start(1000);
    actualizaReloj();
}

void frmPrincipal::actualizaReloj()
{
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale es(QLocale::Spanish, QLocale::Mexico);
    ui.stbPrincipal[2]->setText(es.toString(ahora.date(), QStringLiteral("dd/MM/yyyy")));
    ui.stbPrincipal[4]->setText(es.toString(ahora.time(), QStringLiteral("hh:mm:ss")));
}

Fallo frmPrincipal::Form_Load()
{
    m_parametros = new frmParametros(m_estado);
    Arranque::Pasos pasos;
    pasos.limpiaBoletin = [this] {
        TextoBoletin.clear();
        ui.nwstBoletines->setCaption(QString());
        ui.nwstBoletines->setPlay(false);
    };
    pasos.procesaEventos = [] { QCoreApplication::processEvents(); };
    const QDate hoy = m_hoy();
    if (Fallo f = Arranque::ejecuta(m_estado, *m_parametros, hoy, pasos))
        return f;

    setWindowTitle(Arranque::tituloVentana(m_estado.NumPatente, m_estado.rsParametros.texto(u"Agente")));
    ui.stbPrincipal[3]->setText(Arranque::textoDiaJuliano(m_estado.DiaJuliano));
    ui.imgPrincipal->setPixmap(Imagenes::fondo(1));
    ui.imgPrincipal->resize(6500 / TWIPS_POR_PIXEL, 4800 / TWIPS_POR_PIXEL);
    Form_Resize();
    return std::nullopt;
}

void frmPrincipal::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    Form_Resize();
}

void frmPrincipal::Form_Resize()
{
    if (!ui.imgPrincipal)
        return;
    // Centred in the whole window, frame included, above the status bar; a small window cuts it off.
    const QRect marco = frameGeometry();
    const int x = (marco.width() - ui.imgPrincipal->width()) / 2;
    const int y = (marco.height() - ui.imgPrincipal->height() - statusBar()->height()) / 2;
    const QPoint enCentro = ui.centro->mapFrom(this, QPoint(x, y) - (geometry().topLeft() - marco.topLeft()));
    ui.imgPrincipal->move(enCentro);
}
