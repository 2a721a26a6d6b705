#pragma once

#include "transfer/logica/ArchivosLocales.h"
#include "transfer/logica/ListasPreVal.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class ClienteFtp;
class EnvioPreVal;
class ModuloTransferencia;
class SondeoPreVal;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QTextEdit;
class QToolBar;
class QToolButton;
class QTreeView;

// "Archivos SAAI M3": the office's files by type and day, the send list and the reception list, and
// the review of an arrived answer, the send run and the answer polling. "Salir" hides it and keeps
// everything; the close box unloads it, once the action running in it has ended.
class frmPreVal final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPreVal)

public:
    explicit frmPreVal(ModuloTransferencia& modulo, QWidget* padre = nullptr);
    ~frmPreVal() override;

    // The toolbar's keys: enviar, recibir, manual, detener, password, cerrar (and agregar, Ctrl+A).
    void Opciones_PreVal(const QString& clave);

    ListasPreVal& listas() { return *m_listas; }
    EnvioPreVal& envio() { return *m_envio; }
    SondeoPreVal& sondeo() { return *m_sondeo; }
    // A send run, a registration run or a polling tick is under way in the window.
    bool accionEnCurso() const;
    QChar Tipo_Archivo() const { return m_tipoArchivo; }
    const QString& Patron() const { return m_patron; }
    // The folder that the office-file list shows.
    const QString& carpetaArchivos() const { return m_carpetaArchivos; }
    // For tests: the printer that the print dialog sets up (a PDF file in tests).
    QPrinter& impresora() { return *m_impresora; }

    struct Controles
    {
        QToolBar* tlbPreVal = nullptr;
        QHash<QString, QAction*> botones;
        std::array<QLabel*, 5> lblPreVal{};
        std::array<QComboBox*, 2> cboPreVal{};
        QLineEdit* txtPreval = nullptr;
        QToolButton* cmdBuscar = nullptr;
        QListWidget* lvwArchivos = nullptr;
        std::array<QTreeView*, 2> lvwPreVal{};
        QToolButton* cmdPreVal = nullptr;
        QToolButton* cmdLimpia = nullptr;
        QToolButton* cmdImprime = nullptr;
        QToolButton* cmdPreElm = nullptr;
        QTextEdit* rtbPreVal = nullptr;
        QTimer* tmrPreVal = nullptr;
    };
    const Controles& controles() const { return ui; }

    // The window's handlers, for the controls and for tests.
    void cboPreVal_Click(int indice);
    void cboPreVal_Change(int indice);
    void cmdBuscar_Click();
    void Llena_Archivos();
    void lvwArchivos_DblClick();
    void cmdPreVal_Click();
    void cmdLimpia_Click();
    void cmdPreElm_Click();
    void cmdImprime_Click();
    void lvwPreVal_Click(int indice);
    void tmrPreVal_Timer();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construyeUi();
    void construyeBarra();
    void Form_Load();
    int indiceElegido(int combo) const;
    std::optional<ListasPreVal::Id> seleccion(int lista) const;
    void cierraSiPendiente();

    ModuloTransferencia& m_modulo;
    Controles ui;
    std::unique_ptr<ListasPreVal> m_listas;
    std::unique_ptr<ClienteFtp> m_eftpEnvio;
    std::unique_ptr<ClienteFtp> m_eftpRecepcion;
    ArchivosLocales m_archivos;
    std::unique_ptr<EnvioPreVal> m_envio;
    std::unique_ptr<SondeoPreVal> m_sondeo;
    // The close box was used while an action ran: the window goes when it has ended.
    bool m_cierraAlTerminar = false;
    std::unique_ptr<QPrinter> m_impresora;
    QChar m_tipoArchivo = QLatin1Char('M');
    QString m_patron;
    QString m_carpetaArchivos;
};
