#pragma once

#include "catalogue/logica/EdicionCatalogo.h"
#include "platform/comun/Error.h"

#include <QString>

// An edition's Access database read in a process of its own (the program "zuvuzo-lector-edicion"
// beside this one), since libmdb is not made for hostile files: the reader runs under limits of time,
// memory and file size, and hands the rows over as it reads them (LectorAccessFlujo). A reader that
// crashes, stops answering, goes past a limit or sends anything malformed is a refused edition whose
// message names the file; the receiver then has what came before and must discard it.
namespace LectorAccessAislado
{
struct Limites
{
    // Empty: the reader beside this program.
    QString programa;
    // Without a byte from the reader for this long, or running this long in all, it is stopped.
    int segundosSinDatos = 60;
    int segundosEnTotal = 900;
    qint64 bytesMemoria = qint64(1) << 30;
};

Fallo lee(const QString& ruta, ReceptorEdicion& receptor, const Limites& limites = {});
// Every row at once; nothing when the reading fails.
Resultado<ContenidoEdicion> leeTodo(const QString& ruta, const Limites& limites = {});

QString programaLector();
} // namespace LectorAccessAislado
