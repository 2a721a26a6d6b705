#pragma once

#include "platform/comun/Error.h"

#include <QString>

#include <optional>

// Both paths name one existing file (a folder configured as the work folder, say).
bool mismoArchivo(const QString& a, const QString& b);

// The local file steps of the send run and the polling, behind one seam so that a test can make them
// fail as a locked file or a missing drive would.
class ArchivosLocales
{
public:
    virtual ~ArchivosLocales() = default;

    // What a copy is for.
    enum class Copia
    {
        // A work copy: it goes after use.
        DeTrabajo,
        // An answer stored from a work file that goes after it: it must outlast a power cut, so it
        // reaches the disk (once, at its final place) before it counts as stored; on one disk the
        // work file itself is moved into place.
        Guardada,
    };

    // Copies the file over any file of the destination's name, through a passing file of its own
    // beside it. Copying a file onto itself copies nothing. 68 when the folder of either file is not
    // there (or none is configured: an empty path), 53 when the source is missing from its folder, 61
    // when the destination's disk is full, 70 when it cannot be read or written otherwise.
    virtual Fallo copia(const QString& origen, const QString& destino, Copia para);

    // Deletes the file when it exists, read-only or not; 68 when its folder is not there.
    virtual Fallo borra(const QString& ruta);

    // The file's length; nothing when there is no such file.
    virtual std::optional<qint64> longitud(const QString& ruta);
};
