#pragma once

class QTreeView;

namespace ColumnaQueLlena
{
// The column takes the room that the list's other shown columns leave, but never less than its rows
// need: with the vertical scroll bar shown or not, its texts are whole (the list then scrolls sideways).
void aplica(QTreeView& vista, int columna);
} // namespace ColumnaQueLlena
