#pragma once

#include "catalogue/logica/FilaCatalogo.h"
#include "catalogue/logica/TiposCatalogo.h"
#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <array>

// The catalogue search: the query of a kind built from the search boxes, every typed value bound,
// and its rows laid out as the list shows them.
namespace FiltroCatalogo
{
// Box 0 holds words of the description, boxes 1 to 4 the kind's key values. A box is filled when
// its text is not empty; blanks count as text.
using Cajas = std::array<QString, 5>;

struct Consulta
{
    QString sql;
    QVariantList valores;
};

// The value that a filled key box is compared with. A box that holds no number, or a whole number
// outside -32768 to 32767, is refused with a message that names it by its caption.
Resultado<QVariant> valorCaja(TiposCatalogo::Forma forma, const QString& texto, const QString& nombreCaja);

// Every column of the kind's table, the rows that meet the filled boxes, ordered by the kind's keys.
Resultado<Consulta> consulta(int TipoCatalogo, const Cajas& cajas);

// Runs the query on the connection; the rows in the query's order as the kind's list shows them.
Resultado<QList<FilaCatalogo>> filas(const BaseDatos& Conexion, int TipoCatalogo, const Consulta& consulta);

// What the window says when the database refuses the query.
QString mensajeFallo(const Error& error);
} // namespace FiltroCatalogo
