/*
 * Converts dates and yes/no values to their stored form and back, tolerating other forms on
 * reading.
 */
#include "platform/bd/Valores.h"

QVariant ValoresBd::fecha(const QDate& dia)
{
    // A null of string type, which is bound as NULL.
    if (!dia.isValid())
        return QVariant(QMetaType(QMetaType::QString));
    return dia.toString(Qt::ISODate);
}

QDate ValoresBd::aFecha(const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate();
    // Drops any time: "2024-03-15 08:30:00" is read as "2024-03-15".
    return QDate::fromString(valor.toString().left(10), Qt::ISODate);
}

QVariant ValoresBd::siNo(bool valor)
{
    return valor ? -1 : 0;
}

bool ValoresBd::esVerdadero(const QVariant& valor)
{
    if (valor.isNull())
        return false;
    // Text such as "-1" converts and counts as yes; "True" does not convert and reaches the
    // comparison below.
    bool numero = false;
    const qlonglong n = valor.toLongLong(&numero);
    if (numero)
        return n != 0;
    const QString texto = valor.toString().trimmed();
    return texto.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}
