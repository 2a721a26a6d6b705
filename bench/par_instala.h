/* The peer of the edition install: SQLite's C API alone, the rows bound from memory. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

struct FilaErroresm
{
    long long numero, reg, campo, tipo_error, num_error;
    const char* descripcion; /* UTF-8 */
    const char* solucion;    /* UTF-8, or NULL for no value */
};

/* Opens the database file, and in one transaction empties the seven catalogue tables, inserts the rows
   into erroresm through one prepared statement, sets vererr and commits. 0 when it all went in. */
int par_instala(const char* ruta, const struct FilaErroresm* filas, int cuantas, int edicion);

#ifdef __cplusplus
}
#endif
