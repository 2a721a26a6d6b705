/*
 * Runs SQL on a named SQLite connection kept in Qt's registry: the object stores only the name and
 * looks the connection up when needed. abre comes first, since it also installs the collation and
 * LIKE that statements may use. Queries are prepared, bound by position and run, and their rows
 * are copied into a Recordset that outlives the statement. ConsultaPreparada and LecturaBd hold a
 * reference to their BaseDatos, so it must outlive them.
 */
#include "platform/bd/BaseDatos.h"

#include "platform/bd/ComparacionTexto.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <utility>

namespace
{
// Prefers the database's own message and falls back on Qt's text when there is none.
Error errorDe(const QSqlError& e, int numero = NumeroError::BD_CONSULTA)
{
    QString texto = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return Error{numero, texto.trimmed()};
}

// Positions count from 0, in the order of the statement's placeholders.
void enlaza(QSqlQuery& q, const QVariantList& valores)
{
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores[i]);
}

bool prepara(QSqlQuery& q, const QString& sql, const QVariantList& valores)
{
    if (!q.prepare(sql))
        return false;
    enlaza(q, valores);
    return true;
}

QStringList columnasDe(const QSqlQuery& q)
{
    QStringList columnas;
    const QSqlRecord registro = q.record();
    for (int i = 0; i < registro.count(); ++i)
        columnas.append(registro.fieldName(i));
    return columnas;
}

QVariantList filaActual(const QSqlQuery& q, qsizetype columnas)
{
    QVariantList fila;
    fila.reserve(columnas);
    for (int i = 0; i < columnas; ++i)
        fila.append(q.value(i));
    return fila;
}

// The driver's handle is a QVariant holding a sqlite3*, so constData() points to that pointer. The
// connection must be open.
sqlite3* manejadorDe(const QSqlDatabase& db)
{
    return *static_cast<sqlite3* const*>(db.driver()->handle().constData());
}
} // namespace

BaseDatos::BaseDatos(QString nombreConexion) : m_nombre(std::move(nombreConexion)) {}

BaseDatos::~BaseDatos()
{
    cierra();
}

Fallo BaseDatos::abre(const QString& rutaArchivo)
{
    // The name is reused below, so an earlier connection under it has to leave the registry first.
    cierra();
    const QFileInfo info(rutaArchivo);
    if (!info.isFile())
        return Error{NumeroError::BD_NO_ENCONTRADA,
                     QStringLiteral("No se encontró el archivo de base de datos '%1'.").arg(rutaArchivo)};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
        db.setDatabaseName(info.absoluteFilePath());
        // Waits up to 5000 ms for another connection's lock before failing as busy.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const Error e = errorDe(db.lastError(), NumeroError::BD_NO_ABRE);
            // removeDatabase, called by cierra, expects no live handle to the connection, so this
            // one lets go first.
            db = QSqlDatabase();
            cierra();
            return e;
        }
        sqlite3* manejador = manejadorDe(db);
        QSqlQuery comprobacion(db);
        // A file that is not a database fails here rather than at the first real query.
        if (!ComparacionTexto::registra(manejador) || !comprobacion.exec(QStringLiteral("select count(*) from sqlite_master"))) {
            // Built before the query is reset, which would lose its error. The two-argument arg()
            // fills both places in one pass, so a "%2" inside the path stays as it is.
            const Error e{NumeroError::BD_NO_ABRE,
                          QStringLiteral("No se puede abrir la base de datos '%1': %2")
                              .arg(rutaArchivo, comprobacion.lastError().databaseText())};
            // The order matters: the statement ends before its connection closes, and the handle
            // goes before the name is removed.
            comprobacion = QSqlQuery();
            db.close();
            db = QSqlDatabase();
            cierra();
            return e;
        }
    }
    return std::nullopt;
}

bool BaseDatos::abierta() const
{
    return QSqlDatabase::contains(m_nombre) && QSqlDatabase::database(m_nombre, false).isOpen();
}

void BaseDatos::cierra()
{
    if (!QSqlDatabase::contains(m_nombre))
        return;
    {
        // The inner scope destroys this handle before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(m_nombre, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_nombre);
}

QSqlDatabase BaseDatos::conexion() const
{
    // The false keeps Qt from opening a closed connection as a side effect of the look-up.
    return QSqlDatabase::database(m_nombre, false);
}

Resultado<Recordset> BaseDatos::consulta(const QString& sql, const QVariantList& valores) const
{
    QSqlQuery q(conexion());
    // Each row is read once and copied, so Qt need not cache the rows for moving back.
    q.setForwardOnly(true);
    if (!prepara(q, sql, valores) || !q.exec())
        return errorDe(q.lastError());
    QStringList columnas = columnasDe(q);
    QList<QVariantList> filas;
    while (q.next())
        filas.append(filaActual(q, columnas.size()));
    // next() returns false at the end and on a failure alike; without this check a broken read
    // would pass for a shorter result.
    if (q.lastError().isValid())
        return errorDe(q.lastError());
    return Recordset(std::move(columnas), std::move(filas));
}

Resultado<int> BaseDatos::ejecuta(const QString& sql, const QVariantList& valores) const
{
    QSqlQuery q(conexion());
    if (!prepara(q, sql, valores) || !q.exec())
        return errorDe(q.lastError());
    return q.numRowsAffected();
}

// Opens no transaction itself: outside enTransaccion, if filas[2] is refused, lists 0 and 1 stay
// written. When the prepare fails, fallida is left untouched.
Fallo BaseDatos::ejecutaFilas(const QString& sql, const QList<QVariantList>& filas, qsizetype* fallida) const
{
    QSqlQuery q(conexion());
    if (!q.prepare(sql))
        return errorDe(q.lastError());
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const QVariantList& valores = filas[i];
        for (qsizetype k = 0; k < valores.size(); ++k)
            q.bindValue(int(k), valores[k]);
        if (!q.exec()) {
            if (fallida)
                *fallida = i;
            return errorDe(q.lastError());
        }
    }
    return std::nullopt;
}

// Calls do not nest, because SQLite refuses a second begin. The work must use this same connection
// to be covered.
Fallo BaseDatos::enTransaccion(const std::function<Fallo()>& trabajo) const
{
    QSqlDatabase db = conexion();
    if (!db.transaction())
        return errorDe(db.lastError());
    Fallo fallo = trabajo();
    if (fallo) {
        db.rollback();
        return fallo;
    }
    if (!db.commit()) {
        const Error e = errorDe(db.lastError());
        // A commit refused as busy leaves the transaction open, and the next one could not begin.
        db.rollback();
        return e;
    }
    return std::nullopt;
}

ConsultaPreparada::ConsultaPreparada(const BaseDatos& bd, QString sql) : m_bd(bd), m_sql(std::move(sql)) {}

Resultado<Recordset> ConsultaPreparada::primeraFila(const QVariantList& valores)
{
    if (!m_consulta) {
        QSqlQuery q(m_bd.conexion());
        q.setForwardOnly(true);
        if (!q.prepare(m_sql))
            return errorDe(q.lastError());
        // Kept only once prepared, so a failed prepare is tried again on the next call.
        m_consulta.emplace(std::move(q));
    }
    QSqlQuery& q = *m_consulta;
    enlaza(q, valores);
    if (!q.exec())
        return errorDe(q.lastError());
    if (m_columnas.isEmpty())
        m_columnas = columnasDe(q);
    QList<QVariantList> filas;
    if (q.next())
        filas.append(filaActual(q, m_columnas.size()));
    // Copied first because finish() clears the query's error.
    const QSqlError error = q.lastError();
    // Reset now, so that the statement holds no lock until its next run.
    q.finish();
    if (error.isValid())
        return errorDe(error);
    return Recordset(m_columnas, std::move(filas));
}

LecturaBd::LecturaBd(const BaseDatos& bd) : m_bd(bd)
{
    QSqlDatabase db = m_bd.conexion();
    // A non-zero autocommit means that no transaction is open. isOpen() is tested first because
    // manejadorDe needs an open connection. If the begin fails, m_propia stays false and the
    // destructor ends nothing.
    m_propia = db.isOpen() && sqlite3_get_autocommit(manejadorDe(db)) != 0 && db.transaction();
}

LecturaBd::~LecturaBd()
{
    if (!m_propia)
        return;
    QSqlDatabase db = m_bd.conexion();
    // A failed commit must not leave the read transaction open on the shared connection.
    if (!db.commit())
        db.rollback();
}
