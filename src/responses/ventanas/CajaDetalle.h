#pragma once

#include "responses/logica/DocumentoDetalle.h"

class QTextEdit;

namespace CajaDetalle
{
// Puts a detail document into a text box: its text as plain text, the base format over all of it,
// then each span's format, and the caret at the start.
void muestra(const DocumentoDetalle& documento, QTextEdit& caja);
} // namespace CajaDetalle
