#pragma once

#include "platform/comun/Error.h"

#include <QByteArray>
#include <QDate>

class CamposConfiguracion;
class EstadoCompartido;

// The password push "Cpas<patente>.rgs": field 1 the new PassFTP and field 2 the new Password, both in
// their stored (scrambled) form, field 3 the scrambled day from which they apply.
namespace PushClave
{
QString nombreArchivo(qint16 patente);

// Applies the first line of the file. Due: each column that differs is set and saved at once, and
// ClaveFTP or the configuration window's password box (field 13) takes its plain value. For a later
// day: rows 12 and 13 of actualizaciones, one per code, added or brought forward. An empty field leaves
// its password alone, and a value that does not unscramble is refused before anything is saved.
Fallo aplica(const QByteArray& linea, const QDate& hoy, EstadoCompartido& estado, CamposConfiguracion& campos);
} // namespace PushClave
