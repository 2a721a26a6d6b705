#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// How dates and yes/no values are kept in the database: dates as "yyyy-MM-dd" text,
// yes as -1 and no as 0; any non-zero number reads as yes.
namespace ValoresBd
{
QVariant fecha(const QDate& dia);
QDate aFecha(const QVariant& valor);

QVariant siNo(bool valor);
bool esVerdadero(const QVariant& valor);
} // namespace ValoresBd
