#pragma once

#include "transfer/logica/ListaFilas.h"

#include <QString>

#include <optional>

// A row of the send list: a pending office file ("E") or an answer that has arrived ("K" first
// answer, "R" second answer).
struct FilaEnvio
{
    static constexpr int COLUMNAS = 5;
    enum Columna { TEXTO, ESTADO, ICONO, RUTAPRE, RUTAVAL };

    QString texto;
    QString Estado;
    QString Icono;
    QString RutaPre;
    QString RutaVal;
    std::optional<int> imagen;

    QString columna(int i) const;
    bool pendiente() const { return Estado == PENDIENTE; }

    static const QString PENDIENTE;
    static const QString PRIMERA_LLEGADA;
    static const QString SEGUNDA_LLEGADA;
};

// A row of the reception list: a sent or registered file whose answers are awaited. Each mark is
// empty while its answer is awaited and "X" once it has arrived (or when none is expected).
struct FilaRecepcion
{
    static constexpr int COLUMNAS = 10;
    enum Columna
    {
        TEXTO, ESTADOPREV, ESTADOVAL, HORAENVIO, RUTAPREV, RUTAVAL, ARCHIVOPREV, ARCHIVOVAL, RUTADEST, ICONO
    };

    QString texto;
    QString EstadoPrev;
    QString EstadoVal;
    QString HoraEnvio;
    QString RutaPrev;
    QString RutaVal;
    QString ArchivoPrev;
    QString ArchivoVal;
    QString RutaDest;
    QString Icono;
    std::optional<int> imagen;

    QString columna(int i) const;

    static const QString LLEGADA;
};

using ListaEnvio = ListaFilas<FilaEnvio>;
using ListaRecepcion = ListaFilas<FilaRecepcion>;
