/*
 * Looks values up by column name in rows already in memory; each row must follow the order of the
 * column list.
 */
#include "platform/bd/Recordset.h"

#include <utility>

Recordset::Recordset(QStringList columnas, QList<QVariantList> filas)
    : m_columnas(std::move(columnas)), m_filas(std::move(filas))
{
}

qsizetype Recordset::indiceColumna(QStringView columna) const
{
    // With repeated names, as a join can give, the first column wins.
    for (qsizetype i = 0; i < m_columnas.size(); ++i) {
        if (QStringView(m_columnas[i]).compare(columna, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Recordset::valor(qsizetype fila, QStringView columna) const
{
    const qsizetype c = indiceColumna(columna);
    if (c < 0 || fila < 0 || fila >= m_filas.size())
        return {};
    // value() gives a null QVariant if the row is shorter than the column list.
    return m_filas[fila].value(c);
}
