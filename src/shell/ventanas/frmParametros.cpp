/*
 * Builds the parameters window and switches it between reading and editing. The constructor leaves
 * the fields empty; Imprime_Datos fills them from the held row. The toolbar actions and the user's
 * close box all end in Opciones_Parametros, which passes the edited fields to Guarda_Datos,
 * reloads them on cancel or hides the window. Fields are known by number throughout, in the same
 * numbering that Guarda_Datos reads, while labels have a numbering of their own.
 */
#include "shell/ventanas/frmParametros.h"

#include "platform/avisos/Avisos.h"
#include "shell/logica/DatosConfiguracion.h"
#include "shell/logica/GuardaConfiguracion.h"
#include "shell/ventanas/LimiteTecleado.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// In the order of the labels, which is not that of the fields. ETIQUETA_DE_CAMPO joins the two:
// field 13 takes label 2, "Password", and field 4 has -1 because the proxy box stands above it.
// Label 1 belongs to the combo box and is in no entry of that table.
const char* const ETIQUETAS[CamposConfiguracion::NUMERO_CAMPOS] = {
    "Patente",
    "Tipo de Zuvuzo",
    "Password",
    "Dirección IP Servidor",
    "Dir. Envío de Archivos SAAI M3",
    "Dir. Recepción de Archivos SAAI M3",
    "Dir. Envío de Archivos de Tránsito",
    "Dir. Recepción de Archivos de Tránsito",
    "Dir. Envío de Archivos de Pago Electrónico",
    "Dir. Recepción de Archivos de Pago Electrónico",
    "Dir. Envío de Archivos de Sagarpa",
    "Dir. Recepción de Archivos de Sagarpa",
    "Marcación Conmutador",
    "Dir. Envío de Archivos de API",
    "Dir. Recepción de Archivos de API",
    "Folio Inicial Muellaje",
    "Folio Final Muellaje",
    "Nombre del Agente Aduanal",
    "R.F.C. Registado en API",
    "Dir. Envío de Archivos de Profepa",
    "Dir. Recepción de Archivos de Profepa",
};

constexpr int ANCHO_MAXIMO_NOMBRE = 640;
// Characters of a folder field.
constexpr int ANCHO_CARPETA = 40;

// The label index above each field.
constexpr int ETIQUETA_DE_CAMPO[CamposConfiguracion::NUMERO_CAMPOS] = {0,  17, 3,  12, -1, 4,  5,  6,  7,  8, 9,
                                                                        10, 11, 2,  13, 14, 15, 16, 18, 19, 20};
} // namespace

frmParametros::frmParametros(EstadoCompartido& estado, Avisos& avisos, QWidget* padre)
    : QWidget(padre), m_estado(estado), m_avisos(avisos)
{
    // The folder dialog is kept in a member that cmdParametros_Click calls. An empty optional
    // means the user cancelled, and the field must then stay as it is.
    m_selector = [this](const QString& inicio) -> std::optional<QString> {
        QFileDialog dialogo(this, QStringLiteral("Selecciona la carpeta"));
        dialogo.setFileMode(QFileDialog::Directory);
        dialogo.setOption(QFileDialog::ShowDirsOnly);
        if (!inicio.isEmpty())
            dialogo.setDirectory(inicio);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return std::nullopt;
        return dialogo.selectedFiles().front();
    };
    setObjectName(QStringLiteral("frmParametros"));
    setWindowTitle(QStringLiteral("Parámetros del Sistema"));
    construyeUi();
}

void frmParametros::construyeUi()
{
    auto* principal = new QVBoxLayout(this);
    ui.tlbParametros = new QToolBar(this);
    ui.tlbParametros->setObjectName(QStringLiteral("tlbParametros"));
    ui.tlbParametros->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The key becomes the action's object name, and Opciones_Parametros tells the actions apart by
    // it. Changing a key here without changing it there leaves a button that does nothing.
    const auto accion = [this](const QString& clave, const QString& texto, const QString& ayuda) {
        QAction* a = ui.tlbParametros->addAction(texto);
        a->setObjectName(clave);
        a->setToolTip(ayuda);
        return a;
    };
    ui.modificar = accion(QStringLiteral("modificar"), QStringLiteral("      Modificar      "),
                          QStringLiteral("Permite modificar los parámetros del sistema"));
    ui.tlbParametros->addSeparator();
    ui.salir = accion(QStringLiteral("salir"), QStringLiteral("Salir"),
                      QStringLiteral("Cierra el módulo de parámetros del sistema"));
    ui.guardar = accion(QStringLiteral("guardar"), QStringLiteral("Guardar"),
                        QStringLiteral("Guarda los cambios efectuados a los parámetros del sistema"));
    ui.cancelar = accion(QStringLiteral("cancelar"), QStringLiteral("Cancelar"),
                         QStringLiteral("Cancela los cambios efectuados a los parámetros del sistema"));
    // The window starts in reading mode, the same state that Muestra_Botones(false) brings back.
    ui.guardar->setVisible(false);
    ui.cancelar->setVisible(false);
    principal->addWidget(ui.tlbParametros);

    // The fields are made as children of the window and move to a tab page when that page's layout
    // takes them in. They stay disabled until Habilita_Controles.
    for (int i = 0; i < NUMERO_CAMPOS; ++i) {
        ui.txtParametros[i] = new QLineEdit(this);
        ui.txtParametros[i]->setObjectName(QStringLiteral("txtParametros_%1").arg(i));
        ui.txtParametros[i]->setEnabled(false);
        ui.lblParametros[i] = new QLabel(QString::fromUtf8(ETIQUETAS[i]), this);
        ui.lblParametros[i]->setObjectName(QStringLiteral("lblParametros_%1").arg(i));
    }
    // The telephone and the password show a "*" for each character.
    for (int oculto : {3, 13}) {
        ui.txtParametros[oculto]->setEchoMode(QLineEdit::Password);
        ui.txtParametros[oculto]->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    // Eight characters for typing only: a stored or pushed value is shown and saved back whole.
    m_limitePassword = new LimiteTecleado(DatosConfiguracion::MAXIMO_PASSWORD, ui.txtParametros[13]);
    // The field is the validator's parent, so both are destroyed together.
    ui.txtParametros[13]->setValidator(m_limitePassword);
    ui.cboParametros = new QComboBox(this);
    ui.cboParametros->setObjectName(QStringLiteral("cboParametros"));
    ui.cboParametros->addItems({QStringLiteral("MODEM"), QStringLiteral("INTERNET"), QStringLiteral("RADIO MODEM")});
    // No access type is chosen until Imprime_Datos runs; saving with -1 is refused.
    ui.cboParametros->setCurrentIndex(-1);
    ui.cboParametros->setEnabled(false);
    ui.chkParametros = new QCheckBox(QStringLiteral(" Proxy"), this);
    ui.chkParametros->setObjectName(QStringLiteral("chkParametros"));
    ui.chkParametros->setEnabled(false);

    ui.sstParametros = new QTabWidget(this);
    ui.sstParametros->setObjectName(QStringLiteral("sstParametros"));
    auto* generales = new QWidget(ui.sstParametros);
    auto* rejilla = new QGridLayout(generales);
    // Each row of fields takes two rows of the grid, the label above and the field below: fila 1
    // uses grid rows 2 and 3.
    const auto ponCampo = [&](QGridLayout* r, int fila, int columna, int campo, int ancho = 1) {
        const int etiqueta = ETIQUETA_DE_CAMPO[campo];
        if (etiqueta >= 0)
            r->addWidget(ui.lblParametros[etiqueta], fila * 2, columna, 1, ancho);
        r->addWidget(ui.txtParametros[campo], fila * 2 + 1, columna, 1, ancho);
    };
    ponCampo(rejilla, 0, 0, 0);
    ponCampo(rejilla, 0, 1, 1, 2);
    ponCampo(rejilla, 0, 3, 18);
    // The combo box is not a numbered field, so its label and box are placed by hand in the rows
    // that fila 1 would use.
    rejilla->addWidget(ui.lblParametros[1], 2, 0);
    rejilla->addWidget(ui.cboParametros, 3, 0);
    ponCampo(rejilla, 1, 1, 3);
    ponCampo(rejilla, 1, 2, 13);
    ponCampo(rejilla, 2, 0, 2);
    // The proxy box takes the place of the missing label of field 4, in grid rows 4 and 5.
    rejilla->addWidget(ui.chkParametros, 4, 1);
    rejilla->addWidget(ui.txtParametros[4], 5, 1);
    ponCampo(rejilla, 2, 2, 16);
    ponCampo(rejilla, 2, 3, 17);
    // Grid rows 0 to 5 are taken; the empty row 6 absorbs the spare height, so the fields stay
    // together at the top.
    rejilla->setRowStretch(6, 1);
    ui.sstParametros->addTab(generales, QStringLiteral("Generales"));

    auto* directorios = new QWidget(ui.sstParametros);
    auto* rejillaDir = new QGridLayout(directorios);
    // Twelve folder fields, two to a row, each with its button. Selector 5 gives fila 2 and
    // columna 2: label in grid row 4 across two columns, field in row 5, column 2, and button in
    // column 3.
    for (int selector = 0; selector < 12; ++selector) {
        const int campo = DatosConfiguracion::campoDeSelector(selector);
        auto* boton = new QToolButton(directorios);
        boton->setObjectName(QStringLiteral("cmdParametros_%1").arg(selector));
        boton->setText(QStringLiteral("…"));
        boton->setEnabled(false);
        ui.cmdParametros[selector] = boton;
        // The number is captured by value, so each button keeps its own after the loop moves on.
        connect(boton, &QToolButton::clicked, this, [this, selector] { cmdParametros_Click(selector); });
        const int fila = selector / 2;
        const int columna = (selector % 2) * 2;
        rejillaDir->addWidget(ui.lblParametros[ETIQUETA_DE_CAMPO[campo]], fila * 2, columna, 1, 2);
        // Room for a folder of a usual depth.
        ui.txtParametros[campo]->setMinimumWidth(ANCHO_CARPETA * ui.txtParametros[campo]->fontMetrics().averageCharWidth());
        rejillaDir->addWidget(ui.txtParametros[campo], fila * 2 + 1, columna);
        rejillaDir->addWidget(boton, fila * 2 + 1, columna + 1);
    }
    rejillaDir->setRowStretch(12, 1);
    ui.sstParametros->addTab(directorios, QStringLiteral("Directorios de Archivos"));
    principal->addWidget(ui.sstParametros);

    // What the access type and the proxy box show and hide keeps its place, so the columns never move.
    const QList<QWidget*> segunTipo{ui.txtParametros[3], ui.txtParametros[4], ui.txtParametros[13],
                                    ui.lblParametros[12], ui.lblParametros[2], ui.chkParametros};
    for (QWidget* w : segunTipo) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    for (int oculto : {3, 4, 13})
        ui.txtParametros[oculto]->setVisible(false);
    ui.lblParametros[12]->setVisible(false);
    ui.lblParametros[2]->setVisible(false);

    for (QAction* a : {ui.modificar, ui.salir, ui.guardar, ui.cancelar})
        connect(a, &QAction::triggered, this, [this, a] { Opciones_Parametros(a->objectName()); });
    // activated and clicked are sent for the user's actions only, not for setCurrentIndex or
    // setChecked. Code that sets these controls must therefore update what they show and hide
    // itself, as Imprime_Datos does.
    connect(ui.cboParametros, &QComboBox::activated, this, [this](int) { cboParametros_Change(); });
    connect(ui.chkParametros, &QCheckBox::clicked, this, [this](bool) { chkParametros_Click(); });
}

// The order matters: the combo box is set first because cboParametros_Change reads it and fills
// field 2 with the stored address. Only then may the view's own text for field 2 replace it.
void frmParametros::Imprime_Datos()
{
    const auto vista = DatosConfiguracion::desdeFila(m_estado.rsParametros, m_estado.sumando());
    ponTexto(0, vista.campos[0]);
    ponTexto(1, vista.campos[1]);
    // A stored type outside 0 to 2 selects nothing, and cboParametros_Change then returns without
    // changing what is visible.
    ui.cboParametros->setCurrentIndex(vista.posicion >= 0 && vista.posicion <= 2 ? vista.posicion : -1);
    cboParametros_Change();
    if (vista.ponCampo2)
        ponTexto(2, vista.campos[2]);
    ui.chkParametros->setChecked(vista.proxy);
    ui.txtParametros[4]->setVisible(vista.proxy);
    // Starts at 3 because fields 0, 1 and 2 were dealt with above.
    for (int i = 3; i < NUMERO_CAMPOS; ++i)
        ponTexto(i, vista.campos[i]);
}

// Type 0 shows the telephone and the password, the others show the proxy box and, when it is
// ticked, the proxy address. Hiding a field does not empty it.
void frmParametros::cboParametros_Change()
{
    const int posicion = ui.cboParametros->currentIndex();
    if (posicion < 0)
        return;
    const bool modem = posicion == 0;
    ui.lblParametros[12]->setVisible(modem);
    ui.txtParametros[3]->setVisible(modem);
    ui.lblParametros[2]->setVisible(modem);
    ui.txtParametros[13]->setVisible(modem);
    ui.chkParametros->setVisible(!modem);
    if (modem)
        ui.txtParametros[4]->setVisible(false);
    else
        ui.txtParametros[4]->setVisible(ui.chkParametros->isChecked());
    // Each access type has its own server column, so a change of type brings in the address stored
    // for the new one. An address typed but not yet saved is replaced.
    ponTexto(2, m_estado.rsParametros.texto(DatosConfiguracion::columnaServidor(posicion)));
}

void frmParametros::chkParametros_Click()
{
    ui.txtParametros[4]->setVisible(ui.chkParametros->isChecked());
}

QString frmParametros::campo(int indice) const
{
    // A number out of range reads as an empty text, and ponCampo ignores it.
    if (indice < 0 || indice >= NUMERO_CAMPOS)
        return {};
    return ui.txtParametros[indice]->text();
}

void frmParametros::ponCampo(int indice, const QString& texto)
{
    if (indice >= 0 && indice < NUMERO_CAMPOS)
        ponTexto(indice, texto);
}

void frmParametros::ponTexto(int indice, const QString& texto)
{
    // Must come before setText, which runs the validator. A stored password longer than the limit
    // would otherwise be judged against the length of the previous text and marked invalid.
    if (indice == 13)
        m_limitePassword->admite(texto);
    QLineEdit* campo = ui.txtParametros[indice];
    campo->setText(texto);
    // Shown from its start: a long folder's beginning says more than its tail.
    campo->setCursorPosition(0);
    if (indice == 1) {
        // The agent's name whole, up to a sensible width.
        const QFontMetrics fm = campo->fontMetrics();
        // Qt sizes a line edit for 17 letters "x" plus its frame and margins. Taking the letters
        // away leaves the frame, which is added to the width of the real text.
        const int marco = campo->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
        campo->setMinimumWidth(qMin(fm.horizontalAdvance(texto) + marco + 2, ANCHO_MAXIMO_NOMBRE));
    }
}

void frmParametros::showEvent(QShowEvent* evento)
{
    // Opened in the middle of the screen the first time, as the other windows are; later where the
    // user left it.
    if (!m_colocada) {
        m_colocada = true;
        // In a free area of 1920 by 1080 an 800 by 600 window goes to 560, 240: the centre 959,
        // 539 less the window's own 399, 299.
        if (const QScreen* pantalla = QGuiApplication::primaryScreen())
            move(pantalla->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(evento);
}

void frmParametros::cmdParametros_Click(int selector)
{
    const int indice = DatosConfiguracion::campoDeSelector(selector);
    if (indice < 0)
        return;
    // The picked folder only reaches the field; the row changes when the user saves. A cancelled
    // dialog leaves the field alone.
    if (const auto elegida = m_selector(ui.txtParametros[indice]->text()))
        ponTexto(indice, *elegida);
}

void frmParametros::Muestra_Botones(bool edicion)
{
    ui.modificar->setVisible(!edicion);
    ui.salir->setVisible(!edicion);
    ui.guardar->setVisible(edicion);
    ui.cancelar->setVisible(edicion);
    // The separator has no pointer in ui, so it is looked for among the actions. It goes away with
    // the two buttons it divides.
    for (QAction* a : ui.tlbParametros->actions()) {
        if (a->isSeparator())
            a->setVisible(!edicion);
    }
}

void frmParametros::Habilita_Controles(bool habilita)
{
    // Starts at 2: the patente and the agent's name are shown but never opened for editing.
    for (int i = 2; i < NUMERO_CAMPOS; ++i)
        ui.txtParametros[i]->setEnabled(habilita);
    for (QToolButton* b : ui.cmdParametros)
        b->setEnabled(habilita);
    ui.cboParametros->setEnabled(habilita);
    ui.chkParametros->setEnabled(habilita);
    // Comes after the enabling, because a disabled control cannot take the focus.
    if (habilita)
        ui.cboParametros->setFocus();
}

// The keys are the object names given in construyeUi; any other key does nothing.
void frmParametros::Opciones_Parametros(const QString& clave)
{
    if (clave == QLatin1String("modificar")) {
        Muestra_Botones(true);
        Habilita_Controles(true);
    } else if (clave == QLatin1String("guardar")) {
        EdicionConfiguracion edicion;
        // Hidden fields are taken too, so a telephone number stays in the row when the type is
        // INTERNET.
        for (int i = 0; i < NUMERO_CAMPOS; ++i)
            edicion.campos[i] = ui.txtParametros[i]->text();
        edicion.posicion = ui.cboParametros->currentIndex();
        edicion.proxy = ui.chkParametros->isChecked();
        const auto guardado =
            GuardaConfiguracion::Guarda_Datos(edicion, m_estado.rsParametros, m_estado.Conexion, m_estado.sumando());
        // A refused save leaves the window in editing mode with the user's texts, ready to be
        // corrected.
        if (!guardado) {
            m_avisos.advierte(guardado.error().descripcion);
            return;
        }
        // The shared address follows the row at once, so the next Conecta_Servidor uses the new
        // server without a restart.
        m_estado.Servidor = *guardado;
        Habilita_Controles(false);
        Muestra_Botones(false);
    } else if (clave == QLatin1String("cancelar")) {
        Habilita_Controles(false);
        // Reloading the fields is enough to cancel: the edits lived only in the controls, and the
        // row is not touched before guardar.
        Imprime_Datos();
        Muestra_Botones(false);
    } else if (clave == QLatin1String("salir")) {
        // Hiding keeps the controls and their texts, so the window comes back as it was.
        hide();
    }
}

void frmParametros::closeEvent(QCloseEvent* evento)
{
    // The window stays loaded for the whole run: the user's close box only hides it. A close from the
    // program or the session ending goes ahead (the window hides all the same, its fields kept).
    if (!evento->spontaneous()) {
        QWidget::closeEvent(evento);
        return;
    }
    // Without ignore the event would count as accepted and Qt would carry out the close itself.
    evento->ignore();
    Opciones_Parametros(QStringLiteral("salir"));
}
