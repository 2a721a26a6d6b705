#pragma once

#include "platform/comun/Error.h"
#include "platform/ftp/ClienteFtp.h"
#include "shell/logica/EstadoCompartido.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class Avisos;
class QAction;
class QLabel;
class QToolBar;
class TickerNoticias;
class frmParametros;

// The program's main window; its load is the start-up of the whole program.
class frmPrincipal final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmPrincipal)

public:
    frmPrincipal(EstadoCompartido& estado, Avisos& avisos, std::function<QDate()> hoy,
                 std::unique_ptr<ClienteFtp> eftpPrincipal, QWidget* padre = nullptr);
    ~frmPrincipal() override;

    // The start-up sequence; on failure the program is to end with the error's message.
    Fallo Form_Load();

    frmParametros& configuracion() { return *m_parametros; }

    // Refreshes the news line; boton false keeps refused logins and missing connections quiet.
    void Actualiza_Boletin(bool boton);
    ClienteFtp& eftpPrincipal() { return *m_eftpPrincipal; }

    // The toolbar keys and the drop-down entries.
    void Opciones_Menu(const QString& clave);
    void tlbPrincipal_ButtonMenuClick(const QString& clave);

    // A window of another subsystem, made by the factory at its first opening and kept; registering it
    // enables its entry (preval, revision, caterr, errores).
    void registraVentana(const QString& clave, std::function<QWidget*()> crea);
    QWidget* ventana(const QString& clave) const { return m_ventanas.value(clave); }

    // For tests: what ends the program once the user confirms.
    void ponTerminacion(std::function<void()> termina) { m_termina = std::move(termina); }

    struct Controles
    {
        TickerNoticias* nwstBoletines = nullptr;
        QLabel* imgPrincipal = nullptr;
        std::array<QLabel*, 5> stbPrincipal{};
        QWidget* centro = nullptr;
        QToolBar* tlbPrincipal = nullptr;
        // By key: preval, revision, actualiza, parametros, reportes, salir, caterr, infoqor, envqor, errores.
        QHash<QString, QAction*> acciones;
    };
    const Controles& controles() const { return ui; }

    QString TextoBoletin;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void construyeUi();
    void construyeBarra();
    void confirmaSalida();
    // Ends the program at once, without asking.
    void termina();
    void muestraVentana(const QString& clave);
    void Envia_Password();
    void actualizaReloj();
    // A status-bar panel's text; the panel grows to hold it.
    void ponPanel(int indice, const QString& texto);
    void anchoMinimo();
    void Form_Resize();

    EstadoCompartido& m_estado;
    Avisos& m_avisos;
    std::unique_ptr<ClienteFtp> m_eftpPrincipal;
    std::function<void()> m_termina;
    bool m_terminando = false;
    QHash<QString, std::function<QWidget*()>> m_fabricas;
    // A window that unloads itself on close is made anew at its next opening.
    QHash<QString, QPointer<QWidget>> m_ventanas;
    std::function<QDate()> m_hoy;
    frmParametros* m_parametros = nullptr;
    Controles ui;
    QTimer m_reloj;
};
