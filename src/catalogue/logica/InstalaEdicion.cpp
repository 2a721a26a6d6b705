/*
 * Replaces the contents of the catalogue tables with those of an edition that has already been
 * read. For each table in turn it makes sure the table exists, empties it and inserts the rows,
 * and last of all it stores the edition number in the parameter row. All these steps share one
 * transaction, and the first failure stops them. The parameter row also lives in memory, so after
 * a failure it is put back separately.
 */
#include "catalogue/logica/InstalaEdicion.h"

#include "catalogue/logica/EsquemaBd.h"

#include <QStringList>

namespace
{
// Keeps the error number, so callers can still tell the cases apart, and puts the failed step
// before the description.
Error conContexto(const Error& e, const QString& que)
{
    return Error{e.numero, QStringLiteral("%1: %2").arg(que, e.descripcion)};
}

// Names come from TABLAS_EDICION, never from the edition.
Fallo preparaTabla(const BaseDatos& bd, const TablaEdicion& tabla)
{
    const QString nombre = QLatin1String(tabla.nombre);
    const auto existe = bd.consulta(
        QStringLiteral("select count(*) as n from sqlite_master where type = 'table' and name = ? collate nocase"), {nombre});
    if (!existe)
        return conContexto(existe.error(), QStringLiteral("No se pudo consultar la tabla %1").arg(nombre));
    if (existe->valor(0, u"n").toInt() == 0) {
        const QString definicion = InstalaEdicion::definicionTabla(nombre);
        // A table missing from the schema becomes an error of the same type that ejecuta returns,
        // so one check below covers both cases.
        const auto creada = definicion.isEmpty()
                                ? Resultado<int>(Error{NumeroError::BD_CONSULTA, QStringLiteral("el esquema no la define")})
                                : bd.ejecuta(definicion);
        if (!creada)
            return conContexto(creada.error(), QStringLiteral("No se pudo crear la tabla %1").arg(nombre));
    }
    const auto vaciada = bd.ejecuta(QStringLiteral("delete from %1").arg(nombre));
    if (!vaciada)
        return conContexto(vaciada.error(), QStringLiteral("No se pudo vaciar la tabla %1").arg(nombre));
    return std::nullopt;
}

Fallo llenaTabla(const BaseDatos& bd, const TablaEdicion& tabla, const QList<QVariantList>& filas)
{
    QStringList columnas;
    QStringList marcas;
    // Column names and marks follow tabla.columnas, so the values of each row must come in that
    // same order.
    for (const ColumnaEdicion& c : tabla.columnas) {
        columnas.append(QLatin1String(c.nombre));
        marcas.append(QStringLiteral("?"));
    }
    const QString nombre = QLatin1String(tabla.nombre);
    // Stays at -1 when the failure belongs to no particular row; otherwise it is a zero-based
    // index, so 41 is reported as record 42.
    qsizetype fallida = -1;
    const Fallo f = bd.ejecutaFilas(QStringLiteral("insert into %1 (%2) values (%3)")
                                        .arg(nombre, columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                                    filas, &fallida);
    if (f)
        return conContexto(*f, fallida < 0 ? QStringLiteral("No se pudo preparar la tabla %1").arg(nombre)
                                           : QStringLiteral("La base de datos no aceptó el registro %1 de la tabla %2")
                                                 .arg(fallida + 1)
                                                 .arg(nombre));
    return std::nullopt;
}
} // namespace

QString InstalaEdicion::definicionTabla(const QString& tabla)
{
    const QString esquema = QString::fromUtf8(EsquemaBd::TEXTO);
    // The " (" after the name keeps a table from matching another whose name merely begins the
    // same way.
    const QString inicio = QStringLiteral("CREATE TABLE %1 (").arg(tabla);
    const qsizetype desde = esquema.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (desde < 0)
        return {};
    // Each definition of the schema ends with ");" at the start of a line.
    const qsizetype hasta = esquema.indexOf(QStringLiteral("\n);"), desde);
    if (hasta < 0)
        return {};
    // The 3 takes in the line break, the parenthesis and the semicolon: from 100 with the end
    // found at 250, the length is 153.
    return esquema.mid(desde, hasta + 3 - desde);
}

Fallo InstalaEdicion::instala(const BaseDatos& bd, const ContenidoEdicion& contenido, RegistroParametros& fila,
                              int edicion)
{
    // Taken before anything changes, since it is the only record of the old number once asigna has
    // run.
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
        // Discarding need not bring the old number back, so the value is compared and, if it
        // differs, written again. The caller still gets the first failure.
        if (fila.valor(u"vererr") != anterior) {
            fila.asigna(u"vererr", anterior);
            fila.actualiza(bd);
        }
    }
    return fallo;
}
