#include "review/logica/CatalogoRevision.h"

#include "responses/logica/Numeros.h"

namespace
{
// Nothing found: a key that cannot be read makes no look-up.
const BusquedaCatalogo NINGUNA = std::optional<EntradaCatalogo>();

// Validación error types whose entries also name the record and the field.
bool conRegistroYCampo(int tipo)
{
    return tipo == 3 || tipo == 4 || tipo == 6 || tipo == 9;
}
} // namespace

std::optional<qint16> CatalogoRevision::entero(const QString& texto)
{
    const auto n = Numeros::entero16(texto.toLatin1());
    if (!n)
        return std::nullopt;
    return *n;
}

bool CatalogoRevision::esLineaDeTexto(TipoRespuesta tipo, const FilaResultado& fila)
{
    return tipo == TipoRespuesta::Validacion && fila.resultado.isEmpty();
}

std::optional<QString> CatalogoRevision::descripcionPropia(TipoRespuesta tipo, const FilaResultado& fila)
{
    if (tipo == TipoRespuesta::Transito)
        return fila.columna(8).toUpper();
    if (tipo == TipoRespuesta::Profepa)
        return fila.columna(9).toUpper();
    return std::nullopt;
}

ConsultasCatalogo& CatalogoRevision::consultas()
{
    if (!m_consultas)
        m_consultas.emplace(m_bd);
    return *m_consultas;
}

BusquedaCatalogo CatalogoRevision::busca(TipoRespuesta tipo, const FilaResultado& fila)
{
    if (esLineaDeTexto(tipo, fila))
        return NINGUNA;
    // The key columns of each kind: 3 the payment code; 4 and 5 Sagarpa's type and code; 6 the wharfage
    // number; 9 the Encargo number.
    const auto una = [&](int columna, auto buscaPor) -> BusquedaCatalogo {
        const auto n = entero(fila.columna(columna));
        return n ? (consultas().*buscaPor)(*n) : NINGUNA;
    };
    switch (tipo) {
    case TipoRespuesta::Validacion:
        return validacion(fila);
    case TipoRespuesta::PagoElectronico:
    case TipoRespuesta::PagoElectronicoCentralizado:
        return una(3, &ConsultasCatalogo::buscaPago);
    case TipoRespuesta::Sagarpa: {
        const auto tipoError = entero(fila.columna(4));
        const auto codigo = entero(fila.columna(5));
        return tipoError && codigo ? consultas().buscaSagarpa(*tipoError, *codigo) : NINGUNA;
    }
    case TipoRespuesta::MuellajesApi:
        return una(6, &ConsultasCatalogo::buscaMuellajes);
    case TipoRespuesta::EncargoConferido:
        return una(9, &ConsultasCatalogo::buscaEncargo);
    case TipoRespuesta::CartasCupo:
        return cartasCupo(fila);
    case TipoRespuesta::Prevalidacion:
    case TipoRespuesta::Transito:
    case TipoRespuesta::Profepa:
        break;
    }
    return NINGUNA;
}

BusquedaCatalogo CatalogoRevision::validacion(const FilaResultado& fila)
{
    // Type in column 6, number in 8; record and field in 4 and 7 for the types that name them.
    const auto tipo = entero(fila.columna(6));
    const auto numero = entero(fila.columna(8));
    if (!tipo || !numero)
        return NINGUNA;
    std::optional<Catalogo::RegistroCampo> registroCampo;
    if (conRegistroYCampo(*tipo)) {
        const auto reg = entero(fila.columna(4));
        const auto campo = entero(fila.columna(7));
        if (!reg || !campo)
            return NINGUNA;
        registroCampo = Catalogo::RegistroCampo{*reg, *campo};
    }
    return consultas().buscaValidacion(*tipo, *numero, registroCampo);
}

BusquedaCatalogo CatalogoRevision::cartasCupo(const FilaResultado& fila)
{
    // The type as the answer writes it (column 4), the consecutive number without leading zeros
    // (column 7) and the field (column 6), which an entry of field 0 also answers.
    const auto consecutivo = entero(fila.columna(7));
    const auto campo = entero(fila.columna(6));
    if (!consecutivo || !campo)
        return NINGUNA;
    return consultas().buscaCartasCupo(fila.columna(4), Numeros::decimal(*consecutivo), *campo);
}
