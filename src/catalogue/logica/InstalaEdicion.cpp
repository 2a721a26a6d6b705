/*
 * Replaces the catalogue tables with those of an edition and records its number in the parameter
 * row, all in one transaction. Whatever the source, the rows reach an Instalador, which creates a
 * missing table from the schema text, empties it and inserts through a prepared statement. Then
 * termina confirms that all the tables came, the indexes are made and vererr is written last.
 * After a failure the held row is brought back to the old number.
 */
#include "catalogue/logica/InstalaEdicion.h"

#include "catalogue/logica/EsquemaBd.h"
#include "catalogue/logica/NumerosActualizacion.h"
#include "shell/logica/IndicesCatalogo.h"

#include <QStringList>

namespace
{
Error conContexto(const Error& e, const QString& que)
{
    // The number is kept, so that a caller can still tell the kind of failure; the text alone
    // grows.
    return Error{e.numero, QStringLiteral("%1: %2").arg(que, e.descripcion)};
}

// Names come from TABLAS_EDICION, never from the edition.
Fallo preparaTabla(const BaseDatos& bd, const TablaEdicion& tabla)
{
    const QString nombre = QLatin1String(tabla.nombre);
    // SQLite treats table names without regard to case, so the look-up does too; an exact
    // comparison could miss an existing table, and creating it would then fail.
    const auto existe = bd.consulta(
        QStringLiteral("select count(*) as n from sqlite_master where type = 'table' and name = ? collate nocase"), {nombre});
    if (!existe)
        return conContexto(existe.error(), QStringLiteral("No se pudo consultar la tabla %1").arg(nombre));
    if (existe->valor(0, u"n").toInt() == 0) {
        const QString definicion = InstalaEdicion::definicionTabla(nombre);
        const auto creada = definicion.isEmpty()
                                ? Resultado<int>(Error{NumeroError::BD_CONSULTA, QStringLiteral("el esquema no la define")})
                                : bd.ejecuta(definicion);
        if (!creada)
            return conContexto(creada.error(), QStringLiteral("No se pudo crear la tabla %1").arg(nombre));
    }
    // Emptied and not dropped, so the table keeps its definition and indexes. The name is part of
    // the text because SQL cannot bind a table name.
    const auto vaciada = bd.ejecuta(QStringLiteral("delete from %1").arg(nombre));
    if (!vaciada)
        return conContexto(vaciada.error(), QStringLiteral("No se pudo vaciar la tabla %1").arg(nombre));
    return std::nullopt;
}

// INFORMACION gives "insert into INFORMACION (codigo,texto) values (?,?)". The values of a row
// must come in this same column order.
QString insercion(const TablaEdicion& tabla)
{
    QStringList columnas;
    QStringList marcas;
    for (const ColumnaEdicion& c : tabla.columnas) {
        columnas.append(QLatin1String(c.nombre));
        marcas.append(QStringLiteral("?"));
    }
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(QLatin1String(tabla.nombre), columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
}

// Each table emptied when its turn comes, then filled row by row through one prepared statement.
class Instalador final : public ReceptorEdicion
{
public:
    explicit Instalador(const BaseDatos& bd) : m_bd(bd), m_sentencia(bd) {}

    Fallo tabla(std::size_t indice) override
    {
        // m_tablas is both the count of tables begun and the next index allowed: after table 0
        // just 1 is accepted, so a repeat or a gap is refused, and after the seventh table any
        // index is.
        if (indice != m_tablas || indice >= TABLAS_EDICION.size())
            return Error{NumeroActualizacion::FORMATO_NO_RECONOCIDO,
                         QStringLiteral("Las tablas de la edición llegaron fuera de orden.")};
        m_tabla = &TABLAS_EDICION[indice];
        ++m_tablas;
        m_registros = 0;
        if (Fallo f = preparaTabla(m_bd, *m_tabla))
            return f;
        if (Fallo f = m_sentencia.prepara(insercion(*m_tabla)))
            return conContexto(*f, QStringLiteral("No se pudo preparar la tabla %1").arg(QLatin1String(m_tabla->nombre)));
        return std::nullopt;
    }

    Fallo fila(QVariantList valores) override
    {
        ++m_registros;
        if (!m_tabla)
            return Error{NumeroActualizacion::FORMATO_NO_RECONOCIDO,
                         QStringLiteral("La edición entregó un registro antes de su tabla.")};
        if (Fallo f = m_sentencia.ejecuta(valores))
            return conContexto(*f, QStringLiteral("La base de datos no aceptó el registro %1 de la tabla %2")
                                       .arg(m_registros)
                                       .arg(QLatin1String(m_tabla->nombre)));
        return std::nullopt;
    }

    // Needed because a source may stop early without reporting a failure; the tables it left out
    // would keep the old edition's rows under the new number.
    Fallo termina() const
    {
        if (m_tablas != TABLAS_EDICION.size())
            return Error{NumeroActualizacion::FORMATO_NO_RECONOCIDO,
                         QStringLiteral("La edición llegó sin todas sus tablas (%1 de %2).")
                             .arg(m_tablas)
                             .arg(TABLAS_EDICION.size())};
        return std::nullopt;
    }

private:
    const BaseDatos& m_bd;
    SentenciaFilas m_sentencia;
    const TablaEdicion* m_tabla = nullptr;
    std::size_t m_tablas = 0;
    qsizetype m_registros = 0;
};
} // namespace

QString InstalaEdicion::definicionTabla(const QString& tabla)
{
    const QString esquema = QString::fromUtf8(EsquemaBd::TEXTO);
    // The " (" after the name keeps it from matching a longer name that starts the same way.
    const QString inicio = QStringLiteral("CREATE TABLE %1 (").arg(tabla);
    const qsizetype desde = esquema.indexOf(inicio, 0, Qt::CaseInsensitive);
    if (desde < 0)
        return {};
    // Each definition of the schema ends with ");" at the start of a line.
    const qsizetype hasta = esquema.indexOf(QStringLiteral("\n);"), desde);
    if (hasta < 0)
        return {};
    // The 3 takes in the line break, the bracket and the semicolon of the end mark, so the
    // statement comes out whole.
    return esquema.mid(desde, hasta + 3 - desde);
}

Fallo InstalaEdicion::instala(const BaseDatos& bd, const ContenidoEdicion& contenido, RegistroParametros& fila,
                              int edicion)
{
    // Rows held in memory are replayed through entrega, so both overloads share the same checks
    // and transaction.
    return instala(
        bd, [&contenido](ReceptorEdicion& receptor) { return EdicionCatalogo::entrega(contenido, receptor); }, fila,
        edicion);
}

Fallo InstalaEdicion::instala(const BaseDatos& bd, const FuenteEdicion& fuente, RegistroParametros& fila, int edicion)
{
    // Read before the transaction, since by the time of a failure the row may already hold the new
    // number.
    const QVariant anterior = fila.valor(u"vererr");
    const Fallo fallo = bd.enTransaccion([&]() -> Fallo {
        Instalador instalador(bd);
        if (Fallo f = fuente(instalador))
            return f;
        if (Fallo f = instalador.termina())
            return f;
        // A table made anew above gets its look-up indexes; those that exist stay as they are.
        if (Fallo f = IndicesCatalogo::crea(bd))
            return conContexto(*f, QStringLiteral("No se pudieron crear los índices del catálogo"));
        fila.asigna(u"vererr", edicion);
        return fila.actualiza(bd);
    });
    if (fallo) {
        // The held row must say what the file says: the old edition.
        fila.descarta();
        // Written back just when descarta has not already restored it; the caller still gets the
        // failure of the installation itself.
        if (fila.valor(u"vererr") != anterior) {
            fila.asigna(u"vererr", anterior);
            fila.actualiza(bd);
        }
    }
    return fallo;
}
