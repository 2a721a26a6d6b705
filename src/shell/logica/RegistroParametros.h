#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The single row of "parametros", held for the whole run. Columns are read and set by name, without
// regard to case; what is set travels to the database with the next actualiza(), whoever calls it.
class RegistroParametros final
{
public:
    // Reads the row; error 3021 when the table has none.
    Fallo carga(const BaseDatos& bd);
    bool cargado() const { return m_cargado; }

    QVariant valor(QStringView columna) const;
    QString texto(QStringView columna) const { return valor(columna).toString(); }
    bool esNulo(QStringView columna) const { return valor(columna).isNull(); }
    // Yes/no columns: any non-zero number is yes, null is no.
    bool siNo(QStringView columna) const;
    bool tieneColumna(QStringView columna) const { return indice(columna) >= 0; }

    // Sets a column on the held copy; false for a column the row lacks.
    bool asigna(QStringView columna, const QVariant& valor);
    bool hayCambios() const { return !m_cambiadas.isEmpty(); }

    // Writes the pending changes to the database. On failure they stay pending and the file is unchanged.
    Fallo actualiza(const BaseDatos& bd);

    // Forgets the pending changes: the held copy is the stored row again.
    void descarta();

private:
    qsizetype indice(QStringView columna) const;

    bool m_cargado = false;
    qlonglong m_rowid = 0;
    QStringList m_columnas;
    QVariantList m_guardados;
    QVariantList m_valores;
    QList<qsizetype> m_cambiadas;
};
