/*
 * Replaces the catalogue's content in one transaction: par_instala empties the tables and records
 * the edition through ejecuta, and has inserta fill erroresm in between. Each step reports 0 or 1
 * and runs only while fallo is 0, so the first failure leads straight to the rollback.
 */
#include "par_instala.h"

#include <sqlite3.h>
#include <stdio.h>

static const char* const TABLAS[] = {"erroresm", "erroresb", "erroress", "erroresa",
                                     "erroresc", "erroresd", "informacion"};

static int ejecuta(sqlite3* bd, const char* sql)
{
    return sqlite3_exec(bd, sql, NULL, NULL, NULL) == SQLITE_OK ? 0 : 1;
}

static int inserta(sqlite3* bd, const struct FilaErroresm* filas, int cuantas)
{
    sqlite3_stmt* s = NULL;
    if (sqlite3_prepare_v2(bd,
                           "insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion, solucion) "
                           "values (?, ?, ?, ?, ?, ?, ?)",
                           -1, &s, NULL) != SQLITE_OK)
        return 1;
    int fallo = 0;
    for (int i = 0; i < cuantas && !fallo; ++i) {
        const struct FilaErroresm* f = &filas[i];
        sqlite3_bind_int64(s, 1, f->numero);
        sqlite3_bind_int64(s, 2, f->reg);
        sqlite3_bind_int64(s, 3, f->campo);
        sqlite3_bind_int64(s, 4, f->tipo_error);
        sqlite3_bind_int64(s, 5, f->num_error);
        /* SQLITE_STATIC makes no copy: the caller's text must stay in place while the statement
           uses it. */
        sqlite3_bind_text(s, 6, f->descripcion, -1, SQLITE_STATIC);
        if (f->solucion)
            sqlite3_bind_text(s, 7, f->solucion, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(s, 7);
        fallo = sqlite3_step(s) != SQLITE_DONE;
        /* A stepped statement must be reset before it takes the next row's values. */
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    return fallo;
}

int par_instala(const char* ruta, const struct FilaErroresm* filas, int cuantas, int edicion)
{
    sqlite3* bd = NULL;
    /* Without the create flag, a missing file is an error. */
    if (sqlite3_open_v2(ruta, &bd, SQLITE_OPEN_READWRITE, NULL) != SQLITE_OK) {
        /* A failed open can still leave a handle to release. */
        sqlite3_close(bd);
        return 1;
    }
    sqlite3_busy_timeout(bd, 5000);
    /* Takes the write lock at once, waiting up to five seconds, before anything is deleted. */
    int fallo = ejecuta(bd, "BEGIN IMMEDIATE");
    for (unsigned i = 0; i < sizeof TABLAS / sizeof TABLAS[0] && !fallo; ++i) {
        char sql[64];
        snprintf(sql, sizeof sql, "delete from %s", TABLAS[i]);
        fallo = ejecuta(bd, sql);
    }
    if (!fallo)
        fallo = inserta(bd, filas, cuantas);
    if (!fallo) {
        char sql[64];
        snprintf(sql, sizeof sql, "update parametros set vererr = %d", edicion);
        fallo = ejecuta(bd, sql);
    }
    /* The comma drops the rollback's own result and yields 1. */
    fallo = fallo ? (ejecuta(bd, "ROLLBACK"), 1) : ejecuta(bd, "COMMIT");
    sqlite3_close(bd);
    return fallo;
}
