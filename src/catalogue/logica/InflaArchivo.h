#pragma once

#include "platform/comun/Error.h"

#include <QString>

class QIODevice;

// The unpacking of a catalogue archive: one zlib stream (a gzip or a raw deflate stream is accepted
// too), inflated to the end of the stream with its checksum checked. A truncated, corrupt or oversized
// stream, or data after its end, is error 3343 with a Spanish description of what was wrong.
namespace InflaArchivo
{
// An Access catalogue never comes near this; a stream that unpacks beyond it is refused.
constexpr qint64 LIMITE_EDICION = qint64(256) * 1024 * 1024;

// Inflates what entrada holds into salida, at most limite bytes; nombre names the archive in messages.
Fallo infla(QIODevice& entrada, QIODevice& salida, qint64 limite, const QString& nombre);

// Inflates the file origen into destino. destino appears only once the whole stream has been
// inflated and checked; after a failure it is as it was before.
Fallo inflaArchivo(const QString& origen, const QString& destino, qint64 limite = LIMITE_EDICION);
} // namespace InflaArchivo
