#include "catalogue/logica/InstalaEdicion.h"

#include "catalogue/logica/EsquemaBd.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace
{
Error errorDe(const QSqlQuery& consulta, const QString& que)
{
    const QSqlError e = consulta.lastError();
    const QString detalle = (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
    return Error{NumeroError::BD_CONSULTA, QStringLiteral("%1: %2").arg(que, detalle)};
}

// Names come from TABLAS_EDICION, never from the edition.
Fallo preparaTabla(const BaseDatos& bd, const TablaEdicion& tabla)
{
    const QString nombre = QLatin1String(tabla.nombre);
    QSqlQuery q(bd.conexion());
    q.prepare(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ? collate nocase"));
    q.addBindValue(nombre);
    if (!q.exec() || !q.next())
        return errorDe(q, QStringLiteral("No se pudo consultar la tabla %1").arg(nombre));
    const bool existe = q.value(0).toInt() > 0;
    q.finish();
    if (!existe) {
        const QString definicion = InstalaEdicion::definicionTabla(nombre);
        if (definicion.isEmpty() || !q.exec(definicion))
            return errorDe(q, QStringLiteral("No se pudo crear la tabla %1").arg(nombre));
    }
    if (!q.exec(QStringLiteral("delete from %1").arg(nombre)))
        return errorDe(q, QStringLiteral("No se pudo vaciar la tabla %1").arg(nombre));
    return std::nullopt;
}

Fallo llenaTabla(const BaseDatos& bd, const TablaEdicion& tabla, const QList<QVariantList>& filas)
{
    QStringList columnas;
    QStringList marcas;
    for (const ColumnaEdicion& c : tabla.columnas) {
        columnas.append(QLatin1String(c.nombre));
        marcas.append(QStringLiteral("?"));
    }
    QSqlQuery q(bd.conexion());
    const QString nombre = QLatin1String(tabla.nombre);
    if (!q.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                       .arg(nombre, columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')))))
        return errorDe(q, QStringLiteral("No se pudo preparar la tabla %1").arg(nombre));
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const QVariantList& fila = filas[i];
        for (qsizetype k = 0; k < fila.size(); ++k)
            q.bindValue(int(k), fila[k]);
        if (!q.exec())
            return errorDe(q, QStringLiteral("La base de datos no aceptó el registro %1 de la tabla %2").arg(i + 1).arg(nombre));
    }
    return std::nullopt;
}
} // namespace

QString InstalaEdicion::definicionTabla(const QString& tabla)
{
    const QString esquema = QString::fromUtf8(EsquemaBd::TEXTO);
    const QString inicio = QStringLiteral("CREATE TABLE %1 (").arg(tabla);
    const qsizetype desde = esquema.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (desde < 0)
        return {};
    // Each definition of the schema ends with ");" at the start of a line.
    const qsizetype hasta = esquema.indexOf(QStringLiteral("\n);"), desde);
    if (hasta < 0)
        return {};
    return esquema.mid(desde, hasta + 3 - desde);
}

Fallo InstalaEdicion::instala(const BaseDatos& bd, const ContenidoEdicion& contenido, RegistroParametros& fila,
                              int edicion)
{
    const QVariant anterior = fila.valor(u"vererr");
    const Fallo fallo = bd.enTransaccion([&]() -> Fallo {
        for (std::size_t i = 0; i < TABLAS_EDICION.size(); ++i) {
            if (Fallo f = preparaTabla(bd, TABLAS_EDICION[i]))
                return f;
            if (Fallo f = llenaTabla(bd, TABLAS_EDICION[i], contenido.filas[i]))
                return f;
        }
        fila.asigna(u"vererr", edicion);
        return fila.actualiza(bd);
    });
    if (fallo) {
        // The held row must say what the file says: the old edition.
        fila.descarta();
        if (fila.valor(u"vererr") != anterior) {
            fila.asigna(u"vererr", anterior);
            fila.actualiza(bd);
        }
    }
    return fallo;
}
