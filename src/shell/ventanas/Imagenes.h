#pragma once

#include <QPixmap>

// The main window's image list imlFondos: 1 background and update header, 2 list background,
// 3, 4 and 5 the update window's step markers (in progress, done, nothing to do).
namespace Imagenes
{
constexpr int NUMERO_FONDOS = 5;
QPixmap fondo(int numero);
} // namespace Imagenes
