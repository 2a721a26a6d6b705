#pragma once

#include "platform/bd/Recordset.h"
#include "platform/comun/Error.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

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

    // Runs the work in one transaction: committed when it returns nothing, rolled back otherwise.
    Fallo enTransaccion(const std::function<Fallo()>& trabajo) const;

private:
    QString m_nombre;
};
