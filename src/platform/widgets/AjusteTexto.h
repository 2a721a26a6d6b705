#pragma once

#include <QtGlobal>

#include <functional>

class QComboBox;
class QFont;
class QLabel;

namespace AjusteTexto
{
// The largest size of the letter, from its own down by half points, at which cabe holds; 6 points
// where none above does.
qreal puntosQueCaben(QFont letra, const std::function<bool(const QFont&)>& cabe);

// A caption that wraps: its letter becomes the largest, up to the window's, at which the wrapped text
// fits the label whole. Run again after each change of the text.
void cabeEnEtiqueta(QLabel& etiqueta);

// The room for text in an editable combo's field at its present size.
int anchoCampo(const QComboBox& combo);
// The width of the combo's widest item in the letter.
int anchoItems(const QComboBox& combo, const QFont& letra);
// Widens an editable combo, never narrows it, so that every item reads whole in its field.
void anchoParaItems(QComboBox& combo);
} // namespace AjusteTexto
