/*
 * Keeps one table of what is known about each kind of answer: its file names, folders, sent-file
 * letter and catalogue. The table is built once and read through datos, which uses the kind's
 * number as the position. The name patterns are put together from it, and the file list searches a
 * folder with them.
 */
#include "responses/logica/TipoRespuesta.h"

#include "platform/archivos/ListaArchivos.h"
#include "responses/logica/Numeros.h"

namespace
{
// The entries must stand in the order of the enum's values, because datos finds them by position.
// A new kind also needs CUANTOS raised, or deIndice refuses its index.
QList<DatosTipoRespuesta> tabla()
{
    const auto s = [](const char16_t* t) { return QString::fromUtf16(t); };
    const QString cualquiera;
    const QString err = QStringLiteral("err");
    // A first letter alone does not identify a kind: "d" is a pre-validation answer with extension
    // erp and a Cartas Cupo answer with err.
    return {
        {TipoRespuesta::Prevalidacion, s(u"Prevalidación"), {{u'k', cualquiera}, {u'd', QStringLiteral("erp")}},
         QStringLiteral("val_rec"), {}, {}, {}},
        {TipoRespuesta::Validacion, s(u"Validación"), {{u'm', err}}, QStringLiteral("val_rec"), QStringLiteral("val_env"), {},
         QStringLiteral("erroresm")},
        {TipoRespuesta::Transito, s(u"Tránsito"), {{u't', err}}, QStringLiteral("tra_rec"), QStringLiteral("tra_env"), u'T', {}},
        {TipoRespuesta::PagoElectronico, s(u"Pago Electrónico"), {{u'r', cualquiera}}, QStringLiteral("pag_rec"), {}, {},
         QStringLiteral("erroresb")},
        {TipoRespuesta::PagoElectronicoCentralizado, s(u"Pago Electrónico Centralizado"), {{u'a', cualquiera}},
         QStringLiteral("pag_rec"), {}, {}, QStringLiteral("erroresb")},
        {TipoRespuesta::Sagarpa, s(u"Sagarpa"), {{u'x', cualquiera}}, QStringLiteral("sag_rec"), QStringLiteral("sag_env"), u'S',
         QStringLiteral("erroress")},
        {TipoRespuesta::MuellajesApi, s(u"Muellajes API"), {{u'p', cualquiera}}, QStringLiteral("api_rec"),
         QStringLiteral("api_env"), u'I', QStringLiteral("erroresa")},
        {TipoRespuesta::EncargoConferido, s(u"Encargo Conferido"), {{u'c', err}}, QStringLiteral("val_rec"),
         QStringLiteral("val_env"), u'C', QStringLiteral("erroresc")},
        {TipoRespuesta::CartasCupo, s(u"Cartas Cupo"), {{u'd', err}}, QStringLiteral("val_rec"), QStringLiteral("val_env"), u'D',
         QStringLiteral("erroresd")},
        {TipoRespuesta::Profepa, s(u"Profepa"), {{u'q', cualquiera}}, QStringLiteral("prof_rec"), QStringLiteral("prof_env"), u'P',
         {}},
    };
}
} // namespace

std::optional<TipoRespuesta> TiposRespuesta::deIndice(int indice)
{
    // Checked before the cast, since datos does not check the position it is given.
    if (indice < 0 || indice >= CUANTOS)
        return std::nullopt;
    return static_cast<TipoRespuesta>(indice);
}

const QList<DatosTipoRespuesta>& TiposRespuesta::todos()
{
    // Built at the first call and kept until the program ends, so references to its entries stay
    // good.
    static const QList<DatosTipoRespuesta> tipos = tabla();
    return tipos;
}

const DatosTipoRespuesta& TiposRespuesta::datos(TipoRespuesta tipo)
{
    return todos()[static_cast<int>(tipo)];
}

QString TiposRespuesta::patron(TipoRespuesta tipo, int patente, int numero)
{
    // Pads to three digits: number 7 becomes "007".
    return patron(tipo, patente, Numeros::conCeros(numero, 3));
}

// The number goes in unchanged, so wildcards pass through: Validación with patente 123 and "1*"
// gives "m01231*.err". Each name form of the kind adds one pattern.
QString TiposRespuesta::patron(TipoRespuesta tipo, int patente, const QString& numero)
{
    const QString comun = Numeros::conCeros(patente, 4) + numero + QLatin1Char('.');
    QStringList patrones;
    for (const NombreRespuesta& nombre : datos(tipo).nombres)
        patrones.append(nombre.letra + comun + (nombre.extension.isEmpty() ? QStringLiteral("*") : nombre.extension));
    return patrones.join(QLatin1Char(';'));
}

QStringList TiposRespuesta::listaRespuestas(const QString& carpeta, TipoRespuesta tipo, int patente, int numero)
{
    // The pattern may hold several forms joined by semicolons, so one call covers them all.
    return listaArchivos(carpeta, patron(tipo, patente, numero));
}
