#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

// For tests: how the text of a window's controls stands in them, judged by font metrics against each
// control's geometry, never by pixels.
namespace RecortesTexto
{
// Whether the whole text of the field fits its visible width.
bool cabe(const QLineEdit& campo);

// The visible controls whose text is cut, each as "name: text": a label, button or check box narrower
// than its text, a wrapped label or a button lower than it; a combo whose chosen item does not fit; a text field that shows neither its whole text
// nor its start; a list wider than its box (a horizontal scroll bar) or with a column narrower than its
// rows.
QStringList recortados(const QWidget& ventana);

// Keeps a picture of the window in the folder that ZV_CAPTURAS names, when it names one, for a person
// to look at.
void guardaCaptura(QWidget& ventana, const QString& nombre);
} // namespace RecortesTexto
