#pragma once

#include "platform/ajustes/Ajustes.h"
#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

#include <QDate>
#include <QString>

// The scrambled form of a text: each character's Windows code plus its 1-based position plus the
// addend. At most 254 characters (error 6); a code that leaves 0-255 is refused (error 5). Any
// addend is safe: one that pushes every code out of range only makes the text refused.
Resultado<QString> Codifica_Cadena(const QString& texto, int sumando = Ajustes::SUMANDO_PREDETERMINADO);
Resultado<QString> Decodifica_Cadena(const QString& texto, int sumando = Ajustes::SUMANDO_PREDETERMINADO);

// Day of the year, 1 January being 1.
qint16 Dia_Juliano(const QDate& fecha);

// The complete result of a query on the connection, its values bound.
Resultado<Recordset> Abre_Recordset(const BaseDatos& conexion, const QString& consulta, const QVariantList& valores = {});

// Deletes the file when it exists, read-only or not; a missing file or a folder is left alone. A
// symbolic link is deleted itself, never followed.
Fallo Borra_Archivo(const QString& ruta);
