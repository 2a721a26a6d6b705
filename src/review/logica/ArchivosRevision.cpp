/*
 * Works out which answer files the review window lists: a typed number becomes a file pattern, a
 * folder comes from the parameters row or a fixed path through MapaRutas, and both go to one
 * shared listing step.
 */
#include "review/logica/ArchivosRevision.h"

#include "platform/archivos/ListaArchivos.h"
#include "responses/logica/Numeros.h"

namespace
{
// Without a folder nothing is searched, yet the pattern is still returned with the empty list.
ArchivosRevision::Lista lista(const QString& carpeta, const QString& patron)
{
    return {carpeta, patron, carpeta.isEmpty() ? QStringList() : listaArchivos(carpeta, patron)};
}
} // namespace

QString ArchivosRevision::numero(const QString& texto)
{
    const QByteArray bytes = texto.toLatin1();
    return Numeros::esNumero(bytes) ? Numeros::conCerosSiNumero(bytes, 3) : texto;
}

QString ArchivosRevision::patron(TipoRespuesta tipo, int patente, const QString& texto)
{
    return TiposRespuesta::patron(tipo, patente, numero(texto));
}

ArchivosRevision::Lista ArchivosRevision::deTipo(TipoRespuesta tipo, const RegistroParametros& parametros,
                                                 const MapaRutas& rutas, int patente, const QString& texto)
{
    // A column of blanks alone counts as empty and is not passed to rutas.
    const QString columna = parametros.texto(TiposRespuesta::datos(tipo).carpetaRespuesta);
    return lista(columna.trimmed().isEmpty() ? QString() : rutas.carpeta(columna), patron(tipo, patente, texto));
}

ArchivosRevision::Lista ArchivosRevision::inicial(const MapaRutas& rutas, int patente, const QString& texto)
{
    return lista(rutas.carpeta(QStringLiteral("c:\\")), patron(TipoRespuesta::Prevalidacion, patente, texto));
}
