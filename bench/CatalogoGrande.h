#pragma once

// For benchmarks: an erroresm of 50,000 rows over 400 keys, and the 400 keys that an answer's errors
// cycle through, half of them in the catalogue and half missing. A copy of the database without the
// catalogue's indexes shows what they save.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace CatalogoGrande
{
inline constexpr int FILAS = 50000;
inline constexpr int CLAVES_RESPUESTA = 400;
// Every key in the catalogue carries this record and field among its rows; the answers use them.
inline constexpr int REGISTRO = 551;
inline constexpr int CAMPO = 4;

struct Clave
{
    int tipo;
    int numero;
};

// Key k of an answer: the first half in the catalogue (types 1, 3, 5, 7), the second not (2, 4, 6, 8).
inline Clave deRespuesta(int k)
{
    k %= CLAVES_RESPUESTA;
    const int enCatalogo = k < CLAVES_RESPUESTA / 2;
    return {(enCatalogo ? 1 : 2) + 2 * (k % 4), (k / 4) % 50};
}

// The error part of a Validación record (tipo, campo, número) for key k.
inline QByteArray tipoCampoNumero(int k)
{
    const Clave c = deRespuesta(k);
    return QByteArray::number(c.tipo) + QByteArray::number(CAMPO).rightJustified(2, '0') +
           QByteArray::number(c.numero).rightJustified(2, '0');
}

inline void falla(sqlite3* bd, const char* que)
{
    std::fprintf(stderr, "%s: %s\n", que, sqlite3_errmsg(bd));
    std::exit(1);
}

// Names for the types 1 to 9 and the 50,000 rows: 400 keys (types 1, 3, 5, 7 by numbers 0 to 99), the
// rows of one key spread over the table, records 530 to 554 by fields 0 to 4.
inline void llena(const QString& rutaBd)
{
    sqlite3* bd = nullptr;
    if (sqlite3_open(rutaBd.toUtf8().constData(), &bd) != SQLITE_OK)
        falla(bd, "abrir");
    if (sqlite3_exec(bd,
                     "begin; insert or ignore into tipo_errores (num_error, tipo_error) values (1, 'ESTRUCTURA'),"
                     " (2, 'CAMPO'), (3, 'CATALOGO'), (4, 'VALIDACION'), (5, 'REGLA'), (6, 'PARTIDA'), (7, 'PERMISO'),"
                     " (8, 'CUPO'), (9, 'OTRO');",
                     nullptr, nullptr, nullptr) != SQLITE_OK)
        falla(bd, "tipos");
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(bd,
                           "insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion, solucion)"
                           " values (?, ?, ?, ?, ?, ?, ?)",
                           -1, &st, nullptr) != SQLITE_OK)
        falla(bd, "preparar");
    constexpr int CLAVES = 400;
    for (int i = 0; i < FILAS; ++i) {
        const int clave = i % CLAVES;
        const int variante = i / CLAVES;
        const int tipo = 1 + 2 * (clave % 4);
        const int numero = clave / 4;
        const QByteArray descripcion = "DESCRIPCION DEL ERROR " + QByteArray::number(tipo) + "/" +
                                       QByteArray::number(numero) + " VARIANTE " + QByteArray::number(variante);
        sqlite3_bind_int(st, 1, i + 1);
        sqlite3_bind_int(st, 2, 530 + variante % 25);
        sqlite3_bind_int(st, 3, variante / 25);
        sqlite3_bind_int(st, 4, tipo);
        sqlite3_bind_int(st, 5, numero);
        sqlite3_bind_text(st, 6, descripcion.constData(), int(descripcion.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, "REVISE EL CAMPO", -1, SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE)
            falla(bd, "insertar");
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (sqlite3_exec(bd, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
        falla(bd, "commit");
    sqlite3_close(bd);
}

// A copy of the database beside it with the catalogue's indexes dropped; its path.
inline QString copiaSinIndices(const QString& rutaBd)
{
    const QString copia = rutaBd + QStringLiteral(".sin_indices");
    QFile::remove(copia);
    if (!QFile::copy(rutaBd, copia)) {
        std::fprintf(stderr, "No se copia la base\n");
        std::exit(1);
    }
    sqlite3* bd = nullptr;
    if (sqlite3_open(copia.toUtf8().constData(), &bd) != SQLITE_OK)
        falla(bd, "abrir la copia");
    for (const char* tabla : {"erroresm", "erroresb", "erroress", "erroresa", "erroresc", "erroresd", "informacion"}) {
        const QByteArray sql = QByteArray("drop index if exists ") + tabla + "_clave";
        if (sqlite3_exec(bd, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            falla(bd, "quitar un indice");
    }
    sqlite3_close(bd);
    return copia;
}
} // namespace CatalogoGrande
