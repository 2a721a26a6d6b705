#pragma once

class QWidget;

namespace Pantalla
{
// A window that the program has not placed is centred on its screen's free area, and any window is
// moved, and if need be shrunk, to lie wholly on it.
void colocaDentro(QWidget& ventana);
// The same, done once as the window is first shown.
void colocaAlMostrar(QWidget& ventana);
} // namespace Pantalla
