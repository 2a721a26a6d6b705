#pragma once

#include "catalogue/logica/EdicionCatalogo.h"
#include "platform/comun/Error.h"

#include <QString>

// Reads a catalogue edition from its Access database (Jet 3, Jet 4 or ACE) with libmdb, never through a
// command-line tool. Each of the seven tables must be there with the columns the program reads, in
// types it can convert, before any row is handed over; then every row must read whole, or the failure
// ends the reading. Failures name the table or the column (errors 3078, 3265, 3314, 3343, 13, 6).
// libmdb is not safe on a hostile file: only the reader's own process runs this (LectorAccessAislado).
Fallo leeEdicionAccess(const QString& ruta, ReceptorEdicion& receptor);
