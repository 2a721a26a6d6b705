/*
 * Keeps the row twice: as last read or written, and as changed since, with a list of the changed
 * positions. Names, stored values and current values share one index, so the three lists must grow
 * together. asigna touches only the current copy, actualiza sends the listed columns and makes
 * them the stored copy, and descarta goes the other way.
 */
#include "shell/logica/RegistroParametros.h"

#include "platform/bd/Valores.h"

namespace
{
const QString COLUMNA_FILA = QStringLiteral("zv_fila");
}

Fallo RegistroParametros::carga(const BaseDatos& bd)
{
    // The rowid travels under its own alias so it can be told from the real columns. The held row
    // is cleared only after both checks below, so a failed reload keeps it.
    const auto rs = bd.consulta(QStringLiteral("select rowid as zv_fila, * from parametros"));
    if (!rs)
        return rs.error();
    if (rs->vacio())
        return Error{NumeroError::SIN_REGISTRO,
                     QStringLiteral("La tabla parametros no tiene ningún registro: BOF o EOF es True.")};
    m_columnas.clear();
    m_guardados.clear();
    for (qsizetype i = 0; i < rs->columnas().size(); ++i) {
        const QString& nombre = rs->columnas()[i];
        if (nombre == COLUMNA_FILA) {
            m_rowid = rs->valor(0, nombre).toLongLong();
            continue;
        }
        m_columnas.append(nombre);
        m_guardados.append(rs->valor(0, nombre));
    }
    m_valores = m_guardados;
    m_cambiadas.clear();
    m_cargado = true;
    return std::nullopt;
}

qsizetype RegistroParametros::indice(QStringView columna) const
{
    for (qsizetype i = 0; i < m_columnas.size(); ++i) {
        if (QStringView(m_columnas[i]).compare(columna, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RegistroParametros::valor(QStringView columna) const
{
    // An unknown column reads as a null value, the same as a column that holds null.
    const qsizetype i = indice(columna);
    return i < 0 ? QVariant() : m_valores[i];
}

bool RegistroParametros::siNo(QStringView columna) const
{
    return ValoresBd::esVerdadero(valor(columna));
}

bool RegistroParametros::asigna(QStringView columna, const QVariant& valor)
{
    const qsizetype i = indice(columna);
    if (i < 0)
        return false;
    m_valores[i] = valor;
    // A column set twice is listed once, and its last value is the one written.
    if (!m_cambiadas.contains(i))
        m_cambiadas.append(i);
    return true;
}

Fallo RegistroParametros::actualiza(const BaseDatos& bd)
{
    if (m_cambiadas.isEmpty())
        return std::nullopt;
    QStringList asignaciones;
    QVariantList valores;
    // Names and values are added in the same order because the marks are bound by position.
    // Changing rfc and vererr gives two assignments and three values, the rowid last for the
    // where.
    for (qsizetype i : m_cambiadas) {
        // Column names come from the table itself, never from outside.
        asignaciones.append(QStringLiteral("\"%1\" = ?").arg(m_columnas[i]));
        valores.append(m_valores[i]);
    }
    valores.append(m_rowid);
    const auto r = bd.ejecuta(QStringLiteral("update parametros set %1 where rowid = ?").arg(asignaciones.join(QStringLiteral(", "))),
                              valores);
    if (!r)
        return r.error();
    m_guardados = m_valores;
    m_cambiadas.clear();
    return std::nullopt;
}

void RegistroParametros::descarta()
{
    m_valores = m_guardados;
    m_cambiadas.clear();
}
