#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"
#include "platform/rutas/MapaRutas.h"
#include "responses/logica/TipoRespuesta.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

// What the plain-text review needs from the program around it.
struct EntornoRevision
{
    // The shared connection: the saved parameters row and the error catalogue.
    const BaseDatos& Conexion;
    const MapaRutas& rutas;
    // The configuration window's validation-answer folder (field 6) as it shows at this moment.
    std::function<QString()> carpetaValRec;
    // The clock of the header; the system clock when empty (for tests).
    std::function<QDateTime()> reloj;
    // The header's date and time designators: the program's own.
    QLocale locale = QLocale();
};

// The review as the caller's text box is to hold it: plain text, never rich text, and whether bold.
struct TextoRevision
{
    QString texto;
    bool negrita = false;
    // The failure that cut the review short; its message ends the text.
    Fallo fallo;
};

// How the review treats an answer by its name.
struct DespachoRevision
{
    enum class Forma
    {
        Lector,         // the header, then the body of the kind's reader
        SoloEncabezado, // an "err" answer of no known letter: the header alone
        Prevalidacion,  // the file's text alone, header included in nothing
        Vacia,          // no known answer: an empty box
    };
    Forma forma = Forma::Vacia;
    std::optional<TipoRespuesta> tipo;

    bool operator==(const DespachoRevision&) const = default;
};

// The kind of review from the name: an extension of exactly "err" (lower case) by the first letter
// M, C, D; otherwise K or an "ERP" extension (any case) is a pre-validation answer, then A, X, Q.
DespachoRevision despachoRevision(const QString& Archivo);

// Titulo, " Archivo: ", the name in upper case, "  -  ", the short date, two blanks, the time on a
// twelve-hour clock with its designator, and two line breaks.
QString encabezadoRevision(const QString& Titulo, const QString& Archivo, const QDateTime& momento, const QLocale& locale);

// The plain-text review of one answer file. A failure never ends the program: the text shows what
// was read and then the failure's message.
TextoRevision Despliega_Respuesta(const QString& Titulo, const QString& Archivo, const EntornoRevision& entorno);
