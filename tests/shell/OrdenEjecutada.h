#pragma once

#include "app/LineaDeOrdenes.h"
#include "platform/ajustes/Ajustes.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// For tests: what a command line run said and how it ended.
struct OrdenEjecutada
{
    int codigo;
    QString salida;
    QString error;
};

// Runs the command line on the settings, with that text on its standard input.
inline OrdenEjecutada ejecutaOrden(const QStringList& argumentos, Ajustes& ajustes, QString entrada = {})
{
    QTextStream in(&entrada);
    OrdenEjecutada s;
    QTextStream out(&s.salida);
    QTextStream err(&s.error);
    s.codigo = LineaDeOrdenes::ejecuta(argumentos, ajustes, in, out, err);
    out.flush();
    err.flush();
    return s;
}
