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
// serves one use (a click, a report): its statements and read transaction last until termina or its
// end.
class CatalogoRevision final
{
public:
    explicit CatalogoRevision(const BaseDatos& bd) : m_bd(bd) {}

    // The first entry for the row's error; nothing when none matches, when the kind has no table, or
    // when a key column is empty or not a 16-bit whole number. A query that the database refuses
    // comes back as its error.
    BusquedaCatalogo busca(TipoRespuesta tipo, const FilaResultado& fila);

    // Ends the statements and the read, so that other programs can write the catalogue; a later
    // look-up starts them again.
    void termina() { m_consultas.reset(); }

    // A Validación text line (no result word): it names no error and gets no look-up.
    static bool esLineaDeTexto(TipoRespuesta tipo, const FilaResultado& fila);

    // The description that the answer itself carries for a row, upper-cased: Tránsito's column 8
    // (Dato4) and Profepa's column 9; nothing for the kinds described by the catalogue.
    static std::optional<QString> descripcionPropia(TipoRespuesta tipo, const FilaResultado& fila);

    // A column read as a whole number: its text as a 16-bit signed number, blanks around it ignored.
    static std::optional<qint16> entero(const QString& texto);

private:
    BusquedaCatalogo validacion(const FilaResultado& fila);
    BusquedaCatalogo cartasCupo(const FilaResultado& fila);

    ConsultasCatalogo& consultas();

    const BaseDatos& m_bd;
    std::optional<ConsultasCatalogo> m_consultas;
};
