#pragma once

#include "platform/impresion/ImpresionTexto.h"
#include "platform/impresion/SuperficieImpresion.h"
#include "platform/widgets/ListaReporte.h"
#include "review/logica/CatalogoRevision.h"

#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class Avisos;
class EstadoCompartido;
class ModeloResultados;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTextEdit;
class QToolBar;
class VisorDetalle;

// "Revisión de Archivos de Respuesta": the stored answers of a kind and number, the results of the
// chosen one, the catalogue detail of a result and the printed review. It only reads; its close box,
// Esc and "Salir" hide it with everything it shows.
class frmRevision final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmRevision)

public:
    struct Servicios
    {
        EstadoCompartido& estado;
        Avisos& avisos;
        // The window's print control (swpRevision), made with the window.
        std::function<std::unique_ptr<SuperficieImpresion>(QWidget* ventana)> creaSuperficie;
        // The printer dialog and the printing of the detail box (cdlgRevision), made with the window.
        std::function<std::unique_ptr<ImpresionTexto>(QWidget* ventana)> creaImpresionTexto;
        // The moment that the report's header gives.
        std::function<QDateTime()> ahora;
        // The result list's background: picture 2 of the main window's image list.
        QPixmap fondoLista;
    };

    explicit frmRevision(Servicios servicios, QWidget* padre = nullptr);
    ~frmRevision() override;

    struct Controles
    {
        QToolBar* tlbRevison = nullptr;
        // By key: imprimir, salir.
        QHash<QString, QAction*> botones;
        QLabel* lblArchivo = nullptr;
        QLineEdit* txtArchivo = nullptr;
        std::array<QLabel*, 4> lblRevision{};
        QComboBox* cboRevision = nullptr;
        QListWidget* filRevision = nullptr;
        ListaReporte* lvwRevision_1 = nullptr;
        QLineEdit* txtRevision_0 = nullptr;
        QPlainTextEdit* txtRevision_1 = nullptr;
        QTextEdit* rtbRevision = nullptr;
        VisorDetalle* rtbDetalle = nullptr;
    };
    const Controles& controles() const { return ui; }

    // The window's handlers, for the controls and for tests.
    void Form_Activate();
    void cboRevision_Click();
    void cboRevision_Change();
    void filRevision_Click();
    void lvwRevision_Click();
    void tlbRevison_ButtonClick(const QString& clave);
    void Muestra_Detalle();

    // The index of the chosen kind; -1 while the kind box's text names no item.
    int tipoElegido() const;
    // The folder and pattern that the file list shows.
    const QString& carpetaArchivos() const { return m_carpeta; }
    const QString& patronArchivos() const { return m_patron; }
    const ModeloResultados& resultados() const { return *m_resultados; }
    // For tests: the print control.
    SuperficieImpresion& swpRevision() { return *m_swpRevision; }

protected:
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construyeUi();
    void construyeBarra();
    void Form_Load();
    void muestraArchivos(const QString& carpeta, const QString& patron, const QStringList& archivos);
    void limpiaResultados();
    QString archivoElegido() const;

    Servicios m_servicios;
    Controles ui;
    ModeloResultados* m_resultados = nullptr;
    std::unique_ptr<SuperficieImpresion> m_swpRevision;
    std::unique_ptr<ImpresionTexto> m_cdlgRevision;
    QString m_carpeta;
    QString m_patron;
    // The window lost the activation to a modal dialog, which gives it back as it closes.
    bool m_trasDialogo = false;
};
