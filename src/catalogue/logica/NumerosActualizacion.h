#pragma once

// Error numbers of the update run beside those of NumeroError and NumeroFtp, as the database engine
// of the association's editions gives them.
namespace NumeroActualizacion
{
constexpr int FIN_DE_ARCHIVO = 62;            // a file with no first line
constexpr int TABLA_NO_ENCONTRADA = 3078;     // an edition without one of the seven tables
constexpr int COLUMNA_NO_ENCONTRADA = 3265;   // a table of the edition without a column that is read
constexpr int VALOR_NULO = 3314;              // a required column of the edition without a value
constexpr int FORMATO_NO_RECONOCIDO = 3343;   // an archive or a database that cannot be read whole
} // namespace NumeroActualizacion
