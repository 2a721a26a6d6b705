#pragma once

#include <QWidget>

// Window places and sizes are given in twips; 15 twips make a pixel at 96 dpi.
namespace Twips
{
constexpr int POR_PIXEL = 15;

constexpr int px(int twips)
{
    return twips / POR_PIXEL;
}

inline void ponGeometria(QWidget* w, int izquierda, int arriba, int ancho, int alto)
{
    w->setGeometry(px(izquierda), px(arriba), px(ancho), px(alto));
}
} // namespace Twips
