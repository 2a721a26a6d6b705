#include "catalogue/logica/TiposCatalogo.h"

namespace
{
using TiposCatalogo::Forma;

// clang-format off
const TiposCatalogo::Tipo TIPOS[TiposCatalogo::NUMERO_TIPOS] = {
    {"Saai M3", "erroresm", "numero", 4, {{
        {"tipo_error", Forma::Entero, "Tipo", "Tipo", "Tipo", 150},
        {"num_error", Forma::Numero, "Número", "Núm", "Número", 260},
        {"reg", Forma::Numero, "Registro", "Reg", "Registro", 400},
        {"campo", Forma::Numero, "Campo", "Campo", "Campo", 540}}}, 1300, 630},
    {"Pago Electrónico", "erroresb", "num_error", 1, {{
        {"num_error", Forma::Entero, "Número", "Núm", "Número", 170}}}, 1000, 300},
    {"Sagarpa", "erroress", "numero", 2, {{
        {"tipo", Forma::Entero, "Tipo", "Tipo", "Tipo", 170},
        {"codigo", Forma::Numero, "Código", "Cod", "Código", 300}}}, 1100, 450},
    {"MuellajesAPI", "erroresa", "num_error", 1, {{
        {"num_error", Forma::Entero, "Número", "Núm", "Número", 170}}}, 1000, 300},
    {"Encargo Conferido", "erroresc", nullptr, 2, {{
        {"tipo_error", Forma::Entero, "Tipo", "Tipo", "Tipo", 170},
        {"num_error", Forma::Numero, "Número", "Núm", "Número", 300}}}, 1100, 450},
    {"Cartas Cupo", "erroresd", nullptr, 4, {{
        {"tipo_error", Forma::Texto, "Tipo", "Tipo", "Tipo", 150},
        {"reg", Forma::Numero, "Registro", "Reg", "Registro", 260},
        {"campo", Forma::Numero, "Campo", "Campo", "Campo", 390},
        {"consecutivo", Forma::Texto, "Consec", "Consec", "Consec.", 520}}}, 1300, 620},
};
// clang-format on

// The width of key columns 2 to 4 where the kind has a key.
constexpr int ANCHO_COLUMNA_CLAVE = 700;
} // namespace

// The reference points into a constant table that lasts as long as the program. An index of -1 or
// 6 gives row 0, so the result can be used without a check.
const TiposCatalogo::Tipo& TiposCatalogo::tipo(int TipoCatalogo)
{
    return TIPOS[TipoCatalogo >= 0 && TipoCatalogo < NUMERO_TIPOS ? TipoCatalogo : 0];
}

const TiposCatalogo::ColumnasLista& TiposCatalogo::columnasLista()
{
    static const ColumnasLista columnas{{
        {QStringLiteral("Id"), 0, Qt::AlignLeft},
        {QString(), 650, Qt::AlignHCenter},
        {QString(), 650, Qt::AlignHCenter},
        {QString(), 650, Qt::AlignHCenter},
        {QString(), 650, Qt::AlignHCenter},
        {QStringLiteral("Descripción del Error"), 9000, Qt::AlignLeft},
    }};
    return columnas;
}

TiposCatalogo::ColumnasLista TiposCatalogo::columnasLista(int TipoCatalogo)
{
    const Tipo& t = tipo(TipoCatalogo);
    ColumnasLista columnas = columnasLista();
    for (int n = 1; n <= MAXIMO_CLAVES; ++n) {
        const bool usada = n <= t.claves;
        columnas[n].titulo = usada ? QString::fromUtf8(t.clave[n - 1].lista) : QString();
        if (n >= PRIMERA_COLUMNA_CON_ANCHO_DEL_TIPO)
            columnas[n].ancho = usada ? ANCHO_COLUMNA_CLAVE : 0;
    }
    return columnas;
}

QStringList TiposCatalogo::nombres()
{
    QStringList lista;
    // Names such as "Pago Electrónico" hold accents, so their bytes are read as UTF-8.
    for (const Tipo& t : TIPOS)
        lista.append(QString::fromUtf8(t.nombre));
    return lista;
}

QString TiposCatalogo::titulo(const QString& textoCombo)
{
    return QStringLiteral("Catálogo de Errores - ") + textoCombo;
}
