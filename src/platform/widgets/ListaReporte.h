#pragma once

#include <QTreeView>

// A list of rows in columns whose key columns stay in sight: selecting a row never scrolls it sideways
// to the clicked cell, and each new content is shown from its first column.
class ListaReporte final : public QTreeView
{
    Q_OBJECT

public:
    using QTreeView::QTreeView;

    // The column's width in twips; 0 hides the column.
    void ponAncho(int columna, int twips);

    void scrollTo(const QModelIndex& indice, ScrollHint como = EnsureVisible) override;
    void reset() override;
};
