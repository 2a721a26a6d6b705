/*
 * Runs the program's SQL on one SQLite connection that Qt keeps under a name, and turns failures
 * into Error values. BaseDatos opens and closes that connection and looks it up by name for each
 * call; the helper classes hold a reference to BaseDatos and reach the same connection through it.
 * Queries go through QSqlQuery, while SentenciaFilas works on the raw SQLite handle beneath it, so
 * both share one transaction state. abre must succeed before anything else is run, and prepared
 * statements must go before cierra.
 */
#include "platform/bd/BaseDatos.h"

#include "platform/archivos/ArchivoAparte.h"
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
bool sqliteSinEspacio(int codigoSqlite)
{
    // Extended result codes keep the primary code in their low byte: 269 is 13 (SQLITE_FULL) plus
    // 256, and the mask brings it back to 13.
    return (codigoSqlite & 0xff) == SQLITE_FULL;
}

// archivo: the database file, named by a full disk's message.
Error errorDe(const QSqlError& e, const QString& archivo, int numero = NumeroError::BD_CONSULTA)
{
    bool esNumero = false;
    // Without a numeric code, as when the failure did not come from SQLite, the message is used as
    // it stands.
    const int codigo = e.nativeErrorCode().toInt(&esNumero);
    if (esNumero && sqliteSinEspacio(codigo))
        return errorDiscoLleno(archivo);
    QString texto = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return Error{numero, texto.trimmed()};
}

Error errorDe(const QSqlError& e, const QSqlDatabase& db, int numero = NumeroError::BD_CONSULTA)
{
    return errorDe(e, db.databaseName(), numero);
}

void enlaza(QSqlQuery& q, const QVariantList& valores)
{
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores[i]);
}

// On false the reason stays in q.lastError(), where the callers read it.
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

// The query must be standing on a row, that is, just after a next() that returned true.
QVariantList filaActual(const QSqlQuery& q, qsizetype columnas)
{
    QVariantList fila;
    fila.reserve(columnas);
    for (int i = 0; i < columnas; ++i)
        fila.append(q.value(i));
    return fila;
}

sqlite3* manejadorDe(const QSqlDatabase& db)
{
    // The variant holds the sqlite3 pointer itself, so its data is a pointer to that pointer. The
    // handle is borrowed: the driver closes it, and it is no longer valid after the connection
    // closes.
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
    // The earlier connection goes first, so a failed opening leaves none open, not the previous
    // one.
    cierra();
    const QFileInfo info(rutaArchivo);
    // SQLite by default creates a file that is missing; this check stops that before the opening.
    if (!info.isFile())
        return Error{NumeroError::BD_NO_ENCONTRADA,
                     QStringLiteral("No se encontró el archivo de base de datos '%1'.").arg(rutaArchivo)};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const Error e = errorDe(db.lastError(), db, NumeroError::BD_NO_ABRE);
            db = QSqlDatabase();
            cierra();
            return e;
        }
        sqlite3* manejador = manejadorDe(db);
        QSqlQuery comprobacion(db);
        // A file that is not a database fails here rather than at the first real query.
        if (!ComparacionTexto::registra(manejador) || !comprobacion.exec(QStringLiteral("select count(*) from sqlite_master"))) {
            const Error e{NumeroError::BD_NO_ABRE,
                          QStringLiteral("No se puede abrir la base de datos '%1': %2")
                              .arg(rutaArchivo, comprobacion.lastError().databaseText())};
            // The query is let go before the connection it uses, and this handle before cierra
            // removes the name. The error above has already copied the message.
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
    // The false keeps Qt from opening a closed connection merely because it was asked about.
    return QSqlDatabase::contains(m_nombre) && QSqlDatabase::database(m_nombre, false).isOpen();
}

void BaseDatos::cierra()
{
    if (!QSqlDatabase::contains(m_nombre))
        return;
    {
        // The inner block ends this handle's life before removeDatabase, which needs that no copy
        // of the connection is still in use.
        QSqlDatabase db = QSqlDatabase::database(m_nombre, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_nombre);
}

QSqlDatabase BaseDatos::conexion() const
{
    return QSqlDatabase::database(m_nombre, false);
}

Resultado<Recordset> BaseDatos::consulta(const QString& sql, const QVariantList& valores) const
{
    QSqlQuery q(conexion());
    // Rows are read once and in order, so Qt need not keep its own copy of them for moving back.
    q.setForwardOnly(true);
    if (!prepara(q, sql, valores) || !q.exec())
        return errorDe(q.lastError(), conexion());
    QStringList columnas = columnasDe(q);
    QList<QVariantList> filas;
    while (q.next())
        filas.append(filaActual(q, columnas.size()));
    // next() returns false both at the end and on a failure; without this check a result cut short
    // would pass for a complete one.
    if (q.lastError().isValid())
        return errorDe(q.lastError(), conexion());
    return Recordset(std::move(columnas), std::move(filas));
}

Resultado<int> BaseDatos::ejecuta(const QString& sql, const QVariantList& valores) const
{
    QSqlQuery q(conexion());
    if (!prepara(q, sql, valores) || !q.exec())
        return errorDe(q.lastError(), conexion());
    return q.numRowsAffected();
}

Fallo BaseDatos::ejecutaFilas(const QString& sql, const QList<QVariantList>& filas, qsizetype* fallida) const
{
    // No transaction is opened here. If the list at index 2 is refused, fallida is 2 and the
    // changes of lists 0 and 1 stay, unless the caller runs this inside enTransaccion. A failed
    // preparation leaves fallida untouched.
    SentenciaFilas sentencia(*this);
    if (Fallo f = sentencia.prepara(sql))
        return f;
    for (qsizetype i = 0; i < filas.size(); ++i) {
        if (Fallo f = sentencia.ejecuta(filas[i])) {
            if (fallida)
                *fallida = i;
            return f;
        }
    }
    return std::nullopt;
}

Fallo BaseDatos::enTransaccion(const std::function<Fallo()>& trabajo) const
{
    QSqlDatabase db = conexion();
    // A deferred BEGIN would take the write lock only at the first write, and a connection that has
    // read meanwhile gets "database is locked" at once instead of waiting for the other writer.
    QSqlQuery inicio(db);
    // SQLite refuses a BEGIN inside an open transaction, so a nested call returns an error here
    // and its work does not run.
    if (!inicio.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return errorDe(inicio.lastError(), db);
    inicio.finish();
    Fallo fallo = trabajo();
    if (fallo) {
        db.rollback();
        return fallo;
    }
    if (!db.commit()) {
        // Copied before the rollback, which may replace the last error. A refused commit can leave
        // the transaction open, and the rollback ends it.
        const Error e = errorDe(db.lastError(), db);
        db.rollback();
        return e;
    }
    return std::nullopt;
}

namespace
{
// Positions count from 1 here, while QSqlQuery::bindValue counts from 0. Lengths are in bytes, so
// "Ana" is passed as 6. The result is SQLite's own code.
int enlazaValor(sqlite3_stmt* sentencia, int posicion, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return sqlite3_bind_null(sentencia, posicion);
    switch (valor.typeId()) {
    case QMetaType::QString: {
        const auto* texto = static_cast<const QString*>(valor.constData());
        if (texto->isNull())
            return sqlite3_bind_null(sentencia, posicion);
        // The value outlives the statement's run, so SQLite may read it where it is.
        return sqlite3_bind_text16(sentencia, posicion, texto->utf16(), int(texto->size() * 2), SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
        const auto* bytes = static_cast<const QByteArray*>(valor.constData());
        if (bytes->isNull())
            return sqlite3_bind_null(sentencia, posicion);
        return sqlite3_bind_blob(sentencia, posicion, bytes->constData(), int(bytes->size()), SQLITE_STATIC);
    }
    // true binds as 1, not as the -1 that ValoresBd keeps for yes; a yes/no column needs its value
    // converted with siNo first.
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(sentencia, posicion, valor.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return sqlite3_bind_double(sentencia, posicion, valor.toDouble());
    default: {
        // Other types, dates among them, go as Qt's text for them. This string dies on return, so
        // SQLITE_TRANSIENT makes SQLite take its own copy.
        const QString texto = valor.toString();
        return sqlite3_bind_text16(sentencia, posicion, texto.utf16(), int(texto.size() * 2), SQLITE_TRANSIENT);
    }
    }
}
} // namespace

SentenciaFilas::SentenciaFilas(const BaseDatos& bd) : m_bd(bd) {}

SentenciaFilas::~SentenciaFilas()
{
    sqlite3_finalize(m_sentencia);
}

// Reads the connection's latest error, so it must be called before any other SQLite call on that
// connection can replace it.
Error SentenciaFilas::error() const
{
    const QSqlDatabase db = m_bd.conexion();
    sqlite3* manejador = manejadorDe(db);
    if (sqliteSinEspacio(sqlite3_extended_errcode(manejador)))
        return errorDiscoLleno(db.databaseName());
    return Error{NumeroError::BD_CONSULTA, QString::fromUtf8(sqlite3_errmsg(manejador)).trimmed()};
}

Fallo SentenciaFilas::prepara(const QString& sql)
{
    // Allows preparing again with other SQL; finalizing a null statement does nothing.
    sqlite3_finalize(m_sentencia);
    m_sentencia = nullptr;
    const QSqlDatabase db = m_bd.conexion();
    if (!db.isOpen())
        return Error{NumeroError::BD_CONSULTA, QStringLiteral("La base de datos no está abierta.")};
    if (sqlite3_prepare16_v3(manejadorDe(db), sql.utf16(), int(sql.size() * 2), SQLITE_PREPARE_PERSISTENT,
                             &m_sentencia, nullptr) != SQLITE_OK) {
        const Error e = error();
        sqlite3_finalize(m_sentencia);
        m_sentencia = nullptr;
        return e;
    }
    // SQLite reports success but gives no statement for text that is blank or only a comment.
    if (!m_sentencia)
        return Error{NumeroError::BD_CONSULTA, QStringLiteral("La sentencia está vacía.")};
    return std::nullopt;
}

Fallo SentenciaFilas::ejecuta(const QVariantList& valores)
{
    if (!m_sentencia)
        return Error{NumeroError::BD_CONSULTA, QStringLiteral("La sentencia no está preparada.")};
    const int marcas = sqlite3_bind_parameter_count(m_sentencia);
    // SQLite treats an unbound parameter as NULL, so a short list would otherwise write nulls
    // without any error.
    if (valores.size() != marcas)
        return Error{NumeroError::BD_CONSULTA, QStringLiteral("La sentencia espera %1 valores y recibió %2.")
                                                   .arg(marcas)
                                                   .arg(valores.size())};
    int rc = SQLITE_OK;
    for (int i = 0; i < marcas && rc == SQLITE_OK; ++i)
        rc = enlazaValor(m_sentencia, i + 1, valores[i]);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(m_sentencia);
        // Rows that a statement returns, as with a RETURNING clause, are passed over; only
        // SQLITE_DONE means that it ran to its end.
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(m_sentencia);
    }
    // Taken before the reset and the clearing below. These run after a failure too, so the next
    // list starts from a statement ready to bind.
    const Fallo fallo = rc == SQLITE_DONE ? Fallo() : Fallo(error());
    sqlite3_reset(m_sentencia);
    // Texts and bytes were bound in place, so no pointer into valores may stay once the caller's
    // list is gone.
    sqlite3_clear_bindings(m_sentencia);
    return fallo;
}

ConsultaPreparada::ConsultaPreparada(const BaseDatos& bd, QString sql) : m_bd(bd), m_sql(std::move(sql)) {}

Resultado<Recordset> ConsultaPreparada::primeraFila(const QVariantList& valores)
{
    // A failed preparation stores nothing, so the next call tries again.
    if (!m_consulta) {
        QSqlQuery q(m_bd.conexion());
        q.setForwardOnly(true);
        if (!q.prepare(m_sql))
            return errorDe(q.lastError(), m_bd.conexion());
        m_consulta.emplace(std::move(q));
    }
    QSqlQuery& q = *m_consulta;
    enlaza(q, valores);
    if (!q.exec())
        return errorDe(q.lastError(), m_bd.conexion());
    if (m_columnas.isEmpty())
        m_columnas = columnasDe(q);
    QList<QVariantList> filas;
    if (q.next())
        filas.append(filaActual(q, m_columnas.size()));
    // Tells a failed read from a query without rows, since next() returns false for both.
    const QSqlError error = q.lastError();
    // Reset now, so that the statement holds no lock until its next run.
    q.finish();
    if (error.isValid())
        return errorDe(error, m_bd.conexion());
    return Recordset(m_columnas, std::move(filas));
}

LecturaBd::LecturaBd(const BaseDatos& bd) : m_bd(bd)
{
    QSqlDatabase db = m_bd.conexion();
    // Autocommit is off while a transaction is open, and then m_propia stays false so that the
    // destructor leaves it alone. The handle is read only once the connection is known to be open.
    // If the transaction cannot begin, the queries simply run without a shared one.
    m_propia = db.isOpen() && sqlite3_get_autocommit(manejadorDe(db)) != 0 && db.transaction();
}

LecturaBd::~LecturaBd()
{
    if (!m_propia)
        return;
    QSqlDatabase db = m_bd.conexion();
    // Nothing was written, so either ending only releases the lock; the rollback serves when the
    // commit is refused.
    if (!db.commit())
        db.rollback();
}
