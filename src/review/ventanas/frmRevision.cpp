/*
 * Builds the review window and carries each choice of the user to the logic and back to the
 * controls. The type and the number make a listing of answer files, a file selected there loads
 * the rows and the detail box, and a click on a row fills the three boxes between them. Every
 * later step reads the current choice from the controls again, through tipoElegido and
 * archivoElegido, and the rows from m_resultados, which the list, the row's detail and the report
 * share. Escape and the salir button only hide the window, so its contents are still there when it
 * is shown again.
 */
#include "review/ventanas/frmRevision.h"

#include "platform/avisos/Avisos.h"
#include "platform/widgets/AjusteTexto.h"
#include "platform/widgets/BarraTeclas.h"
#include "platform/widgets/ListaReporte.h"
#include "platform/widgets/Pantalla.h"
#include "platform/widgets/Twips.h"
#include "responses/logica/CargaRevision.h"
#include "responses/logica/TipoRespuesta.h"
#include "responses/ventanas/VisorDetalle.h"
#include "review/logica/ArchivosRevision.h"
#include "review/logica/DetalleRevision.h"
#include "review/logica/ReporteRevision.h"
#include "review/ventanas/ModeloResultados.h"
#include "shell/logica/EstadoCompartido.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QWindow>

#include <utility>

namespace
{
using Twips::ponGeometria;
using Twips::px;

// The parent owns the new control and deletes it with itself, so callers keep plain pointers. T
// needs a constructor that takes just the parent.
template <typename T>
T* control(QWidget* padre, const QString& nombre)
{
    auto* w = new T(padre);
    w->setObjectName(nombre);
    return w;
}

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto)
{
    auto* l = control<QLabel>(padre, nombre);
    l->setText(texto);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A rich-text box that shows plain text: selectable, never typed into.
QTextEdit* cajaTexto(QWidget* padre, const QString& nombre)
{
    auto* t = control<QTextEdit>(padre, nombre);
    t->setAcceptRichText(false);
    t->setReadOnly(true);
    t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return t;
}
} // namespace

// The order matters: Form_Load reads the number box and fills the file list, so construyeUi must
// come first. The services are moved into the member, so the body uses m_servicios and never the
// emptied parameter.
frmRevision::frmRevision(Servicios servicios, QWidget* padre)
    : QWidget(padre, Qt::Window), m_servicios(std::move(servicios))
{
    setObjectName(QStringLiteral("frmRevision"));
    setWindowTitle(QString::fromUtf16(u"Revisión de Archivos de Respuesta"));
    construyeUi();
    Pantalla::colocaAlMostrar(*this);
    // A dialog that gives the activation to another window of the program, not back to this one.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* ventana) {
        // A null window means that the focus has left the program, and the mark stays as it is. It
        // also stays when another modal window follows the first.
        if (ventana && ventana != windowHandle() && ventana->modality() == Qt::NonModal)
            m_trasDialogo = false;
    });
    // Both print objects are made once here and used again by each printing.
    m_swpRevision = m_servicios.creaSuperficie(this);
    m_cdlgRevision = m_servicios.creaImpresionTexto(this);
    // The system clock is only the default; a caller that sets ahora decides the time given to the
    // report.
    if (!m_servicios.ahora)
        m_servicios.ahora = [] { return QDateTime::currentDateTime(); };
    Form_Load();
}

frmRevision::~frmRevision() = default;

void frmRevision::construyeUi()
{
    resize(px(10350), px(6270));
    construyeBarra();

    ui.lblArchivo = etiqueta(this, QStringLiteral("lblArchivo"), QStringLiteral("Archivo"));
    ponGeometria(ui.lblArchivo, 120, 885, 855, 255);
    ui.txtArchivo = control<QLineEdit>(this, QStringLiteral("txtArchivo"));
    ui.txtArchivo->setText(QStringLiteral("001"));
    ui.txtArchivo->setMaxLength(3);
    ui.txtArchivo->setAlignment(Qt::AlignCenter);
    // Every change of the text, typed, pasted or dropped: three digits or asterisks at most, so
    // nothing else reaches a file pattern.
    ui.txtArchivo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9*]{0,3}")), ui.txtArchivo));
    ui.txtArchivo->installEventFilter(this);
    // Enter renews the listing, not each typed digit. QLineEdit sends returnPressed only for a
    // text its validator accepts; the pattern also takes shorter texts and the empty one, so Enter
    // works with those too.
    connect(ui.txtArchivo, &QLineEdit::returnPressed, this, &frmRevision::cboRevision_Change);
    // Wide enough for three characters in the window's font.
    ponGeometria(ui.txtArchivo, 1080, 880, 900, 360);

    ui.lblRevision[0] = etiqueta(this, QStringLiteral("lblRevision_0"), QStringLiteral("Tipo de Archivo"));
    ponGeometria(ui.lblRevision[0], 2400, 885, 1695, 255);
    ui.cboRevision = control<QComboBox>(this, QStringLiteral("cboRevision"));
    ui.cboRevision->setEditable(true);
    ui.cboRevision->setInsertPolicy(QComboBox::NoInsert);
    ui.cboRevision->setCompleter(nullptr);
    for (const DatosTipoRespuesta& tipo : TiposRespuesta::todos())
        ui.cboRevision->addItem(tipo.texto);
    // A combo box selects its first item by itself when it is filled; -1 undoes that, so the
    // window opens with no type chosen.
    ui.cboRevision->setCurrentIndex(-1);
    ui.cboRevision->installEventFilter(this);
    ui.cboRevision->lineEdit()->installEventFilter(this);
    // activated comes from the user's choice and not from setCurrentIndex. It also comes when the
    // same item is chosen again, which renews the listing.
    connect(ui.cboRevision, &QComboBox::activated, this, &frmRevision::cboRevision_Click);
    connect(ui.cboRevision->lineEdit(), &QLineEdit::textEdited, this, &frmRevision::cboRevision_Change);
    ponGeometria(ui.cboRevision, 4200, 880, 2895, 360);
    // Wide enough for its longest item.
    AjusteTexto::anchoParaItems(*ui.cboRevision);

    ui.filRevision = control<QListWidget>(this, QStringLiteral("filRevision"));
    ui.filRevision->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.filRevision->installEventFilter(this);
    // By mouse or by the arrow keys, each newly selected file is loaded.
    connect(ui.filRevision, &QListWidget::itemSelectionChanged, this, &frmRevision::filRevision_Click);
    ponGeometria(ui.filRevision, 120, 1320, 2175, 1260);

    m_resultados = new ModeloResultados(this);
    ui.lvwRevision_1 = control<ListaReporte>(this, QStringLiteral("lvwRevision_1"));
    ListaReporte* lista = ui.lvwRevision_1;
    lista->setModel(m_resultados);
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setUniformRowHeights(true);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lista->header()->setStretchLastSection(false);
    lista->header()->setSectionsMovable(false);
    for (int c = 0; c < FilaResultado::COLUMNAS; ++c)
        lista->ponAncho(c, FilaResultado::columnasLista()[c].ancho);
    // The viewport is the part of the view that paints behind the rows, and Base is the role it
    // fills with, so the brush is set there and not on the frame around it.
    QPalette paleta = lista->viewport()->palette();
    paleta.setBrush(QPalette::Base, QBrush(m_servicios.fondoLista));
    lista->viewport()->setPalette(paleta);
    lista->viewport()->setAutoFillBackground(true);
    // A view receives its keys itself but its mouse events through the viewport. Escape needs the
    // first filter, the click on a row the second.
    lista->installEventFilter(this);
    lista->viewport()->installEventFilter(this);
    ponGeometria(lista, 2400, 1320, 7935, 1380);

    ui.lblRevision[1] = etiqueta(this, QStringLiteral("lblRevision_1"), DetalleResultado::TITULOS[0]);
    ponGeometria(ui.lblRevision[1], 120, 2760, 975, 255);
    ui.txtRevision_0 = control<QLineEdit>(this, QStringLiteral("txtRevision_0"));
    ui.txtRevision_0->setReadOnly(true);
    ponGeometria(ui.txtRevision_0, 1320, 2760, 9015, 315);
    ui.lblRevision[2] = etiqueta(this, QStringLiteral("lblRevision_2"), DetalleResultado::TITULOS[1]);
    ponGeometria(ui.lblRevision[2], 120, 3120, 1095, 615);
    ui.txtRevision_1 = control<QPlainTextEdit>(this, QStringLiteral("txtRevision_1"));
    ui.txtRevision_1->setReadOnly(true);
    ui.txtRevision_1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ponGeometria(ui.txtRevision_1, 1320, 3110, 9015, 615);
    ui.lblRevision[3] = etiqueta(this, QStringLiteral("lblRevision_3"), DetalleResultado::TITULOS[2]);
    ponGeometria(ui.lblRevision[3], 120, 3720, 975, 495);
    ui.rtbRevision = cajaTexto(this, QStringLiteral("rtbRevision"));
    ponGeometria(ui.rtbRevision, 1320, 3720, 9015, 975);
    ui.rtbDetalle = control<VisorDetalle>(this, QStringLiteral("rtbDetalle"));
    ponGeometria(ui.rtbDetalle, 0, 4680, 10335, 1575);
    // Label 0 is the caption of the type box; labels 1 to 3 hold the titles that Muestra_Detalle
    // replaces, and are fitted again there.
    for (int i = 1; i <= 3; ++i)
        AjusteTexto::cabeEnEtiqueta(*ui.lblRevision[i]);
}

// The first text of each button is the key that comes back to tlbRevison_ButtonClick, which
// compares it literally; a key changed here must be changed there too.
void frmRevision::construyeBarra()
{
    const QList<BarraTeclas::Boton> botones = {
        {QStringLiteral("imprimir"), QStringLiteral("      Imprimir      "),
         QStringLiteral("Imprime el reporte del resultado"), BarraTeclas::imagenImprimir(style())},
        {QStringLiteral("salir"), QStringLiteral("Salir"), QStringLiteral("Cierra el módulo de revisión de archivos"),
         style()->standardIcon(QStyle::SP_DialogCloseButton)},
    };
    ui.tlbRevison = BarraTeclas::crea(this, QStringLiteral("tlbRevison"), QSize(32, 32), botones,
                                      [this](const QString& clave) { tlbRevison_ButtonClick(clave); }, ui.botones);
    ponGeometria(ui.tlbRevison, 0, 0, 10350, 810);
}

// No type is chosen yet, so the first listing comes from inicial and not from deTipo. A file
// selected in it loads nothing until a type is chosen.
void frmRevision::Form_Load()
{
    const EstadoCompartido& estado = m_servicios.estado;
    const auto lista = ArchivosRevision::inicial(estado.rutas, estado.NumPatente, ui.txtArchivo->text());
    muestraArchivos(lista.carpeta, lista.patron, lista.archivos);
}

void frmRevision::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Shown again from the main window: the number box takes the focus as the window comes up.
    Form_Activate();
}

void frmRevision::changeEvent(QEvent* evento)
{
    // Leaving the window records whether a modal one took over; coming back reads that mark and
    // clears it in one step. After a message box closes, the focus therefore stays where it was,
    // while a return from another program selects the number box again.
    if (evento->type() == QEvent::ActivationChange) {
        if (!isActiveWindow()) {
            // Its own message boxes and the print dialogs are modal; any other window of the program is not.
            const QWidget* siguiente = QApplication::activeWindow();
            // activeWindow is null when another program takes over, which counts as not modal.
            m_trasDialogo = siguiente && siguiente->isModal();
        } else if (!std::exchange(m_trasDialogo, false)) {
            Form_Activate();
        }
    }
    QWidget::changeEvent(evento);
}

void frmRevision::Form_Activate()
{
    ui.txtArchivo->setFocus(Qt::ActiveWindowFocusReason);
    ui.txtArchivo->selectAll();
}

// Handles events before the watched controls do. Only Escape is consumed; the focus and mouse
// events go on to their control after the extra work here.
bool frmRevision::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape &&
        (objeto == ui.cboRevision || objeto == ui.cboRevision->lineEdit() || objeto == ui.filRevision ||
         objeto == ui.lvwRevision_1)) {
        hide();
        return true;
    }
    if (objeto == ui.txtArchivo && evento->type() == QEvent::FocusIn) {
        // After the click that brought the focus has placed the cursor.
        QTimer::singleShot(0, ui.txtArchivo, &QLineEdit::selectAll);
        ui.txtArchivo->selectAll();
    }
    // The press has already selected the row, so at the release Muestra_Detalle finds it in the
    // selection model.
    if (objeto == ui.lvwRevision_1->viewport() && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        lvwRevision_Click();
    return QWidget::eventFilter(objeto, evento);
}

int frmRevision::tipoElegido() const
{
    const int i = ui.cboRevision->currentIndex();
    // Typing changes the text but not the current index, so the index counts only while the text
    // is still that item's. With item 2 chosen and its last letter deleted, the result is -1 until
    // the text is whole again.
    return i >= 0 && ui.cboRevision->currentText() == ui.cboRevision->itemText(i) ? i : -1;
}

QString frmRevision::archivoElegido() const
{
    const QList<QListWidgetItem*> elegidos = ui.filRevision->selectedItems();
    return elegidos.isEmpty() ? QString() : elegidos.first()->text();
}

void frmRevision::muestraArchivos(const QString& carpeta, const QString& patron, const QStringList& archivos)
{
    m_carpeta = carpeta;
    m_patron = patron;
    // A new listing selects nothing and loads nothing.
    const QSignalBlocker bloqueo(ui.filRevision);
    // clear can change the selection, and without the blocker that signal would run
    // filRevision_Click in the middle of the refill. Only the widget's own signals are blocked,
    // not its model's, so the list still redraws.
    ui.filRevision->clear();
    ui.filRevision->addItems(archivos);
    ui.filRevision->setCurrentRow(-1);
}

// The three titles are left alone; they keep the text of the last row shown until Muestra_Detalle
// sets them again.
void frmRevision::limpiaResultados()
{
    m_resultados->ponFilas({});
    ui.txtRevision_0->clear();
    ui.txtRevision_1->clear();
    ui.rtbRevision->clear();
    ui.rtbDetalle->limpia();
}

void frmRevision::cboRevision_Click()
{
    cboRevision_Change();
}

// Runs for a chosen type, for text typed in the type box and for Enter in the number box. While
// the text matches no type, the old listing stays but the results are emptied, so rows loaded
// under another type never remain beside the new text.
void frmRevision::cboRevision_Change()
{
    if (const auto tipo = TiposRespuesta::deIndice(tipoElegido())) {
        const EstadoCompartido& estado = m_servicios.estado;
        const auto lista =
            ArchivosRevision::deTipo(*tipo, estado.rsParametros, estado.rutas, estado.NumPatente, ui.txtArchivo->text());
        muestraArchivos(lista.carpeta, lista.patron, lista.archivos);
    }
    limpiaResultados();
}

void frmRevision::filRevision_Click()
{
    const auto tipo = TiposRespuesta::deIndice(tipoElegido());
    const QString archivo = archivoElegido();
    // Without a type or a selected file, the results already shown stay untouched.
    if (!tipo || archivo.isEmpty())
        return;
    const EstadoCompartido& estado = m_servicios.estado;
    CargaRevision carga = Carga_Revision(archivo, estado.rsParametros, estado.rutas, static_cast<int>(*tipo));
    // Rows and detail go to the controls before a failure is reported, so the message appears over
    // whatever the load returned. The boxes of the single row are emptied because the new list has
    // no selected row yet.
    m_resultados->ponFilas(std::move(carga.filas));
    ui.txtRevision_0->clear();
    ui.txtRevision_1->clear();
    ui.rtbRevision->clear();
    // Hidden while it is filled.
    ui.rtbDetalle->setVisible(false);
    ui.rtbDetalle->muestra(std::move(carga.detalle));
    ui.rtbDetalle->setVisible(true);
    if (carga.fallo)
        m_servicios.avisos.error(carga.mensaje());
}

void frmRevision::lvwRevision_Click()
{
    Muestra_Detalle();
}

void frmRevision::Muestra_Detalle()
{
    const QModelIndexList elegidas = ui.lvwRevision_1->selectionModel()->selectedRows();
    // The pointer leads into the model's own list and holds only until the next ponFilas, so it is
    // used up before any message can let other events run. With no row selected it is null, and
    // the free function is still called to give the titles and texts.
    const FilaResultado* fila = elegidas.isEmpty() ? nullptr : &m_resultados->filas().at(elegidas.first().row());
    const DetalleResultado detalle = [&] {
        // The catalogue lives only inside this lambda, so it is gone before a message box waits
        // for the user.
        CatalogoRevision catalogo(m_servicios.estado.Conexion);
        // The leading :: picks the free function; without it the name would mean this method.
        return ::Muestra_Detalle(tipoElegido(), fila, catalogo);
    }();
    for (int i = 0; i < 3; ++i) {
        // The titles count from 0 and their labels from 1, so titulos[0] goes to lblRevision[1]
        // and titulos[2] to lblRevision[3].
        ui.lblRevision[i + 1]->setText(detalle.titulos[i]);
        AjusteTexto::cabeEnEtiqueta(*ui.lblRevision[i + 1]);
    }
    ui.txtRevision_0->setText(detalle.tipoError);
    // setText leaves the cursor at the end, which would show only the tail of a long text;
    // position 0 shows its beginning.
    ui.txtRevision_0->setCursorPosition(0);
    ui.txtRevision_1->setPlainText(detalle.descripcion);
    ui.rtbRevision->setPlainText(detalle.solucion);
    if (detalle.fallo)
        m_servicios.avisos.error(detalle.fallo->texto());
}

void frmRevision::tlbRevison_ButtonClick(const QString& clave)
{
    if (clave == QLatin1String("salir")) {
        hide();
        return;
    }
    if (clave != QLatin1String("imprimir"))
        return;
    const QString archivo = archivoElegido();
    // The detail box as it shows: its selected lines, or all of it.
    const ImprimeDetalle detalle = [this, &archivo] {
        // archivo is captured by reference, so the callback must be called before this method
        // returns, as it is within Imprime_Revision.
        return m_cdlgRevision->imprime(*ui.rtbDetalle->documento(), QStringLiteral("Revision ") + archivo);
    };
    // One set of catalogue statements and one read for the whole report, ended before any message.
    Fallo fallo;
    {
        CatalogoRevision catalogo(m_servicios.estado.Conexion);
        // The result goes to a variable outside the block, so it outlives the catalogue and can be
        // reported afterwards. The rows are those already loaded in the list; the file is not
        // loaded again for printing.
        fallo = Imprime_Revision(archivo, tipoElegido(), detalle, *m_swpRevision, m_resultados->filas(), catalogo,
                                 m_servicios.ahora());
    }
    if (fallo)
        m_servicios.avisos.error(fallo->texto());
}
