#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The complete result of one query, read at once; columns are found by name without regard to case.
class Recordset final
{
public:
    Recordset() = default;
    Recordset(QStringList columnas, QList<QVariantList> filas);

    qsizetype count() const { return m_filas.size(); }
    bool vacio() const { return m_filas.isEmpty(); }
    const QStringList& columnas() const { return m_columnas; }

    // -1 when the result has no such column.
    qsizetype indiceColumna(QStringView columna) const;
    bool tieneColumna(QStringView columna) const { return indiceColumna(columna) >= 0; }

    // A null QVariant for a column the result lacks or a row past the end.
    QVariant valor(qsizetype fila, QStringView columna) const;
    QString texto(qsizetype fila, QStringView columna) const { return valor(fila, columna).toString(); }

private:
    QStringList m_columnas;
    QList<QVariantList> m_filas;
};
