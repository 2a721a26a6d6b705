/*
 * Turns a folder column of the parameters row and a file name into a path, and reads answer files
 * as raw bytes. The ContextoLectura methods look the column up and hand the work to the
 * ArchivosRespuesta functions, which keep no state and can also be called with a ready path. A
 * failure comes back as an Error value, passed up unchanged from the step where it arose, until
 * mensajeDeFallo turns it into text for the user.
 */
#include "responses/logica/ContextoLectura.h"

#include "platform/texto/LectorTexto.h"

#include <QFile>
#include <QFileInfo>

namespace
{
// Given to a file that exists but does not open, so that mensajeDeFallo reports its number and
// description instead of the missing-file sentence.
constexpr int ACCESO_DENEGADO = 75;
}

QString ContextoLectura::carpeta(QStringView columna) const
{
    return m_rutas.carpeta(m_parametros.texto(columna));
}

Resultado<QString> ContextoLectura::ruta(QStringView columna, const QString& nombre) const
{
    return ArchivosRespuesta::ruta(m_rutas, m_parametros.texto(columna), nombre);
}

Resultado<QList<QByteArray>> ContextoLectura::lineas(QStringView columna, const QString& nombre) const
{
    const auto camino = ruta(columna, nombre);
    if (!camino)
        return camino.error();
    return ArchivosRespuesta::lineas(*camino);
}

Resultado<QByteArray> ContextoLectura::contenido(QStringView columna, const QString& nombre) const
{
    const auto camino = ruta(columna, nombre);
    if (!camino)
        return camino.error();
    return ArchivosRespuesta::contenido(*camino);
}

Resultado<QString> ArchivosRespuesta::ruta(const MapaRutas& rutas, const QString& carpeta, const QString& nombre)
{
    // The name is tested before the folder, so a bad name is reported as such even when no folder
    // is configured either.
    if (!ArchivoRespuesta(nombre).esNombreSimple())
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("'%1' no es el nombre de un archivo de la carpeta.").arg(nombre)};
    // A folder of blanks counts as none. The trimming serves this test alone; the path map
    // receives the folder as it was given.
    if (carpeta.trimmed().isEmpty())
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("No hay carpeta configurada para el archivo '%1'.").arg(nombre)};
    return rutas.archivo(carpeta, nombre);
}

namespace
{
Fallo abre(QFile& archivo)
{
    // A missing path and a directory both stop here as not found, which leaves the failure of open
    // below to mean a file that is there but cannot be read.
    if (!QFileInfo(archivo.fileName()).isFile())
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("No se encontró el archivo '%1'.").arg(archivo.fileName())};
    if (!archivo.open(QIODevice::ReadOnly))
        return Error{ACCESO_DENEGADO,
                     QStringLiteral("No se puede leer el archivo '%1': %2").arg(archivo.fileName(), archivo.errorString())};
    return std::nullopt;
}
} // namespace

Resultado<QByteArray> ArchivosRespuesta::contenido(const QString& ruta)
{
    QFile archivo(ruta);
    if (const Fallo fallo = abre(archivo))
        return *fallo;
    return archivo.readAll();
}

Resultado<QByteArray> ArchivosRespuesta::primeraLinea(const QString& ruta)
{
    QFile archivo(ruta);
    if (const Fallo fallo = abre(archivo))
        return *fallo;
    constexpr qint64 BLOQUE = 4096;
    QByteArray leido;
    while (!archivo.atEnd()) {
        // The search for CR starts at the new block, so bytes already searched are not searched
        // again. With a first line of 5000 bytes, the first block of 4096 has no CR and the second
        // is searched from position 4096.
        const qsizetype desde = leido.size();
        leido += archivo.read(BLOQUE);
        const qsizetype cr = leido.indexOf('\r', desde);
        if (cr >= 0)
            return leido.left(cr);
    }
    // No CR in the whole file: all of it is the first line, and an empty file gives an empty one.
    return leido;
}

Resultado<QList<QByteArray>> ArchivosRespuesta::lineas(const QString& ruta)
{
    const auto bytes = contenido(ruta);
    if (!bytes)
        return bytes.error();
    return separaLineas(*bytes);
}

Error ArchivosRespuesta::enLinea(Error error, qsizetype numeroLinea, const ArchivoRespuesta& respuesta)
{
    // Only the description grows. The number stays, because mensajeDeFallo chooses by it; for a
    // missing file or folder that message leaves the description out, and this place with it.
    error.descripcion += QString::fromUtf16(u" (línea %1 del archivo %2)").arg(numeroLinea).arg(respuesta.nombre());
    return error;
}

QString ArchivosRespuesta::mensajeDeFallo(const Error& error)
{
    if (error.numero == NumeroError::ARCHIVO_NO_ENCONTRADO || error.numero == NumeroError::RUTA_NO_ENCONTRADA)
        return QStringLiteral("No se encuentra el archivo juliano");
    return QStringLiteral("Error: %1\n").arg(error.numero) + QString::fromUtf16(u"Descripción: ") + error.descripcion;
}
