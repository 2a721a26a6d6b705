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
// The refusal of an edition's database that cannot be read whole (error 3343), naming the file.
Error ilegible(const QString& ruta, const QString& porque);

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

// What takes an edition's rows as they are read: each table of TABLAS_EDICION in its order, even an
// empty one, then its rows, in the form of ContenidoEdicion. A failure it returns ends the reading; a
// reading that fails after some rows leaves the receiver to discard them.
class ReceptorEdicion
{
public:
    virtual ~ReceptorEdicion() = default;
    virtual Fallo tabla(std::size_t indice) = 0;
    virtual Fallo fila(QVariantList valores) = 0;
};

// Keeps every row it is given.
class ColectorEdicion final : public ReceptorEdicion
{
public:
    Fallo tabla(std::size_t indice) override;
    Fallo fila(QVariantList valores) override;
    ContenidoEdicion contenido;

private:
    std::size_t m_tabla = 0;
};

namespace EdicionCatalogo
{
// Hands rows held in memory over as a reader would.
Fallo entrega(const ContenidoEdicion& contenido, ReceptorEdicion& receptor);
} // namespace EdicionCatalogo
