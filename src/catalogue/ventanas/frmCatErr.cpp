#include "catalogue/ventanas/frmCatErr.h"

#include "catalogue/logica/DetalleCatalogo.h"
#include "catalogue/logica/ImpresionCatalogo.h"
#include "catalogue/logica/TiposCatalogo.h"
#include "catalogue/ventanas/ModeloCatalogo.h"
#include "catalogue/ventanas/frmMsgErr.h"
#include "platform/ajustes/Ajustes.h"
#include "platform/avisos/Avisos.h"
#include "platform/avisos/Dialogos.h"
#include "platform/impresion/SuperficieQt.h"
#include "platform/widgets/BarraTeclas.h"
#include "platform/widgets/ListaReporte.h"
#include "platform/widgets/Pantalla.h"
#include "platform/widgets/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>

#include <utility>

namespace
{
using Twips::ponGeometria;
using Twips::px;

// The key boxes and their captions, lblErrores(n + 2) above txtErrores(n).
constexpr int IZQUIERDA_CLAVES[] = {6120, 7080, 8040, 9000};
// The boxes start 960 twips apart, so this width leaves a gap of 105 twips, 7 pixels, between
// neighbours.
constexpr int ANCHO_CLAVE = 855;

// While a printout runs the window repaints this often, so that its progress bar moves.
constexpr int MS_REPINTADO = 50;
} // namespace

frmCatErr::frmCatErr(Servicios servicios, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_servicios(std::move(servicios))
{
    setObjectName(QStringLiteral("frmCatErr"));
    setWindowTitle(QStringLiteral("  Catálogos de Errores"));
    // Without WA_DeleteOnClose the close box only hides the window, which keeps its state.
    if (!m_servicios.dialogos)
        m_dialogosPropios = std::make_unique<DialogosQt>();
    m_dialogos = m_servicios.dialogos ? m_servicios.dialogos : m_dialogosPropios.get();
    if (m_servicios.creaSuperficie) {
        m_swpErrores = m_servicios.creaSuperficie();
    } else {
        const Ajustes& ajustes = m_servicios.ajustes;
        m_swpErrores = std::make_unique<SuperficieQt>(SuperficieQt::Salida{
            [&ajustes] { return ajustes.carpetaPdf(); }, m_dialogos, this, QStringLiteral("Catálogo de Errores"),
            [&ajustes] { return ajustes.papelCarta(); }});
    }
    construyeUi();
    Pantalla::colocaAlMostrar(*this);
    Ajusta_Busqueda();
}

frmCatErr::~frmCatErr() = default;

void frmCatErr::construyeUi()
{
    resize(px(9885), px(7680));
    construyeBarra();
    construyeBusqueda();
    construyeLista();
}

void frmCatErr::construyeBarra()
{
    const QList<BarraTeclas::Boton> botones = {
        {QStringLiteral("filtrar"), QStringLiteral("Filtrar"), QStringLiteral("Ejecuta el filtro del catálogo de errores"),
         style()->standardIcon(QStyle::SP_FileDialogContentsView)},
        {QStringLiteral("imprimir"), QStringLiteral("Imprimir"), QStringLiteral("Imprime el catálogo de errores"),
         BarraTeclas::imagenImprimir(style())},
        {QStringLiteral("cerrar"), QStringLiteral("Cerrar"), QStringLiteral("Cierra el Catálogo de Errores"),
         style()->standardIcon(QStyle::SP_DialogCloseButton)},
    };
    ui.tlbErrores = BarraTeclas::crea(this, QStringLiteral("tlbErrores"), QSize(24, 24), botones,
                                      [this](const QString& clave) { Opciones_Catalogo(clave); }, ui.botones);
    ponGeometria(ui.tlbErrores, 0, 0, 9885, 810);
    ui.pgbErrores = new QProgressBar(ui.tlbErrores);
    ui.pgbErrores->setObjectName(QStringLiteral("pgbErrores"));
    ponGeometria(ui.pgbErrores, 2540, 160, 7215, 495);
    ui.pgbErrores->hide();
}

void frmCatErr::construyeBusqueda()
{
    ui.fraBusqErrores = new QFrame(this);
    ui.fraBusqErrores->setObjectName(QStringLiteral("fraBusqErrores"));
    ponGeometria(ui.fraBusqErrores, 0, 840, 9975, 735);
    QPalette paleta = ui.fraBusqErrores->palette();
    paleta.setColor(QPalette::Window, QColor(140, 172, 221));
    ui.fraBusqErrores->setPalette(paleta);
    // Without this the frame would not paint the colour set in its palette, and its parent's
    // background would show instead.
    ui.fraBusqErrores->setAutoFillBackground(true);

    const auto etiqueta = [this](int n, const QString& texto, int izquierda, int ancho) {
        auto* l = new QLabel(texto, ui.fraBusqErrores);
        l->setObjectName(QStringLiteral("lblErrores_%1").arg(n));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("QLabel { background-color: black; color: white; font-weight: bold; }"));
        ponGeometria(l, izquierda, 80, ancho, 255);
        ui.lblErrores[n] = l;
    };
    const auto caja = [this](int n, int izquierda, int ancho) {
        auto* t = new QLineEdit(ui.fraBusqErrores);
        t->setObjectName(QStringLiteral("txtErrores_%1").arg(n));
        QFont letra = t->font();
        letra.setBold(true);
        t->setFont(letra);
        if (n > 0)
            t->setAlignment(Qt::AlignCenter);
        ponGeometria(t, izquierda, 320, ancho, 315);
        ui.txtErrores[n] = t;
    };
    etiqueta(1, QStringLiteral("Catálogo"), 120, 2295);
    etiqueta(2, QStringLiteral("Descripción"), 2520, 3495);
    caja(0, 2520, 3495);
    // Captions run two ahead of the boxes, because 1 and 2 belong to the combo and the
    // description: key 1 has caption 3 and box 1, key 4 has caption 6 and box 4. MAXIMO_CLAVES
    // must not pass 4, where the positions and both control arrays end.
    for (int n = 1; n <= TiposCatalogo::MAXIMO_CLAVES; ++n) {
        etiqueta(n + 2, QString(), IZQUIERDA_CLAVES[n - 1], ANCHO_CLAVE);
        caja(n, IZQUIERDA_CLAVES[n - 1], ANCHO_CLAVE);
    }

    // A pick list: no typed text can reach a caption or a printout's title.
    ui.cboErrores = new QComboBox(ui.fraBusqErrores);
    ui.cboErrores->setObjectName(QStringLiteral("cboErrores"));
    ui.cboErrores->setEditable(false);
    ui.cboErrores->addItems(TiposCatalogo::nombres());
    // Filling an empty combo selects its first item, so the pick is cleared here. Both steps come
    // before the connect below, so neither of them reaches cboErrores_Click.
    ui.cboErrores->setCurrentIndex(-1);
    ponGeometria(ui.cboErrores, 120, 320, 2295, 315);
    connect(ui.cboErrores, &QComboBox::currentIndexChanged, this, &frmCatErr::cboErrores_Click);
}

void frmCatErr::construyeLista()
{
    m_modelo = new ModeloCatalogo(this);
    ui.lvwErrores = new ListaReporte(this);
    ui.lvwErrores->setObjectName(QStringLiteral("lvwErrores"));
    ui.lvwErrores->setRootIsDecorated(false);
    ui.lvwErrores->setItemsExpandable(false);
    ui.lvwErrores->setUniformRowHeights(true);
    ui.lvwErrores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui.lvwErrores->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.lvwErrores->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui.lvwErrores->setModel(m_modelo);
    ui.lvwErrores->header()->setStretchLastSection(false);
    ui.lvwErrores->header()->setSectionsMovable(false);
    ponGeometria(ui.lvwErrores, 0, 1560, 9900, 6135);
    for (int c = 0; c < ModeloCatalogo::COLUMNAS; ++c)
        ui.lvwErrores->ponAncho(c, TiposCatalogo::columnasLista()[c].ancho);
    connect(ui.lvwErrores, &QTreeView::doubleClicked, this, &frmCatErr::lvwErrores_DblClick);
}

void frmCatErr::Opciones_Catalogo(const QString& clave)
{
    // Nothing runs in the middle of a printout, which reads the list.
    if (m_imprimiendo)
        return;
    if (clave == QLatin1String("filtrar")) {
        Filtra_Catalogo(m_TipoCatalogo);
    } else if (clave == QLatin1String("imprimir")) {
        // With an empty list the key does nothing, and no document is started.
        if (m_modelo->rowCount() > 0)
            Imprime_Catalogo();
    } else if (clave == QLatin1String("cerrar")) {
        hide();
    }
}

void frmCatErr::cboErrores_Click()
{
    const int elegido = ui.cboErrores->currentIndex();
    // Stops on -1, which means no pick, and on the kind already in force, so that choosing it
    // again does not empty the key boxes. A first pick of kind 0 ends here too, as the constructor
    // has already set the boxes up for it.
    if (elegido < 0 || elegido == m_TipoCatalogo)
        return;
    // The combo's row serves directly as the kind, so TiposCatalogo::nombres() has to keep the
    // order that TiposCatalogo::tipo() expects.
    m_TipoCatalogo = quint8(elegido);
    Ajusta_Busqueda();
}

void frmCatErr::Ajusta_Busqueda()
{
    // Box 0 and the list are left as they are; a key box that the kind hides keeps its text.
    const TiposCatalogo::Tipo& tipo = TiposCatalogo::tipo(m_TipoCatalogo);
    for (int n = 1; n <= TiposCatalogo::MAXIMO_CLAVES; ++n) {
        // With a kind of two keys, boxes 1 and 2 appear empty under their new captions, and boxes
        // 3 and 4 are hidden with theirs.
        const bool usada = n <= tipo.claves;
        QLabel* etiqueta = ui.lblErrores[n + 2];
        QLineEdit* caja = ui.txtErrores[n];
        etiqueta->setVisible(usada);
        caja->setVisible(usada);
        if (!usada)
            continue;
        etiqueta->setText(QString::fromUtf8(tipo.clave[n - 1].caja));
        caja->clear();
    }
}

void frmCatErr::Filtra_Catalogo(int TipoCatalogo)
{
    FiltroCatalogo::Cajas cajas;
    // Boxes hidden for this kind are read as well, with whatever text they kept; consulta receives
    // the kind along with them.
    for (int n = 0; n < int(cajas.size()); ++n)
        cajas[n] = ui.txtErrores[n]->text();
    const Resultado<FiltroCatalogo::Consulta> consulta = FiltroCatalogo::consulta(TipoCatalogo, cajas);
    // A filter that cannot be built ends in a warning before the database is asked. A query that
    // fails later, in Llena_Lista, is shown as an error.
    if (!consulta) {
        m_servicios.avisos.advierte(consulta.error().descripcion);
        return;
    }
    Llena_Lista(TipoCatalogo, *consulta);
}

void frmCatErr::Llena_Lista(int TipoCatalogo, const FiltroCatalogo::Consulta& consulta)
{
    Resultado<QList<FilaCatalogo>> filas = FiltroCatalogo::filas(m_servicios.Conexion, TipoCatalogo, consulta);
    if (!filas) {
        m_servicios.avisos.error(FiltroCatalogo::mensajeFallo(filas.error()));
        return;
    }
    // The columns change with the rows only: a refused query leaves the list as it was.
    ponColumnas(TipoCatalogo);
    // The view is hidden during the exchange, so it does not paint the list halfway through.
    ui.lvwErrores->setVisible(false);
    // The kind and its name are stored with the rows, so a later pick in the combo does not alter
    // what the detail window and the printout work on. The rows are moved out of filas, which must
    // not be read after this.
    m_modelo->reemplaza({TipoCatalogo, ui.cboErrores->currentText(), std::move(*filas)});
    ui.lvwErrores->setVisible(true);
}

void frmCatErr::ponColumnas(int TipoCatalogo)
{
    const TiposCatalogo::ColumnasLista columnas = TiposCatalogo::columnasLista(TipoCatalogo);
    m_modelo->ponColumnas(columnas);
    for (int c = TiposCatalogo::PRIMERA_COLUMNA_CON_ANCHO_DEL_TIPO; c <= TiposCatalogo::MAXIMO_CLAVES; ++c)
        ui.lvwErrores->ponAncho(c, columnas[c].ancho);
}

void frmCatErr::lvwErrores_DblClick()
{
    if (m_imprimiendo)
        return;
    const ListaCatalogo& lista = m_modelo->lista();
    const QModelIndex actual = ui.lvwErrores->currentIndex();
    // The list may be empty or have no current row. Past this test the view's row number indexes
    // filas directly, so the model has to show the rows in the order of the list.
    if (lista.filas.isEmpty() || !actual.isValid())
        return;
    // Made at the first use and then reused for each row; as a child of this window it is deleted
    // with it.
    if (!m_detalle)
        m_detalle = new frmMsgErr(this);
    m_detalle->muestra(DetalleCatalogo::textos(lista, lista.filas[actual.row()]));
    m_dialogos->ejecuta(*m_detalle);
}

void frmCatErr::Imprime_Catalogo()
{
    // Raised before the first progress call, because those calls process events.
    m_imprimiendo = true;
    // The index can be set again after the printout because "filtrar" is blocked meanwhile, so the
    // rows it points into are not replaced.
    const QModelIndex elegida = ui.lvwErrores->currentIndex();
    ImpresionCatalogo impresion(*m_swpErrores,
                                {[this](int filas) {
                                     ui.pgbErrores->setRange(0, filas);
                                     ui.pgbErrores->setValue(0);
                                     ui.pgbErrores->show();
                                     // An invalid timer makes the next muestraAvance process
                                     // events at once, so the empty bar appears even when the
                                     // previous printout ended less than 50 ms ago.
                                     m_repintado.invalidate();
                                     muestraAvance(0);
                                 },
                                 [this](int fila) { muestraAvance(fila); },
                                 [this] {
                                     ui.pgbErrores->setValue(0);
                                     ui.pgbErrores->hide();
                                 }});
    // The printout works on its own copy of the rows (shared, not copied, while nothing changes them).
    const ListaCatalogo lista = m_modelo->lista();
    const Fallo fallo = impresion.Imprime_Catalogo(lista);
    if (elegida.isValid())
        ui.lvwErrores->setCurrentIndex(elegida);
    // Lowered before any message is shown, so a failed printout leaves the window as usable as a
    // finished one.
    m_imprimiendo = false;
    if (fallo)
        m_servicios.avisos.error(ImpresionCatalogo::mensajeFallo(*fallo));
}

void frmCatErr::muestraAvance(int valor)
{
    // The value changes at each call, but events are processed only once 50 ms have passed: of
    // calls 10, 30 and 60 ms after the last time, only the third goes on.
    ui.pgbErrores->setValue(valor);
    if (m_repintado.isValid() && m_repintado.elapsed() < MS_REPINTADO)
        return;
    // Paint events only: a click or a key waits until the printout has ended.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Started after the events, so the time spent painting does not shorten the next interval.
    m_repintado.start();
}
