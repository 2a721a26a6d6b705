#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

#include <QString>

#include <optional>

// One entry of the error catalogue as the readers show it. An empty solucion reads as empty text.
struct EntradaCatalogo
{
    QString descripcion;
    QString solucion;
    // erroresm: the error type's name from tipo_errores.
    QString Nombre_te;
    // erroresc: the class of the error (1 normativo, 2 sintáctico-catalógico, 3 técnico).
    int tipo_error = 0;
};

// The first entry that a look-up finds, in the database's own order; nothing when none matches.
using BusquedaCatalogo = Resultado<std::optional<EntradaCatalogo>>;

// The look-ups of an answer's error in the catalogue tables, one per table. Every key travels as a
// bound value.
namespace Catalogo
{
// The record and field that some error types add to the key of erroresm.
struct RegistroCampo
{
    int reg = 0;
    int campo = 0;
};

// erroresm joined with tipo_errores on the error type; reg and campo only when given.
BusquedaCatalogo buscaValidacion(const BaseDatos& bd, int tipo, int numero, std::optional<RegistroCampo> registroCampo);

// erroresb by num_error (Pago Electrónico and Pago Electrónico Centralizado).
BusquedaCatalogo buscaPago(const BaseDatos& bd, int numero);

// erroress by tipo and codigo.
BusquedaCatalogo buscaSagarpa(const BaseDatos& bd, int tipo, int codigo);

// erroresa by num_error.
BusquedaCatalogo buscaMuellajes(const BaseDatos& bd, int numero);

// erroresc by num_error alone, whatever its class.
BusquedaCatalogo buscaEncargo(const BaseDatos& bd, int numero);

// erroresd by tipo_error and consecutivo (texts, compared as the database compares text), and
// campo equal to the field or 0.
BusquedaCatalogo buscaCartasCupo(const BaseDatos& bd, const QString& tipo, const QString& consecutivo, int campo);

// A description with its first character as stored and the rest in lower case.
QString primeraComoEsta(const QString& descripcion);
} // namespace Catalogo
