#pragma once

#include "platform/bd/BaseDatos.h"
#include "responses/logica/Catalogo.h"
#include "responses/logica/FilaResultado.h"
#include "responses/logica/TipoRespuesta.h"

#include <QString>

#include <optional>

// The review side's one way into the error catalogue: the look-up of a result row's error in the
// table of its kind, with the keys taken from the row's columns and bound as values. The result
// detail and the review report both use it, so the description printed is the one shown. One object
// serves one use (a click, a report): its statements and read transaction last as long as it does.
class CatalogoRevision final
{
public:
    explicit CatalogoRevision(const BaseDatos& bd) : m_consultas(bd) {}

    // The first entry for the row's error; nothing when none matches, when the kind has no table, or
    // when a key column is empty or not a 16-bit whole number. A query that the database refuses
    // comes back as its error.
    BusquedaCatalogo busca(TipoRespuesta tipo, const FilaResultado& fila);

    // A column read as a whole number: its text as a 16-bit signed number, blanks around it ignored.
    static std::optional<qint16> entero(const QString& texto);

private:
    BusquedaCatalogo validacion(const FilaResultado& fila);
    BusquedaCatalogo cartasCupo(const FilaResultado& fila);

    ConsultasCatalogo m_consultas;
};
