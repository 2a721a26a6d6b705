#pragma once

#include "catalogue/logica/FiltroCatalogo.h"
#include "platform/widgets/ListaReporte.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class Ajustes;
class Avisos;
class BaseDatos;
class Dialogos;
class ModeloCatalogo;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolBar;
class SuperficieImpresion;
class frmMsgErr;

// "  Catálogos de Errores": browses, searches and prints the error catalogue of one service at a
// time. It only reads. "Cerrar" and the close box hide it; it keeps its kind, boxes and list.
class frmCatErr final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmCatErr)

public:
    struct Servicios
    {
        const BaseDatos& Conexion;
        // The printout reads its PDF folder from them as each document ends.
        const Ajustes& ajustes;
        Avisos& avisos;
        // Nothing for the real modal dialogs, the detail window's and the print preview's.
        Dialogos* dialogos = nullptr;
        // For tests: makes the window's print surface; nothing for the real one.
        std::function<std::unique_ptr<SuperficieImpresion>()> creaSuperficie;
    };

    explicit frmCatErr(Servicios servicios, QWidget* padre = nullptr);
    ~frmCatErr() override;

    // The toolbar's keys, compared exactly: filtrar, imprimir, cerrar.
    void Opciones_Catalogo(const QString& clave);
    // A pick in cboErrores: the kind change.
    void cboErrores_Click();
    // Opens the detail window on the selected row.
    void lvwErrores_DblClick();

    int TipoCatalogo() const { return m_TipoCatalogo; }
    const ModeloCatalogo& lista() const { return *m_modelo; }
    // Nothing before the first double-click.
    frmMsgErr* detalle() const { return m_detalle; }
    SuperficieImpresion& swpErrores() { return *m_swpErrores; }

    struct Controles
    {
        QToolBar* tlbErrores = nullptr;
        QHash<QString, QAction*> botones;
        QProgressBar* pgbErrores = nullptr;
        QFrame* fraBusqErrores = nullptr;
        // lblErrores(1) to lblErrores(6); element 0 is not used.
        std::array<QLabel*, 7> lblErrores{};
        QComboBox* cboErrores = nullptr;
        std::array<QLineEdit*, 5> txtErrores{};
        ListaReporte* lvwErrores = nullptr;
    };
    const Controles& controles() const { return ui; }

private:
    void construyeUi();
    void construyeBarra();
    void construyeBusqueda();
    void construyeLista();
    void Ajusta_Busqueda();
    void Filtra_Catalogo(int TipoCatalogo);
    void Llena_Lista(int TipoCatalogo, const FiltroCatalogo::Consulta& consulta);
    void ponColumnas(int TipoCatalogo);
    void Imprime_Catalogo();
    void muestraAvance(int valor);

    Servicios m_servicios;
    std::unique_ptr<Dialogos> m_dialogosPropios;
    Dialogos* m_dialogos;
    std::unique_ptr<SuperficieImpresion> m_swpErrores;
    ModeloCatalogo* m_modelo = nullptr;
    frmMsgErr* m_detalle = nullptr;
    quint8 m_TipoCatalogo = 0;
    // A printout is under way: the window repaints, but nothing starts another action in it.
    bool m_imprimiendo = false;
    QElapsedTimer m_repintado;
    Controles ui;
};
