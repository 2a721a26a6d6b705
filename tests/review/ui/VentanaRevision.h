#pragma once

#include "../EntornoRevision.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/SuperficieGrabada.h"
#include "platform/impresion/SuperficieQt.h"
#include "responses/logica/TipoRespuesta.h"
#include "review/ventanas/ModeloResultados.h"
#include "review/ventanas/frmRevision.h"
#include "ayudas/DialogosGuionados.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTreeView>

#include <memory>

// For tests: the review window over a test environment, its messages recorded, its print control a
// recording one (or, with pdf, the real one writing into a folder) and its printer dialog scripted.
class VentanaRevision
{
public:
    static inline const QDateTime AHORA{QDate(2026, 3, 5), QTime(14, 7, 9)};

    explicit VentanaRevision(bool pdf = false) : m_pdf(pdf)
    {
        QDir().mkpath(carpetaPdf());
        fondo.fill(Qt::cyan);
    }
    ~VentanaRevision() { delete ventana.data(); }

    frmRevision& abre()
    {
        if (!ventana)
            ventana = new frmRevision(servicios());
        ventana->show();
        return *ventana;
    }

    const frmRevision::Controles& ui() const { return ventana->controles(); }

    QStringList archivos() const
    {
        QStringList nombres;
        for (int i = 0; i < ui().filRevision->count(); ++i)
            nombres.append(ui().filRevision->item(i)->text());
        return nombres;
    }

    const QList<FilaResultado>& filas() const { return ventana->resultados().filas(); }

    // A pick from the kind box's list, as the mouse makes it.
    void eligeTipo(TipoRespuesta tipo) const
    {
        const int i = static_cast<int>(tipo);
        ui().cboRevision->setCurrentIndex(i);
        emit ui().cboRevision->activated(i);
    }

    // Types the number (replacing it) and presses Enter.
    void numero(const QString& texto) const
    {
        ui().txtArchivo->selectAll();
        ui().txtArchivo->del();
        QTest::keyClicks(ui().txtArchivo, texto);
        QTest::keyClick(ui().txtArchivo, Qt::Key_Return);
    }

    void eligeArchivo(const QString& nombre) const
    {
        const QList<QListWidgetItem*> items = ui().filRevision->findItems(nombre, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << nombre.toStdString();
        ui().filRevision->setCurrentItem(items.first());
    }

    // A mouse click on a row of the result list.
    void clicFila(int fila) const
    {
        QTreeView* lista = ui().lvwRevision_1;
        const QModelIndex indice = lista->model()->index(fila, 1);
        lista->scrollTo(indice);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(indice).center());
    }

    SuperficieGrabada& grabada() { return dynamic_cast<SuperficieGrabada&>(ventana->swpRevision()); }
    QString carpetaPdf() const { return e.temporal(QStringLiteral("pdf")); }

    EntornoRevision e;
    AvisosGrabados avisos;
    DialogosGuionados dialogos;
    // Where the detail box prints without its dialog; empty for the dialog.
    QString carpetaTexto;
    // The main window's picture 2.
    QPixmap fondo{16, 16};
    QPointer<frmRevision> ventana;

private:
    frmRevision::Servicios servicios()
    {
        return {*e.estado, avisos,
                [this](QWidget* padre) -> std::unique_ptr<SuperficieImpresion> {
                    if (!m_pdf)
                        return std::make_unique<SuperficieGrabada>();
                    return std::make_unique<SuperficieQt>(
                        SuperficieQt::Salida{[this] { return carpetaPdf(); }, &dialogos, padre, QStringLiteral("Revision"), {}});
                },
                [this](QWidget* padre) -> std::unique_ptr<ImpresionTexto> {
                    return std::make_unique<ImpresionTextoQt>([this] { return carpetaTexto; }, &dialogos, padre);
                },
                [] { return AHORA; }, fondo};
    }

    bool m_pdf;
};
