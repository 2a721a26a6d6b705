/*
 * Builds throwaway SQLite files and reads them back. Each database operation opens its own
 * connection and closes it before returning, so no state is shared between calls. Schema and
 * sample rows come from SQL files under ZV_DIR_ESQUEMA.
 */
#include "BdPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{
// A file that does not open marks the test as failed but execution goes on, with an empty text.
QString leeTexto(const QString& ruta)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

QString BdPrueba::creaBase(const QString& carpeta, const QStringList& scripts)
{
    QDir().mkpath(carpeta);
    const QString ruta = carpeta + QStringLiteral("/Revovidaz.mdb");
    ejecutaSql(ruta, leeTexto(QStringLiteral(ZV_DIR_ESQUEMA "/esquema.sql")));
    // A failed script ends only its own ejecutaSql() call: the later scripts still run and the
    // path is still returned.
    for (const QString& s : scripts)
        ejecutaSql(ruta, s);
    return ruta;
}

QString BdPrueba::filaParametrosDemo(const QString& carpetaDatos)
{
    QString sql = leeTexto(QStringLiteral(ZV_DIR_ESQUEMA "/parametros_demo.sql"));
    QString datos = carpetaDatos;
    // The folder lands inside an SQL string literal, so its quotes are doubled first: /tmp/d'a
    // becomes /tmp/d''a.
    return sql.replace(QStringLiteral("@DATOS@"), datos.replace(QLatin1Char('\''), QStringLiteral("''")));
}

QString BdPrueba::catalogoMuestra()
{
    return leeTexto(QStringLiteral(ZV_DIR_ESQUEMA "/catalogo_muestra.sql"));
}

void BdPrueba::ejecutaSql(const QString& rutaBd, const QString& sql)
{
    sqlite3* bd = nullptr;
    ASSERT_EQ(sqlite3_open(rutaBd.toUtf8().constData(), &bd), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(bd, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The message belongs to SQLite, so it is copied before being freed. The check on rc comes
    // last because ASSERT_EQ leaves the function at once and would skip the close.
    const std::string mensaje = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(bd);
    ASSERT_EQ(rc, SQLITE_OK) << mensaje;
}

QStringList BdPrueba::consultaColumna(const QString& rutaBd, const QString& sql)
{
    QStringList valores;
    sqlite3* bd = nullptr;
    // Read-only mode makes a missing file an error instead of creating an empty database.
    EXPECT_EQ(sqlite3_open_v2(rutaBd.toUtf8().constData(), &bd, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(bd, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(bd);
    // When the SQL does not prepare, st stays null and the list comes back empty.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const auto* t = sqlite3_column_text(st, 0);
        valores.append(t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString());
    }
    sqlite3_finalize(st);
    sqlite3_close(bd);
    return valores;
}

QByteArray BdPrueba::leeArchivo(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void BdPrueba::escribeArchivo(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(contenido);
}
