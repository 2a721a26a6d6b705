/*
 * Builds the file-transfer window and joins its controls to the objects that do the work. The
 * combos and the search box decide the folder and pattern of the file list, from which names go
 * into the send and reception lists; those lists live in m_listas and are only displayed here.
 * Toolbar buttons and Ctrl+A share one routine, while the timer drives the polling. Sending and
 * polling can still be running when the user closes the window, so a close then cancels them and
 * is repeated once they have returned.
 */
#include "transfer/ventanas/frmPreVal.h"

#include "platform/archivos/ListaArchivos.h"
#include "platform/avisos/Dialogos.h"
#include "platform/ftp/ClienteFtp.h"
#include "platform/widgets/AjusteTexto.h"
#include "platform/widgets/BarraTeclas.h"
#include "platform/widgets/ColumnaQueLlena.h"
#include "platform/widgets/Twips.h"
#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"
#include "shell/ventanas/Imagenes.h"
#include "transfer/logica/EnvioPreVal.h"
#include "transfer/logica/SondeoPreVal.h"
#include "transfer/logica/TiposArchivo.h"
#include "transfer/ventanas/ImagenesTransferencia.h"
#include "transfer/ventanas/ModeloConImagenes.h"
#include "transfer/ventanas/ModuloTransferencia.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace
{
using Twips::ponGeometria;
using Twips::px;

// Bold white text on a dark-blue band.
QLabel* encabezado(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("QLabel { background-color: #00007f; color: white; font-weight: bold; }"));
    return l;
}

QToolButton* botonConImagen(QWidget* padre, const QString& nombre, ImagenesTransferencia::Boton imagen,
                            const QString& ayuda)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setIcon(ImagenesTransferencia::boton(imagen));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(ayuda);
    b->setAutoRaise(false);
    return b;
}

// The largest letter, up to the desktop's, whose bold text of every item fits the combo's field: the
// window's sizes were drawn for a smaller desktop font.
qreal puntosQueCaben(const QComboBox* combo)
{
    // Measured in bold because the style sheet applied later makes the combo bold; a size found
    // with normal weight could cut the items off.
    const int disponible = AjusteTexto::anchoCampo(*combo);
    QFont letra = combo->font();
    letra.setBold(true);
    return AjusteTexto::puntosQueCaben(
        letra, [&](const QFont& prueba) { return AjusteTexto::anchoItems(*combo, prueba) <= disponible; });
}

// The background picture of both lists, tiled behind their rows.
void ponFondo(QTreeView* lista)
{
    // The viewport is what paints the area behind the rows, so the brush goes into its palette and
    // not into the view's.
    QPalette paleta = lista->viewport()->palette();
    paleta.setBrush(QPalette::Base, QBrush(Imagenes::fondo(2)));
    lista->viewport()->setPalette(paleta);
    lista->viewport()->setAutoFillBackground(true);
}
} // namespace

// The window flags name each wanted title-bar part, which leaves the maximize button out.
frmPreVal::frmPreVal(ModuloTransferencia& modulo, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_modulo(modulo), m_impresora(std::make_unique<QPrinter>())
{
    setObjectName(QStringLiteral("frmPreVal"));
    setWindowTitle(QStringLiteral("Archivos SAAI M3"));
    // The close box unloads the window: its lists go, the polling stops, the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order of what follows matters. The timer comes before the lists that receive it, both
    // come before acciones, which bundles them, and the sender and the poller are made from
    // acciones. construyeUi needs the list models, and Form_Load needs the finished controls.
    ui.tmrPreVal = new QTimer(this);
    ui.tmrPreVal->setObjectName(QStringLiteral("tmrPreVal"));
    // Set but not started here; the poller recognises this value at its first tick and changes to
    // the longer interval.
    ui.tmrPreVal->setInterval(SondeoPreVal::INTERVALO_INICIAL);
    m_listas = std::make_unique<ListasPreVal>(m_modulo.estado(), m_modulo.campos(), m_modulo.avisos(), *ui.tmrPreVal);
    const ModuloTransferencia::Servicios& servicios = m_modulo.servicios();
    // Sending and polling each have a client of their own, so closing the session of a polling
    // tick does not touch that of a sending.
    m_eftpEnvio = servicios.creaClienteFtp();
    m_eftpRecepcion = servicios.creaClienteFtp();
    const AccionesPreVal acciones{m_modulo.estado(), m_modulo.transferencia(), m_modulo.campos(),
                                  m_modulo.avisos(),  *m_listas,              *ui.tmrPreVal,
                                  m_archivos};
    // The password prompt and the main window's client are passed as functions and so are looked
    // up when needed, not when this window is made.
    m_envio = std::make_unique<EnvioPreVal>(
        acciones, *m_eftpEnvio, servicios.Actualiza_Boletin, [this] { return m_modulo.pidePassword(); },
        [this] { m_modulo.servicios().eftpPrincipal().cancela(); });
    m_sondeo = std::make_unique<SondeoPreVal>(acciones, *m_eftpRecepcion);
    connect(ui.tmrPreVal, &QTimer::timeout, this, &frmPreVal::tmrPreVal_Timer);
    construyeUi();
    Form_Load();
}

frmPreVal::~frmPreVal()
{
    // Cancelled first, while the clients, the timer and the lists still exist. Child widgets left
    // to QWidget's destructor would go only after members such as m_listas, which is why the views
    // are deleted by hand below.
    m_envio->cancela();
    m_sondeo->cancela();
    // The views go before the lists they show.
    for (QTreeView* lista : ui.lvwPreVal)
        delete lista;
}

void frmPreVal::construyeUi()
{
    // Positions and sizes are given in twips and turned into pixels by px and ponGeometria. The
    // toolbar repeats this width of 9060, so the two change together.
    resize(px(9060), px(6270));
    construyeBarra();

    ui.lblPreVal[4] = encabezado(this, QStringLiteral("lblPreVal_4"), QStringLiteral("Buscar Por"));
    ponGeometria(ui.lblPreVal[4], 0, 840, 2055, 255);
    ui.lblPreVal[3] = encabezado(this, QStringLiteral("lblPreVal_3"), QStringLiteral("Tipo de Archivo"));
    ponGeometria(ui.lblPreVal[3], 2760, 840, 2655, 255);

    for (int i = 0; i < 2; ++i) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cboPreVal_%1").arg(i));
        combo->setEditable(true);
        // Enter on a typed text must not add an item: the index of a type is passed straight to
        // TiposArchivo::tipo, so the items have to stay as textosTipos gives them.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(i == 0 ? TiposArchivo::textosDias() : TiposArchivo::textosTipos());
        // Qt makes the first item current when an empty combo is filled; -1 undoes that, and the
        // first choice is left to Form_Load.
        combo->setCurrentIndex(-1);
        // activated comes only from a choice by the user, not from setCurrentIndex, so code that
        // sets an index has to call cboPreVal_Click itself.
        connect(combo, &QComboBox::activated, this, [this, i] { cboPreVal_Click(i); });
        // Typing into the field: nothing happens unless the text selects an item.
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, i] { cboPreVal_Change(i); });
        ui.cboPreVal[i] = combo;
    }
    // Both combos get their final size before the letter is worked out, since the width of the
    // field limits it. If 9 points fit in one and 8 in the other, both use 8.
    ponGeometria(ui.cboPreVal[0], 0, 1080, 2055, 315);
    ponGeometria(ui.cboPreVal[1], 2760, 1080, 2655, 315);
    // Bold dark-blue text, one size in both, every item whole.
    const qreal puntos = qMin(puntosQueCaben(ui.cboPreVal[0]), puntosQueCaben(ui.cboPreVal[1]));
    for (QComboBox* combo : ui.cboPreVal)
        combo->setStyleSheet(
            QStringLiteral("QComboBox { color: #000080; font-weight: bold; font-size: %1pt; }").arg(puntos));

    ui.txtPreval = new QLineEdit(this);
    ui.txtPreval->setObjectName(QStringLiteral("txtPreval"));
    ponGeometria(ui.txtPreval, 0, 1440, 1725, 315);
    // Enter acts only on typed text. With the box empty it does nothing, whereas the button then
    // refills the file list.
    connect(ui.txtPreval, &QLineEdit::returnPressed, this, [this] {
        if (!ui.txtPreval->text().isEmpty())
            cmdBuscar_Click();
    });
    ui.cmdBuscar = botonConImagen(this, QStringLiteral("cmdBuscar"), ImagenesTransferencia::Boton::Buscar, QString());
    ponGeometria(ui.cmdBuscar, 1710, 1440, 315, 315);
    connect(ui.cmdBuscar, &QToolButton::clicked, this, &frmPreVal::cmdBuscar_Click);

    ui.lblPreVal[0] = encabezado(this, QStringLiteral("lblPreVal_0"), QStringLiteral("Archivos  Agencia"));
    ponGeometria(ui.lblPreVal[0], 2760, 1440, 2655, 300);
    ui.lblPreVal[1] = encabezado(this, QStringLiteral("lblPreVal_1"), QStringLiteral("Archivos QUEMBRAL"));
    ponGeometria(ui.lblPreVal[1], 5640, 1440, 3375, 300);

    ui.lvwArchivos = new QListWidget(this);
    ui.lvwArchivos->setObjectName(QStringLiteral("lvwArchivos"));
    ponGeometria(ui.lvwArchivos, 0, 1740, 2055, 2085);
    connect(ui.lvwArchivos, &QListWidget::itemDoubleClicked, this, &frmPreVal::lvwArchivos_DblClick);

    // Builds either list in the same way. The index i names the view, picks its place in
    // ui.lvwPreVal and tells lvwPreVal_Click which list was clicked; rolImagen is the role from
    // which the proxy takes the picture number.
    const auto lista = [this](int i, QAbstractItemModel* origen, int rolImagen) {
        auto* vista = new QTreeView(this);
        vista->setObjectName(QStringLiteral("lvwPreVal_%1").arg(i));
        vista->setRootIsDecorated(false);
        vista->setItemsExpandable(false);
        vista->setUniformRowHeights(true);
        vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // One row at most can be selected, which is why seleccion may simply take the first one.
        vista->setSelectionMode(QAbstractItemView::SingleSelection);
        vista->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The proxy is a child of the view and goes with it. setSourceModel takes no ownership, so
        // the list itself remains with m_listas.
        auto* modelo = new ModeloConImagenes(rolImagen, &ImagenesTransferencia::lista, vista);
        modelo->setSourceModel(origen);
        vista->setModel(modelo);
        vista->header()->setStretchLastSection(false);
        vista->header()->setSectionsMovable(false);
        vista->setColumnWidth(0, px(2000));
        ponFondo(vista);
        // The loop at the end of construyeUi installs the same filter again; Qt then moves it
        // instead of adding a second one, so an event is still filtered once.
        vista->installEventFilter(this);
        connect(vista, &QTreeView::clicked, this, [this, i] { lvwPreVal_Click(i); });
        ui.lvwPreVal[i] = vista;
        return vista;
    };
    QTreeView* envio = lista(0, &m_listas->envio(), ListaEnvio::ROL_IMAGEN);
    // The columns from ESTADO on stay in the model but out of sight; only those before it are
    // shown.
    for (int c = FilaEnvio::ESTADO; c < FilaEnvio::COLUMNAS; ++c)
        envio->setColumnHidden(c, true);
    ponGeometria(envio, 2760, 1740, 2295, 2085);
    QTreeView* recepcion = lista(1, &m_listas->recepcion(), ListaRecepcion::ROL_IMAGEN);
    // From ESTADOPREV on, HORAENVIO is the one column left visible.
    for (int c = FilaRecepcion::ESTADOPREV; c < FilaRecepcion::COLUMNAS; ++c)
        recepcion->setColumnHidden(c, c != FilaRecepcion::HORAENVIO);
    // This column follows its contents, and column 0 is then given the rest of the width.
    recepcion->header()->setSectionResizeMode(FilaRecepcion::HORAENVIO, QHeaderView::ResizeToContents);
    // The name takes what the other shown column leaves, every name whole.
    for (QTreeView* vista : {envio, recepcion})
        ColumnaQueLlena::aplica(*vista, 0);
    ponGeometria(recepcion, 6000, 1740, 3015, 2085);

    ui.cmdPreVal = botonConImagen(this, QStringLiteral("cmdPreVal"), ImagenesTransferencia::Boton::Elimina,
                                  QStringLiteral("Elimina un archivo de lista de envío"));
    ponGeometria(ui.cmdPreVal, 5040, 1740, 375, 375);
    connect(ui.cmdPreVal, &QToolButton::clicked, this, &frmPreVal::cmdPreVal_Click);
    ui.cmdLimpia = botonConImagen(this, QStringLiteral("cmdLimpia"), ImagenesTransferencia::Boton::Limpia,
                                  QStringLiteral("Elimina todos los elementos de la lista"));
    ponGeometria(ui.cmdLimpia, 5040, 2100, 375, 375);
    connect(ui.cmdLimpia, &QToolButton::clicked, this, &frmPreVal::cmdLimpia_Click);
    ui.cmdImprime = botonConImagen(this, QStringLiteral("cmdImprime"), ImagenesTransferencia::Boton::Imprime,
                                   QStringLiteral("Imprime el reporte de revisión del archivo"));
    ponGeometria(ui.cmdImprime, 5040, 2460, 375, 375);
    connect(ui.cmdImprime, &QToolButton::clicked, this, &frmPreVal::cmdImprime_Click);
    ui.cmdPreElm = botonConImagen(this, QStringLiteral("cmdPreElm"), ImagenesTransferencia::Boton::EliminaRecepcion,
                                  QStringLiteral("Elimina un archivo de lista de recepción"));
    ponGeometria(ui.cmdPreElm, 5640, 1740, 375, 375);
    connect(ui.cmdPreElm, &QToolButton::clicked, this, &frmPreVal::cmdPreElm_Click);

    ui.lblPreVal[2] = encabezado(this, QStringLiteral("lblPreVal_2"), QStringLiteral("REVISIÓN DE ARCHIVOS"));
    ponGeometria(ui.lblPreVal[2], 0, 3855, 9015, 300);
    ui.rtbPreVal = new QTextEdit(this);
    ui.rtbPreVal->setObjectName(QStringLiteral("rtbPreVal"));
    ui.rtbPreVal->setAcceptRichText(false);
    ui.rtbPreVal->setReadOnly(true);
    // Read-only, yet the text can still be selected with mouse or keyboard, because
    // cmdImprime_Click prints just the selected part.
    ui.rtbPreVal->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ponGeometria(ui.rtbPreVal, 0, 4095, 9015, 2175);

    // Ctrl+A anywhere in the window goes to the toolbar routine, which has nothing for it; the text
    // boxes and lists must not take it first to select everything.
    auto* agregar = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
    agregar->setContext(Qt::WindowShortcut);
    connect(agregar, &QShortcut::activated, this, [this] { Opciones_PreVal(QStringLiteral("agregar")); });
    // Kept as the last step, because findChildren reaches only what exists by now, including inner
    // widgets such as the line edits of the combos. A control made after this loop would keep
    // Ctrl+A for itself.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void frmPreVal::construyeBarra()
{
    // The first text of each entry is the key that Opciones_PreVal compares. A key changed only
    // here would match no branch there, and its button would do no more than the common ending.
    const QList<BarraTeclas::Boton> botones = {
        {QStringLiteral("enviar"), QStringLiteral("Enviar/Recibir"),
         QStringLiteral("Envia los archivos a Prevalidación/Validación"), ImagenesTransferencia::barra(1)},
        {QStringLiteral("recibir"), QStringLiteral("Recibir"), QStringLiteral("Inicia la recepción manual de archivos"),
         ImagenesTransferencia::barra(2)},
        {QStringLiteral("manual"), QStringLiteral("Manual"), QStringLiteral("Accesa al manual de SAAI M3"),
         ImagenesTransferencia::barra(3)},
        {QStringLiteral("detener"), QStringLiteral("Detener"),
         QStringLiteral("Detiene la recepción de archivos en proceso"), ImagenesTransferencia::barra(4)},
        {QStringLiteral("password"), QStringLiteral("Cambio Password"),
         QStringLiteral("Permite modificar el password de Pago Electrónico"), ImagenesTransferencia::barra(5)},
        {QStringLiteral("cerrar"), QStringLiteral("Salir"), QStringLiteral("Cierra el módulo de envío de archivos M3"),
         ImagenesTransferencia::barra(6)},
    };
    ui.tlbPreVal = BarraTeclas::crea(this, QStringLiteral("tlbPreVal"), QSize(24, 24), botones,
                                     [this](const QString& clave) { Opciones_PreVal(clave); }, ui.botones);
    ponGeometria(ui.tlbPreVal, 0, 0, 9060, 810);
}

void frmPreVal::Form_Load()
{
    // Centred across the main window's width; the client area 1440 twips below the top of the screen.
    if (const QWidget* principal = m_modulo.servicios().ventanaPrincipal) {
        // With a main window 1200 pixels wide and this one 600, the left edge falls at 300.
        const int izquierda = (principal->frameGeometry().width() - frameGeometry().width()) / 2;
        const QScreen* pantalla = principal->screen();
        const int arriba = (pantalla ? pantalla->geometry().top() : 0) + px(1440);
        setGeometry(QRect(QPoint(izquierda, arriba), size()));
    }
    // Needed before the first cboPreVal_Click: at that moment the type combo still has no choice,
    // so the pattern is built with this letter. The second call then takes letter and folder from
    // type 0.
    m_tipoArchivo = QLatin1Char('M');
    m_patron = TiposArchivo::Patron(TiposArchivo::DIA_ACTUAL, m_tipoArchivo,
                                    m_modulo.estado().rsParametros.valor(u"Patente").toLongLong(),
                                    m_modulo.estado().DiaJuliano, QString());
    ui.cboPreVal[0]->setCurrentIndex(0);
    cboPreVal_Click(0);
    ui.cboPreVal[1]->setCurrentIndex(0);
    cboPreVal_Click(1);
}

int frmPreVal::indiceElegido(int combo) const
{
    const QComboBox* c = ui.cboPreVal[combo];
    // The field can be typed over while currentIndex stays on the old item, so the text is
    // compared as well. With item 0 current and its last letter deleted, the result is -1, the
    // same as with nothing chosen.
    const int i = c->currentIndex();
    return i >= 0 && c->currentText() == c->itemText(i) ? i : -1;
}

void frmPreVal::cboPreVal_Click(int indice)
{
    cboPreVal_Change(indice);
}

void frmPreVal::cboPreVal_Change(int indice)
{
    const int elegido = indiceElegido(indice);
    // Text that is no item changes nothing: pattern, folder and file list stay as they were.
    if (elegido < 0)
        return;
    // Only the type combo carries a letter and a folder; a change of day keeps those already in
    // use and just renews the pattern.
    if (indice == 1) {
        const TiposArchivo::Tipo& tipo = TiposArchivo::tipo(elegido);
        m_tipoArchivo = tipo.letra;
        m_carpetaArchivos = m_modulo.campos().campo(tipo.campoEnvio);
    }
    // The day is asked for again whichever combo changed. If its field holds text that is no item,
    // -1 goes in and the pattern covers every day.
    m_patron = TiposArchivo::Patron(indiceElegido(0), m_tipoArchivo,
                                    m_modulo.estado().rsParametros.valor(u"Patente").toLongLong(),
                                    m_modulo.estado().DiaJuliano, ui.txtPreval->text());
    cmdBuscar_Click();
}

void frmPreVal::cmdBuscar_Click()
{
    const int tipo = indiceElegido(1);
    // Read at each search, so a folder changed in the configuration window after the type was
    // chosen is the one listed. Without a valid type the last folder is kept.
    if (tipo >= 0)
        m_carpetaArchivos = m_modulo.campos().campo(TiposArchivo::tipo(tipo).campoEnvio);
    // The box decides what the search does: empty, it lists the folder again; otherwise its text
    // is handed to the lists as a file name.
    if (ui.txtPreval->text().isEmpty()) {
        Llena_Archivos();
        return;
    }
    // A name that agregaTecleado does not accept stays in the box, where the user can correct it.
    if (m_listas->agregaTecleado(ui.txtPreval->text()))
        ui.txtPreval->clear();
}

void frmPreVal::Llena_Archivos()
{
    const QStringList nombres = listaArchivos(m_modulo.estado().rutas.carpeta(m_carpetaArchivos), m_patron);
    ui.lvwArchivos->clear();
    // Hidden while it fills, so it is not painted name by name. The matching setVisible(true) must
    // always be reached or the list would stay out of sight.
    ui.lvwArchivos->setVisible(false);
    ui.lvwArchivos->addItems(nombres);
    ui.lvwArchivos->setVisible(true);
}

void frmPreVal::lvwArchivos_DblClick()
{
    // The slot ignores the item that the signal carries and works from the selection, so an empty
    // selection has to be allowed for.
    const QList<QListWidgetItem*> elegidos = ui.lvwArchivos->selectedItems();
    if (elegidos.isEmpty())
        return;
    m_listas->agregaDobleClic(elegidos.front()->text());
}

std::optional<ListasPreVal::Id> frmPreVal::seleccion(int lista) const
{
    const QItemSelectionModel* modelo = ui.lvwPreVal[lista]->selectionModel();
    const QModelIndexList filas = modelo ? modelo->selectedRows() : QModelIndexList();
    // No selection is an ordinary case: the callers pass the empty result on to m_listas without
    // looking at it.
    if (filas.isEmpty())
        return std::nullopt;
    // The row's id is returned, not its position, because positions shift when other rows are
    // removed. The proxy hands this role through from the list behind it.
    return filas.front().data(ListaEnvio::ROL_ID).value<ListasPreVal::Id>();
}

void frmPreVal::cmdPreVal_Click()
{
    m_listas->quitaPendiente(seleccion(0));
}

void frmPreVal::cmdLimpia_Click()
{
    // The review text belongs to a row of the send list, so it is wiped together with the list and
    // kept when limpiaEnvio returns false.
    if (m_listas->limpiaEnvio())
        ui.rtbPreVal->clear();
}

void frmPreVal::cmdPreElm_Click()
{
    m_listas->quitaRecepcion(seleccion(1));
}

void frmPreVal::lvwPreVal_Click(int indice)
{
    // Only rows of the send list have a review to show; a click in the reception list just
    // selects.
    if (indice != 0)
        return;
    const std::optional<TextoRevision> revision = m_listas->revision(seleccion(0));
    if (!revision)
        return;
    // The weight is set at each showing, on or off, so a normal text shown after a bold one does
    // not stay bold.
    QFont letra = ui.rtbPreVal->font();
    letra.setBold(revision->negrita);
    ui.rtbPreVal->setFont(letra);
    ui.rtbPreVal->setPlainText(revision->texto);
}

void frmPreVal::cmdImprime_Click()
{
    if (ui.rtbPreVal->document()->isEmpty())
        return;
    // The selected part when there is one, all of it otherwise. A cancelled dialog prints nothing;
    // a printer that cannot print ends the action without a message.
    const bool parte = ui.rtbPreVal->textCursor().hasSelection();
    // The printer lives as long as the window, so choices made in the dialog carry over to the
    // next printing; the range is therefore set anew each time.
    m_impresora->setPrintRange(parte ? QPrinter::Selection : QPrinter::AllPages);
    QPrintDialog dialogo(m_impresora.get(), this);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, parte);
    // Validity is tested after the dialog, since the user may have picked another printer in it.
    if (m_modulo.dialogos().ejecuta(dialogo) != QDialog::Accepted || !m_impresora->isValid())
        return;
    // print follows the printer's range by itself, so a user who changes from the selection to all
    // pages in the dialog gets the whole text.
    ui.rtbPreVal->print(m_impresora.get());
}

void frmPreVal::Opciones_PreVal(const QString& clave)
{
    // "cerrar" only hides the window, so its lists and the polling go on; the close box is what
    // ends them.
    if (clave == QLatin1String("enviar"))
        m_envio->enviar();
    else if (clave == QLatin1String("recibir"))
        m_envio->recibir();
    else if (clave == QLatin1String("detener"))
        m_sondeo->detener();
    else if (clave == QLatin1String("manual"))
        m_modulo.muestraManual();
    else if (clave == QLatin1String("password"))
        m_modulo.cambiaPassword();
    else if (clave == QLatin1String("cerrar"))
        hide();
    // Reached for each key, even one without a branch such as "agregar" from Ctrl+A.
    m_envio->cierreComun();
    // Left for last, because it may close the window, which schedules its deletion.
    cierraSiPendiente();
}

void frmPreVal::tmrPreVal_Timer()
{
    m_sondeo->tmrPreVal_Timer();
    // A close asked for during the tick was put off by closeEvent; the end of the tick is where it
    // can be taken up again.
    cierraSiPendiente();
}

bool frmPreVal::accionEnCurso() const
{
    return m_envio->enCurso() || m_sondeo->enCurso();
}

void frmPreVal::cierraSiPendiente()
{
    // If a sending and a tick overlap, the first to end finds the other still running and leaves
    // the close to it. close() then passes through closeEvent again, which this time finds no
    // action.
    if (m_cierraAlTerminar && !accionEnCurso())
        close();
}

bool frmPreVal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Ctrl has to be the only modifier: Ctrl+Shift+A passes on to the control. Qt offers a key
        // to the focused control as ShortcutOverride before it tries the shortcuts, which is why
        // both event types are looked at.
        if (tecla->key() == Qt::Key_A && tecla->modifiers() == Qt::ControlModifier) {
            // Not taken by the control: the window's shortcut gets it. A key that reaches the control
            // all the same goes to the routine here.
            if (evento->type() == QEvent::KeyPress)
                Opciones_PreVal(QStringLiteral("agregar"));
            return true;
        }
    }
    // Delete released in the send list removes its selected pending row, whatever the shift keys.
    if (evento->type() == QEvent::KeyRelease && objeto == ui.lvwPreVal[0] &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        cmdPreVal_Click();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmPreVal::closeEvent(QCloseEvent* evento)
{
    if (accionEnCurso()) {
        // The window cannot go under the action: the action is ended and the window goes after it.
        evento->ignore();
        // The action is still on the call stack and uses this object, so the window cannot be
        // deleted yet. The flag makes cierraSiPendiente repeat the close when the action has
        // returned.
        m_cierraAlTerminar = true;
        m_envio->cancela();
        m_sondeo->cancela();
        return;
    }
    m_cierraAlTerminar = false;
    // Deletion comes some time after the close, and a tick in between would open a new session for
    // a window on its way out.
    ui.tmrPreVal->stop();
    QWidget::closeEvent(evento);
}
