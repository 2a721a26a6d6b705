#pragma once

#include <QIcon>
#include <QPixmap>

// The transfer window's pictures: imlPreVal, the 13 pictures of its lists (16 x 16), imlPreVal1, the
// six of its toolbar, and those of its five buttons.
namespace ImagenesTransferencia
{
constexpr int NUMERO_LISTA = 13;
QPixmap lista(int numero);
QIcon barra(int numero);

enum class Boton { Buscar, Elimina, Limpia, Imprime, EliminaRecepcion };
QIcon boton(Boton boton);
} // namespace ImagenesTransferencia
