#include "platform/widgets/ListaReporte.h"

#include <QScrollBar>

void ListaReporte::scrollTo(const QModelIndex& indice, ScrollHint como)
{
    const int horizontal = horizontalScrollBar()->value();
    QTreeView::scrollTo(indice, como);
    horizontalScrollBar()->setValue(horizontal);
}

void ListaReporte::reset()
{
    QTreeView::reset();
    horizontalScrollBar()->setValue(0);
}
