#pragma once

#include "catalogue/logica/EdicionCatalogo.h"
#include "platform/comun/Error.h"

#include <QString>

// Reads a catalogue edition from its Access database (Jet 3, Jet 4 or ACE) with libmdb, never through a
// command-line tool. Each of the seven tables must be there with the columns the program reads, in
// types it can convert, and every row must read whole; otherwise the failure names the table or the
// column (errors 3078, 3265, 3314, 3343, 13), and nothing is handed over.
Resultado<ContenidoEdicion> leeEdicionAccess(const QString& ruta);
