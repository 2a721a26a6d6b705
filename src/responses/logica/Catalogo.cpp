/*
 * Turns an error's keys into one row of the catalogue tables. The named look-ups pass their values
 * to busca, which picks the statement by enum position, runs it unless the same key was answered
 * before, and has entradaDe convert the row. The statement texts are built once and shared by the
 * whole program, while prepared statements, transaction and answers belong to one
 * ConsultasCatalogo. The functions in Catalogo build such an object for a single call.
 */
#include "responses/logica/Catalogo.h"

#include "platform/bd/ComparacionTexto.h"

namespace
{
using Consulta = ConsultasCatalogo::Consulta;

// The statement of each look-up, in the order of ConsultasCatalogo::Consulta.
const std::array<QString, ConsultasCatalogo::CONSULTAS>& sentencias()
{
    // Keys may repeat: each look-up takes the first match in the table's order, whatever index
    // finds it.
    static const std::array<QString, ConsultasCatalogo::CONSULTAS> SENTENCIAS = [] {
        // The %1 is filled at once, with nothing or with the two extra conditions, so their "?"
        // come third and fourth, after tipo_error and num_error.
        const QString validacion = QStringLiteral(
            "select erroresm.*, (tipo_errores.tipo_error) as Nombre_te from erroresm, tipo_errores"
            " where erroresm.tipo_error = ? and erroresm.num_error = ?%1 and erroresm.tipo_error = tipo_errores.num_error"
            " order by erroresm.rowid limit 1");
        // A collation name cannot be a bound value, so it goes into the statement's text; arg
        // replaces both %1 with it.
        const QString colacion = QString::fromLatin1(ComparacionTexto::COLACION);
        // sentencia indexes this array with the enum value, so a new statement must stand at the
        // same position here as in Consulta.
        return std::array<QString, ConsultasCatalogo::CONSULTAS>{
            validacion.arg(QString()),
            validacion.arg(QStringLiteral(" and reg = ? and campo = ?")),
            QStringLiteral("select * from erroresb where num_error = ? order by rowid limit 1"),
            QStringLiteral("select * from erroress where tipo = ? and codigo = ? order by rowid limit 1"),
            QStringLiteral("select * from erroresa where num_error = ? order by rowid limit 1"),
            QStringLiteral("select * from erroresc where num_error = ? order by rowid limit 1"),
            QStringLiteral("select * from erroresd where tipo_error = ? collate %1 and consecutivo = ? collate %1"
                           " and (campo = ? or campo = 0) order by rowid limit 1")
                .arg(colacion),
        };
    }();
    return SENTENCIAS;
}

// The look-up and its values in one text that no other look-up or values give: each value with its
// kind and its length ahead of it.
QString claveDe(Consulta consulta, const QVariantList& valores)
{
    // For example, buscaPago(12) gives "2e2:12", and buscaCartasCupo("1", "02", 5) gives
    // "6t1:1t2:02e1:5". Without the lengths, "1" with "02" and "10" with "2" would run together.
    QString clave = QString::number(consulta);
    for (const QVariant& v : valores) {
        const bool esTexto = v.metaType() == QMetaType::fromType<QString>();
        const QString texto = v.toString();
        // A null text and an empty one get different marks, so the answer to one is not handed out
        // for the other.
        clave += (esTexto ? (texto.isNull() ? u'n' : u't') : u'e') + QString::number(texto.size()) + u':' + texto;
    }
    return clave;
}

// Keeps three outcomes apart: a failure, no matching row (an empty optional, which is a success)
// and an entry.
BusquedaCatalogo entradaDe(const Resultado<Recordset>& rs)
{
    if (!rs)
        return rs.error();
    if (rs->vacio())
        return std::optional<EntradaCatalogo>();
    EntradaCatalogo entrada;
    entrada.descripcion = rs->texto(0, u"descripcion");
    entrada.solucion = rs->texto(0, u"solucion");
    entrada.Nombre_te = rs->texto(0, u"Nombre_te");
    // toInt gives 0 for a value that is not a number, the same as the member's default.
    entrada.tipo_error = rs->valor(0, u"tipo_error").toInt();
    return std::optional<EntradaCatalogo>(std::move(entrada));
}
} // namespace

// Only the reference is stored, so bd must outlive this object.
ConsultasCatalogo::ConsultasCatalogo(const BaseDatos& bd) : m_bd(bd) {}

// The index is not checked: CONSULTAS is the count, not a statement.
const QString& ConsultasCatalogo::sentencia(Consulta consulta)
{
    return sentencias()[consulta];
}

ConsultasCatalogo::~ConsultasCatalogo()
{
    // The statements go before the transaction ends.
    for (auto& consulta : m_consultas)
        consulta.reset();
    m_lectura.reset();
}

BusquedaCatalogo ConsultasCatalogo::busca(Consulta consulta, const QVariantList& valores)
{
    const QString clave = claveDe(consulta, valores);
    // An empty optional counts as found too, so a key that matched nothing is not asked again.
    if (const auto encontrada = m_encontradas.constFind(clave); encontrada != m_encontradas.cend())
        return *encontrada;
    // The transaction must be open before the first statement runs, so that all the look-ups read
    // the same state of the catalogue.
    if (!m_lectura)
        m_lectura.emplace(m_bd);
    // A reference to the slot itself, so the statement made below stays in the array for the next
    // look-up.
    std::unique_ptr<ConsultaPreparada>& preparada = m_consultas[consulta];
    if (!preparada)
        preparada = std::make_unique<ConsultaPreparada>(m_bd, sentencia(consulta));
    // The values are bound by position, so each caller lists them in the order of its statement's
    // "?".
    BusquedaCatalogo busqueda = entradaDe(preparada->primeraFila(valores));
    // A failure is not kept: the next look-up asks again.
    if (busqueda)
        m_encontradas.insert(clave, *busqueda);
    return busqueda;
}

BusquedaCatalogo ConsultasCatalogo::buscaValidacion(int tipo, int numero,
                                                    std::optional<Catalogo::RegistroCampo> registroCampo)
{
    if (registroCampo)
        return busca(VALIDACION_REGISTRO_CAMPO, {tipo, numero, registroCampo->reg, registroCampo->campo});
    return busca(VALIDACION, {tipo, numero});
}

BusquedaCatalogo ConsultasCatalogo::buscaPago(int numero)
{
    return busca(PAGO, {numero});
}

BusquedaCatalogo ConsultasCatalogo::buscaSagarpa(int tipo, int codigo)
{
    return busca(SAGARPA, {tipo, codigo});
}

BusquedaCatalogo ConsultasCatalogo::buscaMuellajes(int numero)
{
    return busca(MUELLAJES, {numero});
}

BusquedaCatalogo ConsultasCatalogo::buscaEncargo(int numero)
{
    return busca(ENCARGO, {numero});
}

// An entry with campo 0 serves for every field and has no lower rank than an exact match: with
// campo 0 in row 3 and campo 5 in row 8, a look-up for 5 gives row 3.
BusquedaCatalogo ConsultasCatalogo::buscaCartasCupo(const QString& tipo, const QString& consecutivo, int campo)
{
    return busca(CARTAS_CUPO, {tipo, consecutivo, campo});
}

// The temporary object ends with the return statement, and its transaction, statement and kept
// answer with it; a loop over many errors should hold one ConsultasCatalogo instead.
BusquedaCatalogo Catalogo::buscaValidacion(const BaseDatos& bd, int tipo, int numero,
                                           std::optional<RegistroCampo> registroCampo)
{
    return ConsultasCatalogo(bd).buscaValidacion(tipo, numero, registroCampo);
}

BusquedaCatalogo Catalogo::buscaPago(const BaseDatos& bd, int numero)
{
    return ConsultasCatalogo(bd).buscaPago(numero);
}

BusquedaCatalogo Catalogo::buscaSagarpa(const BaseDatos& bd, int tipo, int codigo)
{
    return ConsultasCatalogo(bd).buscaSagarpa(tipo, codigo);
}

BusquedaCatalogo Catalogo::buscaMuellajes(const BaseDatos& bd, int numero)
{
    return ConsultasCatalogo(bd).buscaMuellajes(numero);
}

BusquedaCatalogo Catalogo::buscaEncargo(const BaseDatos& bd, int numero)
{
    return ConsultasCatalogo(bd).buscaEncargo(numero);
}

BusquedaCatalogo Catalogo::buscaCartasCupo(const BaseDatos& bd, const QString& tipo, const QString& consecutivo, int campo)
{
    return ConsultasCatalogo(bd).buscaCartasCupo(tipo, consecutivo, campo);
}

// "CAMPO RFC" becomes "Campo rfc"; an empty description stays empty, as left and mid accept
// positions past the end.
QString Catalogo::primeraComoEsta(const QString& descripcion)
{
    return descripcion.left(1) + descripcion.mid(1).toLower();
}
