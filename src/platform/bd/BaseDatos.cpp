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
Error errorDe(const QSqlError& e, int numero = NumeroError::BD_CONSULTA)
{
    QString texto = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return Error{numero, texto.trimmed()};
}

bool prepara(QSqlQuery& q, const QString& sql, const QVariantList& valores)
{
    if (!q.prepare(sql))
        return false;
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores[i]);
    return true;
}
} // namespace

BaseDatos::BaseDatos(QString nombreConexion) : m_nombre(std::move(nombreConexion)) {}

BaseDatos::~BaseDatos()
{
    cierra();
}

Fallo BaseDatos::abre(const QString& rutaArchivo)
{
    cierra();
    const QFileInfo info(rutaArchivo);
    if (!info.isFile())
        return Error{NumeroError::BD_NO_ENCONTRADA,
                     QStringLiteral("No se encontró el archivo de base de datos '%1'.").arg(rutaArchivo)};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
        db.setDatabaseName(info.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const Error e = errorDe(db.lastError(), NumeroError::BD_NO_ABRE);
            db = QSqlDatabase();
            cierra();
            return e;
        }
        auto* manejador = *static_cast<sqlite3**>(db.driver()->handle().data());
        QSqlQuery comprobacion(db);
        // A file that is not a database fails here rather than at the first real query.
        if (!ComparacionTexto::registra(manejador) || !comprobacion.exec(QStringLiteral("select count(*) from sqlite_master"))) {
            const Error e{NumeroError::BD_NO_ABRE,
                          QStringLiteral("No se puede abrir la base de datos '%1': %2")
                              .arg(rutaArchivo, comprobacion.lastError().databaseText())};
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
    q.setForwardOnly(true);
    if (!prepara(q, sql, valores) || !q.exec())
        return errorDe(q.lastError());
    QStringList columnas;
    const QSqlRecord registro = q.record();
    for (int i = 0; i < registro.count(); ++i)
        columnas.append(registro.fieldName(i));
    QList<QVariantList> filas;
    while (q.next()) {
        QVariantList fila;
        fila.reserve(registro.count());
        for (int i = 0; i < registro.count(); ++i)
            fila.append(q.value(i));
        filas.append(std::move(fila));
    }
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
        db.rollback();
        return e;
    }
    return std::nullopt;
}
