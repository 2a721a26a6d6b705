#include "shell/ventanas/frmPrincipal.h"

#include "platform/avisos/Avisos.h"
#include "platform/widgets/TickerNoticias.h"
#include "platform/widgets/Twips.h"
#include "shell/logica/Arranque.h"
#include "shell/logica/ServiciosQuembral.h"
#include "shell/ventanas/Imagenes.h"
#include "shell/ventanas/frmParametros.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace
{
// The least width of a panel in pixels, so that short or empty text still leaves a visible one.
constexpr int ANCHO_PANEL = 90;
} // namespace

frmPrincipal::frmPrincipal(EstadoCompartido& estado, Avisos& avisos, std::function<QDate()> hoy,
                           std::unique_ptr<ClienteFtp> eftpPrincipal, QWidget* padre)
    : QMainWindow(padre), m_estado(estado), m_avisos(avisos), m_eftpPrincipal(std::move(eftpPrincipal)),
      m_termina([] { QCoreApplication::exit(0); }), m_hoy(std::move(hoy))
{
    setObjectName(QStringLiteral("frmPrincipal"));
    construyeUi();
}

frmPrincipal::~frmPrincipal()
{
    // Runs before the members are destroyed, so the windows go while m_eftpPrincipal still exists.
    // A window that already deleted itself left a null QPointer, and deleting null does nothing.
    for (const QPointer<QWidget>& v : std::as_const(m_ventanas))
        delete v.data();
    // Made without a parent, so Qt does not delete it; still null if Form_Load never ran.
    delete m_parametros;
}

void frmPrincipal::construyeUi()
{
    resize(Twips::px(12480), Twips::px(7755));
    construyeBarra();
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
        statusBar()->addWidget(ui.stbPrincipal[i], i == 1 ? 1 : 0);
    }
    ponPanel(0, QString());
    statusBar()->setObjectName(QStringLiteral("stbPrincipal"));
    connect(&m_reloj, &QTimer::timeout, this, &frmPrincipal::actualizaReloj);
    m_reloj.start(1000);
    // The system ending the session closes the window without asking.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_terminando = true; });
    actualizaReloj();
}

void frmPrincipal::actualizaReloj()
{
    // The program's own date and time formats (Idioma).
    const QDateTime ahora = QDateTime::currentDateTime();
    const QLocale programa;
    ponPanel(2, programa.toString(ahora.date(), QLocale::ShortFormat));
    ponPanel(4, programa.toString(ahora.time(), QLocale::ShortFormat));
}

void frmPrincipal::ponPanel(int indice, const QString& texto)
{
    // Panel 2 takes the free width; the others are as wide as their text, and a little more.
    QLabel* panel = ui.stbPrincipal[indice];
    panel->setText(texto);
    // A text 60 pixels wide gives 90 and one of 130 gives 130; a shorter text later brings the
    // minimum down again.
    panel->setMinimumWidth(qMax(ANCHO_PANEL, panel->sizeHint().width()));
    // Texts set before the window is shown skip this step; showEvent makes up for it.
    if (isVisible())
        anchoMinimo();
}

void frmPrincipal::anchoMinimo()
{
    // Never narrower than the status bar's panels side by side, so that none stands over another.
    setMinimumWidth(statusBar()->minimumSizeHint().width());
}

void frmPrincipal::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    anchoMinimo();
}

Fallo frmPrincipal::Form_Load()
{
    m_parametros = new frmParametros(m_estado, m_avisos);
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
    ponPanel(3, Arranque::textoDiaJuliano(m_estado.DiaJuliano));
    ui.imgPrincipal->setPixmap(Imagenes::fondo(1));
    // One picture is 6500 by 4800 twips.
    ui.imgPrincipal->resize(Twips::px(6500), Twips::px(4800));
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
    // A resize that arrives before construyeUi has made the picture has nothing to place.
    if (!ui.imgPrincipal)
        return;
    // Centred in the whole window, frame included, above the status bar; a small window cuts it off.
    const QRect marco = frameGeometry();
    // With a frame 848 wide and the picture 433, x is 207. In a window smaller than the picture
    // the result is negative, which cuts it on both sides.
    const int x = (marco.width() - ui.imgPrincipal->width()) / 2;
    const int y = (marco.height() - ui.imgPrincipal->height() - statusBar()->height()) / 2;
    // x and y count from the frame's corner. Taking away the border and title bar, say 8 and 31,
    // turns (207, 109) into (199, 78) inside the window; mapFrom then allows for the toolbar above
    // the central widget.
    const QPoint enCentro = ui.centro->mapFrom(this, QPoint(x, y) - (geometry().topLeft() - marco.topLeft()));
    ui.imgPrincipal->move(enCentro);
}

void frmPrincipal::construyeBarra()
{
    ui.tlbPrincipal = addToolBar(QStringLiteral("Principal"));
    ui.tlbPrincipal->setObjectName(QStringLiteral("tlbPrincipal"));
    ui.tlbPrincipal->setMovable(false);
    ui.tlbPrincipal->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    const auto accion = [this](QObject* padre, const QString& clave, const QString& texto, const QString& ayuda) {
        auto* a = new QAction(texto, padre);
        a->setObjectName(clave);
        a->setToolTip(ayuda.isEmpty() ? texto : ayuda);
        // registraVentana finds the action again by this key to enable it.
        ui.acciones.insert(clave, a);
        return a;
    };
    // Every picture exactly the toolbar's size, so that every caption stands at one height.
    const QSize tamano = ui.tlbPrincipal->iconSize();
    const auto boton = [&](const QString& clave, const QString& texto, const QString& ayuda, QStyle::StandardPixmap icono,
                           QMenu* menu = nullptr, bool separador = true) {
        if (separador)
            ui.tlbPrincipal->addSeparator();
        QAction* a = accion(ui.tlbPrincipal, clave, texto, ayuda);
        // QIcon may return a picture smaller than asked for but does not enlarge it; the scaling
        // brings either case to the toolbar's size.
        a->setIcon(QIcon(style()->standardIcon(icono).pixmap(tamano * 2).scaled(tamano, Qt::KeepAspectRatio,
                                                                                 Qt::SmoothTransformation)));
        // The key is captured by copy, because the caller's string is gone by the time of the
        // click.
        connect(a, &QAction::triggered, this, [this, clave] { Opciones_Menu(clave); });
        if (menu) {
            a->setMenu(menu);
            ui.tlbPrincipal->addAction(a);
            // The button exists only once the action has been added. In this mode its arrow opens
            // the menu, while its face triggers the action itself.
            if (auto* b = qobject_cast<QToolButton*>(ui.tlbPrincipal->widgetForAction(a)))
                b->setPopupMode(QToolButton::MenuButtonPopup);
        } else {
            ui.tlbPrincipal->addAction(a);
        }
    };
    const auto entrada = [&](QMenu* menu, const QString& clave, const QString& texto) {
        QAction* a = accion(menu, clave, texto, QString());
        connect(a, &QAction::triggered, this, [this, clave] { tlbPrincipal_ButtonMenuClick(clave); });
        menu->addAction(a);
    };

    auto* menuActualiza = new QMenu(this);
    entrada(menuActualiza, QStringLiteral("caterr"), QStringLiteral("Catálogo de Errores"));
    menuActualiza->addSeparator();
    entrada(menuActualiza, QStringLiteral("infoqor"), QStringLiteral("Información QUEMBRAL"));
    menuActualiza->addSeparator();
    entrada(menuActualiza, QStringLiteral("envqor"), QStringLiteral("Envío QOR"));
    auto* menuReportes = new QMenu(this);
    entrada(menuReportes, QStringLiteral("errores"), QStringLiteral("Catálogos de Errores"));

    boton(QStringLiteral("preval"), QStringLiteral("Transferencia"), QStringLiteral("Envío / Recepción de Archivos"),
          QStyle::SP_DriveNetIcon);
    boton(QStringLiteral("revision"), QStringLiteral("Revisión"),
          QStringLiteral("Accesa a la Revisión de Archivos de Respuesta"), QStyle::SP_FileDialogContentsView);
    boton(QStringLiteral("actualiza"), QStringLiteral("Actualización"), QStringLiteral("Actualización de Información"),
          QStyle::SP_BrowserReload, menuActualiza);
    boton(QStringLiteral("parametros"), QStringLiteral("Configuración"),
          QStringLiteral("Accesa a la Configuración del Sistema"), QStyle::SP_FileDialogDetailedView);
    boton(QStringLiteral("reportes"), QStringLiteral("Reportes"), QStringLiteral("Genera los reportes de operación"),
          QStyle::SP_FileDialogListView, menuReportes);
    // An empty placeholder, and no separator, between "Reportes" and "Salir".
    auto* espacio = new QWidget(ui.tlbPrincipal);
    espacio->setObjectName(QStringLiteral("espacio"));
    espacio->setFixedWidth(24);
    ui.tlbPrincipal->addWidget(espacio);
    boton(QStringLiteral("salir"), QStringLiteral("Salir"), QStringLiteral("Finaliza la Ejecución del Sistema"),
          QStyle::SP_DialogCloseButton, nullptr, false);
    ui.tlbPrincipal->addSeparator();

    // Windows that do not exist yet.
    for (const char* clave : {"preval", "revision", "caterr", "errores"})
        ui.acciones.value(QString::fromLatin1(clave))->setEnabled(false);
}

// The keys "actualiza" and "reportes" have no branch here: their work is in their menu entries.
void frmPrincipal::Opciones_Menu(const QString& clave)
{
    if (clave == QLatin1String("preval") || clave == QLatin1String("revision")) {
        muestraVentana(clave);
    } else if (clave == QLatin1String("parametros")) {
        m_parametros->show();
        m_parametros->raise();
        m_parametros->activateWindow();
    } else if (clave == QLatin1String("salir")) {
        confirmaSalida();
    }
}

void frmPrincipal::tlbPrincipal_ButtonMenuClick(const QString& clave)
{
    if (clave == QLatin1String("caterr") || clave == QLatin1String("errores"))
        muestraVentana(clave);
    else if (clave == QLatin1String("infoqor"))
        Actualiza_Boletin(true);
    else if (clave == QLatin1String("envqor"))
        Envia_Password();
}

void frmPrincipal::Actualiza_Boletin(bool boton)
{
    // The result arrives through the callback, which keeps TextoBoletin and the news line in step.
    ServiciosQuembral::Actualiza_Boletin(boton, *m_eftpPrincipal, m_estado, m_avisos,
                                         [this](const QString& caption, bool play) {
                                             TextoBoletin = caption;
                                             ui.nwstBoletines->setCaption(caption);
                                             ui.nwstBoletines->setPlay(play);
                                         });
}

void frmPrincipal::Envia_Password()
{
    ServiciosQuembral::Envia_Password(*m_eftpPrincipal, m_estado, m_avisos);
}

void frmPrincipal::registraVentana(const QString& clave, std::function<QWidget*()> crea)
{
    // Registering a key again replaces its factory, but a window already made stays in use until
    // it is deleted.
    m_fabricas.insert(clave, std::move(crea));
    if (QAction* a = ui.acciones.value(clave))
        a->setEnabled(true);
}

void frmPrincipal::muestraVentana(const QString& clave)
{
    // Null both for a window never opened and for one that deleted itself, so either is made by
    // the factory.
    QWidget* v = m_ventanas.value(clave).data();
    if (!v) {
        const auto fabrica = m_fabricas.value(clave);
        if (!fabrica)
            return;
        v = fabrica();
        m_ventanas.insert(clave, v);
    }
    v->show();
    v->raise();
    v->activateWindow();
}

void frmPrincipal::confirmaSalida()
{
    if (m_avisos.preguntaSiNo(QStringLiteral("¿Deseas Salir del Sistema?"), Avisos::Icono::Informacion))
        termina();
}

void frmPrincipal::termina()
{
    // Set first, so that a close event caused by the steps below neither asks nor enters termina
    // again.
    m_terminando = true;
    // Whatever waits on the server stops now: each window ends its own action as its close box does.
    for (const QPointer<QWidget>& v : std::as_const(m_ventanas)) {
        if (v)
            v->close();
    }
    m_eftpPrincipal->cancela();
    // Hidden, not closed, so its own closeEvent does not run.
    m_parametros->hide();
    hide();
    // By default this only asks the event loop to end, so control still returns to the caller.
    m_termina();
}

void frmPrincipal::closeEvent(QCloseEvent* evento)
{
    // Only the user's close box asks. A close from code, or from the session ending, goes ahead and
    // ends the program as a confirmed exit does.
    if (!m_terminando && evento->spontaneous()) {
        // Refused before asking: on "No" the window simply stays, and on "Yes" termina hides it.
        evento->ignore();
        confirmaSalida();
        return;
    }
    if (!m_terminando)
        termina();
    QMainWindow::closeEvent(evento);
}
