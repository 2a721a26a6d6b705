#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/rutas/MapaRutas.h"
#include "shell/logica/RegistroParametros.h"

#include <QByteArrayView>
#include <QString>

// What the fuzz targets share, made once per run: a Qt application (the SQL driver needs one), a
// temporary folder, and the demonstration database that db/crea_bd.sh makes, with its parameters
// row (patente 1234), its local folders, its sample catalogue and news texts.
namespace Fuzz
{
struct Entorno
{
    explicit Entorno(const QString& temporal);

    QString carpeta;
    BaseDatos bd{QStringLiteral("fuzz")};
    RegistroParametros parametros;
    // "C:" stands for the folder C of the temporary folder, which also holds the program's folder.
    MapaRutas rutas;

    // The folder that a column of the parameters row names.
    QString carpetaDe(const QString& columna) const;
};

Entorno& entorno();

// Replaces a file's content; the run stops when it cannot.
void escribe(const QString& ruta, QByteArrayView datos);
} // namespace Fuzz
