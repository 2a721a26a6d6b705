#pragma once

#include "platform/comun/Error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>

#include <array>
#include <span>

// A catalogue edition: its four-digit number from "revact.txt", the names of its files, and the seven
// tables that an edition replaces, with the columns the program reads.
namespace EdicionCatalogo
{
// Characters 1 to 4 of the first line of "revact.txt", padded with blanks; they must be four decimal
// digits (error 13 otherwise) before they name any file.
Resultado<QString> deLinea(const QByteArray& linea);

// "ACTE<edition>.mdb.mz" on the server, and the database it unpacks to.
QString nombreArchivo(const QString& edicion);
QString nombreBase(const QString& edicion);
} // namespace EdicionCatalogo

enum class TipoColumna
{
    Entero, // Byte, Integer or Long in the edition
    Texto,  // Text or Memo
};

struct ColumnaEdicion
{
    const char* nombre;
    TipoColumna tipo;
    bool requerida;
};

struct TablaEdicion
{
    const char* nombre;
    std::span<const ColumnaEdicion> columnas;
};

namespace TablasEdicion
{
inline constexpr ColumnaEdicion ERRORESM[] = {
    {"numero", TipoColumna::Entero, true},    {"reg", TipoColumna::Entero, true},
    {"campo", TipoColumna::Entero, true},     {"tipo_error", TipoColumna::Entero, true},
    {"num_error", TipoColumna::Entero, true}, {"descripcion", TipoColumna::Texto, true},
    {"solucion", TipoColumna::Texto, false},
};
inline constexpr ColumnaEdicion ERRORESB[] = {
    {"num_error", TipoColumna::Entero, true},
    {"descripcion", TipoColumna::Texto, true},
    {"solucion", TipoColumna::Texto, false},
};
inline constexpr ColumnaEdicion ERRORESS[] = {
    {"numero", TipoColumna::Entero, true},     {"tipo", TipoColumna::Entero, true},
    {"codigo", TipoColumna::Entero, true},     {"descripcion", TipoColumna::Texto, true},
    {"solucion", TipoColumna::Texto, false},
};
inline constexpr ColumnaEdicion ERRORESC[] = {
    {"tipo_error", TipoColumna::Entero, true},
    {"num_error", TipoColumna::Entero, true},
    {"descripcion", TipoColumna::Texto, true},
    {"solucion", TipoColumna::Texto, false},
};
inline constexpr ColumnaEdicion ERRORESD[] = {
    {"reg", TipoColumna::Entero, true},         {"campo", TipoColumna::Entero, true},
    {"tipo_error", TipoColumna::Texto, true},   {"consecutivo", TipoColumna::Texto, true},
    {"descripcion", TipoColumna::Texto, true},  {"solucion", TipoColumna::Texto, false},
};
inline constexpr ColumnaEdicion INFORMACION[] = {
    {"codigo", TipoColumna::Entero, true},
    {"texto", TipoColumna::Texto, true},
};
} // namespace TablasEdicion

// In the order of their replacement; erroresa has the columns of erroresb. tipo_errores is never among them.
inline constexpr std::array<TablaEdicion, 7> TABLAS_EDICION = {{
    {"ERRORESM", TablasEdicion::ERRORESM},
    {"ERRORESB", TablasEdicion::ERRORESB},
    {"ERRORESS", TablasEdicion::ERRORESS},
    {"ERRORESA", TablasEdicion::ERRORESB},
    {"ERRORESC", TablasEdicion::ERRORESC},
    {"ERRORESD", TablasEdicion::ERRORESD},
    {"INFORMACION", TablasEdicion::INFORMACION},
}};

// The rows of an edition as its reader hands them over: per table of TABLAS_EDICION, in the edition's
// order, each row's values in the order of the table's columns (qlonglong for whole numbers, QString
// for texts, a null QVariant for an empty solucion).
struct ContenidoEdicion
{
    std::array<QList<QVariantList>, TABLAS_EDICION.size()> filas;
};
