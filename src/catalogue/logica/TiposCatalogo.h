#pragma once

#include "platform/comun/ColumnaLista.h"

#include <QString>
#include <QStringList>

#include <array>

// The six catalogues of the catalogue window, said once: every routine of the search, the list, the
// detail window and the printout reads this table. TipoCatalogo is the index into it (0 to 5).
namespace TiposCatalogo
{
// How a search box is read before it is compared with its column.
enum class Forma
{
    Entero, // a 16-bit whole number, a fraction rounded half to even
    Numero, // any number; one with a fractional part matches no row
    Texto,  // the text as typed, compared without regard to case
};

// One key column of a catalogue: what its search box searches and how it is captioned everywhere.
struct Clave
{
    const char* columna;
    Forma forma;
    const char* caja;      // the caption of its search box, and its name in the detail window
    const char* lista;     // the heading of its list column
    const char* impresion; // its head on the printout
    int xImpresion;        // the head and the values are centred on this x
};

struct Tipo
{
    const char* nombre; // the item of cboErrores
    const char* tabla;
    const char* columnaId; // the list item's own text; nullptr leaves it empty
    int claves;            // keys in use, 1 to 4: box n searches clave[n - 1], list sub-item n shows it
    std::array<Clave, 4> clave;
    int xCabezaDescripcion; // "Descripción del Error" is centred here on the printout
    int xDescripcion;       // the description starts here
};

constexpr int NUMERO_TIPOS = 6;
constexpr int MAXIMO_CLAVES = 4;

// The window's list: column 0 the item's own text, 1 to 4 the key values, 5 the description.
constexpr int COLUMNAS_LISTA = 6;
constexpr int COLUMNA_DESCRIPCION = 5;
using ColumnasLista = std::array<ColumnaLista, COLUMNAS_LISTA>;
// The list's columns as the window is made.
const ColumnasLista& columnasLista();
// As a search of the kind leaves them: key columns titled for the kind, 2 to 4 as wide as its keys
// need. The search sets only those widths: the others keep the window's, or the user's.
ColumnasLista columnasLista(int TipoCatalogo);
constexpr int PRIMERA_COLUMNA_CON_ANCHO_DEL_TIPO = 2;

// A kind outside 0 to 5 is read as 0.
const Tipo& tipo(int TipoCatalogo);
QStringList nombres();

// The caption of the detail window and the printout's title for the text the combo shows.
QString titulo(const QString& textoCombo);
} // namespace TiposCatalogo
