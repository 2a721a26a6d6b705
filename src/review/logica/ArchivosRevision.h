#pragma once

#include "platform/rutas/MapaRutas.h"
#include "responses/logica/TipoRespuesta.h"
#include "shell/logica/RegistroParametros.h"

#include <QString>
#include <QStringList>

#include <optional>

// The review window's file list: the folder and pattern of a kind of answer and a typed number.
namespace ArchivosRevision
{
// The number box's text as the pattern takes it: a whole number with at least three digits ("7"
// gives "007"); anything else ("*", "1*", empty) unchanged.
QString numero(const QString& texto);

// The pattern of a kind's answers for a patente and a typed number, the kind's letters in lower
// case: "m0057007.err", "k0057007.*;d0057007.erp".
QString patron(TipoRespuesta tipo, int patente, const QString& texto);

struct Lista
{
    QString carpeta;
    QString patron;
    QStringList archivos;
};

// What the file list shows for a kind: the folder that the kind's column of the parameters row
// names and the matching files, by name. A column that is empty or names no folder lists nothing.
Lista deTipo(TipoRespuesta tipo, const RegistroParametros& parametros, const MapaRutas& rutas, int patente,
             const QString& texto);

// Before any kind is chosen: "c:\" with the pre-validation pattern.
Lista inicial(const MapaRutas& rutas, int patente, const QString& texto);
} // namespace ArchivosRevision
