#pragma once

#include "platform/bd/Recordset.h"
#include "platform/comun/Error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// One named SQLite connection to the program's database. Every value from a file, the user or the
// server travels as a bound parameter; no such value ever becomes part of a statement's text.
class BaseDatos final
{
public:
    explicit BaseDatos(QString nombreConexion = QStringLiteral("zuvuzo"));
    ~BaseDatos();
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;

    // Opens an existing file; a missing file is an error, never a new empty database.
    Fallo abre(const QString& rutaArchivo);
    bool abierta() const;
    void cierra();
    const QString& nombreConexion() const { return m_nombre; }
    QSqlDatabase conexion() const;

    // The whole result of a query at once, as a client-side cursor gives it.
    Resultado<Recordset> consulta(const QString& sql, const QVariantList& valores = {}) const;

    // Runs one statement; the number of rows it changed.
    Resultado<int> ejecuta(const QString& sql, const QVariantList& valores = {}) const;

    // Runs one statement, prepared once, for each list of values in turn. Stops at the first list the
    // database refuses; fallida then holds its index.
    Fallo ejecutaFilas(const QString& sql, const QList<QVariantList>& filas, qsizetype* fallida = nullptr) const;

    // Runs the work in one transaction: committed when it returns nothing, rolled back otherwise. The
    // transaction takes the write lock when it begins (waiting for another writer as any statement
    // does), so that a read followed by a write inside it never fails for a lock.
    Fallo enTransaccion(const std::function<Fallo()>& trabajo) const;

private:
    QString m_nombre;
};

struct sqlite3_stmt;

// One statement that changes rows, prepared once through SQLite's own interface and run for one list
// of values after another; values bind by type (whole numbers, reals, texts, bytes, a null value),
// with nothing copied that SQLite need not keep. It must not outlive the connection's opening.
class SentenciaFilas final
{
public:
    explicit SentenciaFilas(const BaseDatos& bd);
    ~SentenciaFilas();
    SentenciaFilas(const SentenciaFilas&) = delete;
    SentenciaFilas& operator=(const SentenciaFilas&) = delete;

    Fallo prepara(const QString& sql);
    Fallo ejecuta(const QVariantList& valores);

private:
    Error error() const;

    const BaseDatos& m_bd;
    sqlite3_stmt* m_sentencia = nullptr;
};

// One query prepared at its first run and kept for the next ones, each with its own bound values:
// for a routine that asks the same question many times (the look-ups of a review). It must not
// outlive the connection's opening.
class ConsultaPreparada final
{
public:
    ConsultaPreparada(const BaseDatos& bd, QString sql);
    ConsultaPreparada(const ConsultaPreparada&) = delete;
    ConsultaPreparada& operator=(const ConsultaPreparada&) = delete;

    // The first row of the result, as BaseDatos::consulta would give it, or none.
    Resultado<Recordset> primeraFila(const QVariantList& valores);

private:
    const BaseDatos& m_bd;
    QString m_sql;
    std::optional<QSqlQuery> m_consulta;
    QStringList m_columnas;
};

// One read transaction on the connection while it lives, so that many queries take the database's
// lock once and see one state of it; none when a transaction is open already (that one goes on).
// Nothing may be written on the connection meanwhile.
class LecturaBd final
{
public:
    explicit LecturaBd(const BaseDatos& bd);
    ~LecturaBd();
    LecturaBd(const LecturaBd&) = delete;
    LecturaBd& operator=(const LecturaBd&) = delete;

private:
    const BaseDatos& m_bd;
    bool m_propia = false;
};
