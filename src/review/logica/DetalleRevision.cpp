#include "review/logica/DetalleRevision.h"

#include "responses/logica/TipoRespuesta.h"

namespace
{
QString u(const char16_t* texto)
{
    return QString::fromUtf16(texto);
}

const QString PALABRA_FIRMA = QStringLiteral("FIRMA");
const QString PALABRA_ERROR = QStringLiteral("ERROR");

// The texts that a type column gives, compared exactly; any other text gives an empty box.
QString textoDeTipo(const QString& columna, std::initializer_list<std::pair<const char16_t*, const char16_t*>> tabla)
{
    for (const auto& [clave, texto] : tabla)
        if (columna == u(clave))
            return u(texto);
    return {};
}

// Sagarpa's type, by the text of column 4; "4" is the third kind of error, 3 has no name.
QString tipoSagarpa(const FilaResultado& fila)
{
    return textoDeTipo(fila.columna(4), {{u"0", u"ERROR TIPO CERO"},
                                         {u"1", u"ERROR TIPO UNO"},
                                         {u"2", u"ERROR TIPO DOS"},
                                         {u"4", u"ERROR TIPO TRES"}});
}

// Encargo Conferido's class, by the text of column 7 that the answer gives.
QString claseEncargo(const FilaResultado& fila)
{
    return textoDeTipo(fila.columna(7), {{u"1", u"ERROR NORMATIVO"},
                                         {u"2", u"ERROR SINTÁCTICO-CATALÓGICO"},
                                         {u"3", u"ERROR TÉCNICO"}});
}

// The payer of a Muellajes API payment: tax code, name, and the address lines with the postal code,
// each ended by CR LF.
void pagador(const FilaResultado& fila, DetalleResultado& d)
{
    d.titulos = {QStringLiteral("R.F.C."), u(u"Nombre o Razón Social"), QStringLiteral("Domicilio Fiscal")};
    d.tipoError = fila.columna(4);
    d.descripcion = fila.columna(5);
    for (int c = 6; c <= 9; ++c)
        d.solucion += fila.columna(c) + QStringLiteral("\r\n");
}

// Fills the boxes from the row's catalogue entry; the type text only when an entry is found.
void delCatalogo(TipoRespuesta tipo, const FilaResultado& fila, CatalogoRevision& catalogo,
                 DetalleResultado& d, QString (*tipoDeFila)(const FilaResultado&))
{
    const BusquedaCatalogo busqueda = catalogo.busca(tipo, fila);
    if (!busqueda) {
        d.fallo = busqueda.error();
        return;
    }
    if (!*busqueda)
        return;
    const EntradaCatalogo& entrada = **busqueda;
    d.descripcion = entrada.descripcion.toUpper();
    d.solucion = entrada.solucion.toUpper();
    if (tipo == TipoRespuesta::Validacion)
        d.tipoError = entrada.Nombre_te;
    else if (tipoDeFila)
        d.tipoError = tipoDeFila(fila);
}

// Which rows of a kind have a detail, and the type box of a found entry.
struct Regla
{
    // Only rows whose result word is "ERROR"; otherwise every row but a signature.
    bool soloError;
    // The type box of a found entry, from the row.
    QString (*tipoDeFila)(const FilaResultado&);
};

const Regla& regla(TipoRespuesta tipo)
{
    static const Regla REGLAS[TiposRespuesta::CUANTOS] = {
        {false, nullptr},      // Prevalidación: never asked
        {false, nullptr},      // Validación
        {false, nullptr},      // Tránsito
        {false, nullptr},      // Pago Electrónico
        {false, nullptr},      // Pago Electrónico Centralizado
        {true, tipoSagarpa},   // Sagarpa
        {true, nullptr},       // Muellajes API
        {true, claseEncargo},  // Encargo Conferido
        {true, nullptr},       // Cartas Cupo
        {false, nullptr},      // Profepa
    };
    return REGLAS[static_cast<int>(tipo)];
}
} // namespace

const std::array<QString, 3> DetalleResultado::TITULOS{QStringLiteral("Tipo Error"), u(u"Descripción"),
                                                       u(u"Posible Solución")};

DetalleResultado Muestra_Detalle(int tipo, const FilaResultado* fila, CatalogoRevision& catalogo)
{
    DetalleResultado d;
    const auto tipoRespuesta = TiposRespuesta::deIndice(tipo);
    if (!tipoRespuesta || *tipoRespuesta == TipoRespuesta::Prevalidacion || !fila)
        return d;
    const QString& resultado = fila->resultado;
    // A text line of a Validación answer shows itself; any row of a wharfage answer that is no error
    // is a payment.
    if (CatalogoRevision::esLineaDeTexto(*tipoRespuesta, *fila)) {
        d.tipoError = fila->desglose;
        return d;
    }
    if (*tipoRespuesta == TipoRespuesta::MuellajesApi && resultado != PALABRA_ERROR) {
        pagador(*fila, d);
        return d;
    }
    const Regla& r = regla(*tipoRespuesta);
    if (r.soloError ? resultado != PALABRA_ERROR : resultado == PALABRA_FIRMA)
        return d;
    if (auto propia = CatalogoRevision::descripcionPropia(*tipoRespuesta, *fila))
        d.descripcion = *propia;
    else
        delCatalogo(*tipoRespuesta, *fila, catalogo, d, r.tipoDeFila);
    return d;
}
