#include "platform/widgets/ListaReporte.h"

#include "platform/widgets/Twips.h"

#include <QScrollBar>

void ListaReporte::ponAncho(int columna, int twips)
{
    setColumnHidden(columna, twips == 0);
    if (twips > 0)
        setColumnWidth(columna, Twips::px(twips));
}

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
