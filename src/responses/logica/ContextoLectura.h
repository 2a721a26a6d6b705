#pragma once

#include "platform/comun/Error.h"
#include "platform/rutas/MapaRutas.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "shell/logica/RegistroParametros.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a reader works with: the parameters row whose folder columns it reads, and the program's
// path map.
class ContextoLectura final
{
public:
    ContextoLectura(const RegistroParametros& parametros, const MapaRutas& rutas) : m_parametros(parametros), m_rutas(rutas)
    {
    }

    const RegistroParametros& parametros() const { return m_parametros; }
    const MapaRutas& rutas() const { return m_rutas; }

    // The folder that a column of the parameters row names, on this machine.
    QString carpeta(QStringView columna) const;

    // The file of that name in the folder of the column; error 53 for a name that is not a bare
    // file name, so that no name reaches another folder.
    Resultado<QString> ruta(QStringView columna, const QString& nombre) const;

    // The lines of the file of that name in the folder of the column; error 53 when it is missing.
    Resultado<QList<QByteArray>> lineas(QStringView columna, const QString& nombre) const;
    // The same file whole, for a reader that takes its lines as views (vistasDeLineas).
    Resultado<QByteArray> contenido(QStringView columna, const QString& nombre) const;

private:
    const RegistroParametros& m_parametros;
    const MapaRutas& m_rutas;
};

namespace ArchivosRespuesta
{
// The file of that bare name in a folder of this machine; error 53 for a name with a folder part
// or an empty folder.
Resultado<QString> ruta(const MapaRutas& rutas, const QString& carpeta, const QString& nombre);

// The whole file, or error 53 when it is missing and 75 when it cannot be read.
Resultado<QByteArray> contenido(const QString& ruta);

// The first line of the file, read no further than its end.
Resultado<QByteArray> primeraLinea(const QString& ruta);

// The lines of the file (a line ends at CR, with or without LF; a lone LF stays in the line).
Resultado<QList<QByteArray>> lineas(const QString& ruta);

// The failure with the place in the answer where it happened, for the message that reports it.
Error enLinea(Error error, qsizetype numeroLinea, const ArchivoRespuesta& respuesta);

// The message of a failed load: "No se encuentra el archivo juliano" for a missing file, otherwise
// "Error: ", the number, a line break, "Descripción: " and the description.
QString mensajeDeFallo(const Error& error);
} // namespace ArchivosRespuesta
