#pragma once

#include "platform/archivos/ArchivoAparte.h"
#include "platform/comun/Error.h"
#include "platform/rutas/MapaRutas.h"

#include <QString>

// A work copy of one file in "C:\VazadeRud" under a hidden name of its own, made empty and exclusively,
// so that another run or another instance of the program working on the same name never shares it. It
// goes when the copy goes out of scope (a file moved elsewhere meanwhile is simply no longer there).
class CopiaTrabajo final
{
public:
    CopiaTrabajo(const MapaRutas& rutas, const QString& nombre);
    CopiaTrabajo(const CopiaTrabajo&) = delete;
    CopiaTrabajo& operator=(const CopiaTrabajo&) = delete;

    // 68 when the work folder is not there, 70 when no file can be made in it.
    Fallo crea();
    const QString& ruta() const { return m_ruta; }

private:
    QString m_carpeta;
    QString m_nombre;
    // Removes the copy when it goes.
    ArchivoAparte m_archivo;
    QString m_ruta;
};
