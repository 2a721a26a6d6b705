#pragma once

#include "platform/bd/BaseDatos.h"
#include "platform/comun/Error.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>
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

// The first entry that a look-up finds, in the table's order; nothing when none matches.
using BusquedaCatalogo = Resultado<std::optional<EntradaCatalogo>>;

namespace Catalogo
{
// The record and field that some error types add to the key of erroresm.
struct RegistroCampo
{
    int reg = 0;
    int campo = 0;
};
} // namespace Catalogo

// The look-ups of an answer's errors in the catalogue tables, one per table, for one review or
// report: each table's statement is prepared at its first look-up and kept, and the look-ups run in
// one read transaction, begun at the first and ended when the object goes. The catalogue cannot
// change under that transaction, so an entry found once is kept for the same key. It lives for one
// review, never longer: nothing is written on the connection meanwhile. Every key travels as a
// bound value.
class ConsultasCatalogo final
{
public:
    explicit ConsultasCatalogo(const BaseDatos& bd);
    ~ConsultasCatalogo();
    ConsultasCatalogo(const ConsultasCatalogo&) = delete;
    ConsultasCatalogo& operator=(const ConsultasCatalogo&) = delete;

    // erroresm joined with tipo_errores on the error type; reg and campo only when given.
    BusquedaCatalogo buscaValidacion(int tipo, int numero, std::optional<Catalogo::RegistroCampo> registroCampo);

    // erroresb by num_error (Pago Electrónico and Pago Electrónico Centralizado).
    BusquedaCatalogo buscaPago(int numero);

    // erroress by tipo and codigo.
    BusquedaCatalogo buscaSagarpa(int tipo, int codigo);

    // erroresa by num_error.
    BusquedaCatalogo buscaMuellajes(int numero);

    // erroresc by num_error alone, whatever its class.
    BusquedaCatalogo buscaEncargo(int numero);

    // erroresd by tipo_error and consecutivo (texts, compared as the database compares text), and
    // campo equal to the field or 0.
    BusquedaCatalogo buscaCartasCupo(const QString& tipo, const QString& consecutivo, int campo);

    // The statements, one per look-up.
    enum Consulta
    {
        VALIDACION,
        VALIDACION_REGISTRO_CAMPO,
        PAGO,
        SAGARPA,
        MUELLAJES,
        ENCARGO,
        CARTAS_CUPO,
        CONSULTAS
    };

    // The statement of a look-up, its keys as "?".
    static const QString& sentencia(Consulta consulta);

private:
    BusquedaCatalogo busca(Consulta consulta, const QVariantList& valores);

    const BaseDatos& m_bd;
    std::optional<LecturaBd> m_lectura;
    std::array<std::unique_ptr<ConsultaPreparada>, CONSULTAS> m_consultas;
    // What each key found, by the look-up and its values (claveDe).
    QHash<QString, std::optional<EntradaCatalogo>> m_encontradas;
};

// The same look-ups one at a time, each on its own statement: for a caller that looks up one entry.
namespace Catalogo
{
BusquedaCatalogo buscaValidacion(const BaseDatos& bd, int tipo, int numero, std::optional<RegistroCampo> registroCampo);
BusquedaCatalogo buscaPago(const BaseDatos& bd, int numero);
BusquedaCatalogo buscaSagarpa(const BaseDatos& bd, int tipo, int codigo);
BusquedaCatalogo buscaMuellajes(const BaseDatos& bd, int numero);
BusquedaCatalogo buscaEncargo(const BaseDatos& bd, int numero);
BusquedaCatalogo buscaCartasCupo(const BaseDatos& bd, const QString& tipo, const QString& consecutivo, int campo);

// A description with its first character as stored and the rest in lower case.
QString primeraComoEsta(const QString& descripcion);
} // namespace Catalogo
