#pragma once

#include "catalogue/logica/EdicionCatalogo.h"
#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"
#include "shell/logica/RegistroParametros.h"

#include <QString>

#include <functional>

// The installation of a catalogue edition: in one transaction, the seven tables of TABLAS_EDICION
// emptied and filled with the edition's rows in its order, and vererr set to the edition's number and
// saved with them. Either all of it is in the database or nothing changed. The tables keep their
// definitions (columns, types, Jet's limits as checks); a catalogue table that the database lacks is
// made from the schema's definition first. tipo_errores is never touched. The rows are inserted as
// the source hands them over: a source that fails on the way leaves the database as it was.
namespace InstalaEdicion
{
using FuenteEdicion = std::function<Fallo(ReceptorEdicion&)>;

Fallo instala(const BaseDatos& bd, const FuenteEdicion& fuente, RegistroParametros& fila, int edicion);
Fallo instala(const BaseDatos& bd, const ContenidoEdicion& contenido, RegistroParametros& fila, int edicion);

// The schema's "create table" statement of a table, found without regard to case; empty when the
// schema has none.
QString definicionTabla(const QString& tabla);
} // namespace InstalaEdicion
