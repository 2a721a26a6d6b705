#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

#include <QDate>
#include <QString>

#include <optional>

// The pending parameter changes of the table actualizaciones, kept at one row per code: the pushes
// look a code's row up and overwrite it, and add a row only for a code that has none. Every code,
// value and day travels as a bound value; the database refuses a code outside 0-255 or a value longer
// than 50 characters.
namespace Pendientes
{
constexpr int CODIGO_PASSFTP = 12;
constexpr int CODIGO_PASSWORD = 13;

struct Fila
{
    qlonglong fila = 0; // rowid
    QString valor;
    QDate fecha; // invalid when the row has none
};

// The first row of the code, in the table's order.
Resultado<std::optional<Fila>> busca(const BaseDatos& bd, int codigo);
Fallo agrega(const BaseDatos& bd, int codigo, const QString& valor, const QDate& dia);
Fallo reemplaza(const BaseDatos& bd, qlonglong fila, const QString& valor, const QDate& dia);
} // namespace Pendientes
