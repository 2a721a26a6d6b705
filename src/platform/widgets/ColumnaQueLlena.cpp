#include "platform/widgets/ColumnaQueLlena.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

namespace
{
class Ajuste final : public QObject
{
public:
    Ajuste(QTreeView& vista, int columna) : QObject(&vista), m_vista(vista), m_columna(columna)
    {
        QHeaderView* cabecera = vista.header();
        cabecera->setSectionResizeMode(columna, QHeaderView::Interactive);
        vista.viewport()->installEventFilter(this);
        connect(cabecera, &QHeaderView::sectionResized, this, [this](int seccion) {
            if (seccion != m_columna)
                ajusta();
        });
        if (QAbstractItemModel* modelo = vista.model()) {
            connect(modelo, &QAbstractItemModel::rowsInserted, this, &Ajuste::ajusta);
            connect(modelo, &QAbstractItemModel::rowsRemoved, this, &Ajuste::ajusta);
            connect(modelo, &QAbstractItemModel::modelReset, this, &Ajuste::ajusta);
            connect(modelo, &QAbstractItemModel::dataChanged, this, &Ajuste::ajusta);
        }
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == m_vista.viewport() && evento->type() == QEvent::Resize)
            ajusta();
        return QObject::eventFilter(objeto, evento);
    }

private:
    void ajusta()
    {
        const QHeaderView* cabecera = m_vista.header();
        int otras = 0;
        for (int c = 0; c < cabecera->count(); ++c) {
            if (c != m_columna && !cabecera->isSectionHidden(c))
                otras += cabecera->sectionSize(c);
        }
        const QAbstractItemView& vista = m_vista;
        const int ancho = qMax(m_vista.viewport()->width() - otras, vista.sizeHintForColumn(m_columna));
        if (ancho != cabecera->sectionSize(m_columna))
            m_vista.header()->resizeSection(m_columna, ancho);
    }

    QTreeView& m_vista;
    int m_columna;
};
} // namespace

void ColumnaQueLlena::aplica(QTreeView& vista, int columna)
{
    new Ajuste(vista, columna);
}
