/*
 * Holds the fixed table of file types and builds the wildcard pattern that lists the files of one
 * type. Patron joins the type letter, the padded patente and an extension taken from the day or
 * from the typed text. The texts for the type list come out in table order, so an index into that
 * list is also valid for tipo().
 */
#include "transfer/logica/TiposArchivo.h"

#include "transfer/logica/Enrutamiento.h"

#include <array>
#include <cmath>

namespace
{
namespace Campo = Enrutamiento::Campo;

const std::array<TiposArchivo::Tipo, TiposArchivo::NUMERO_TIPOS> TIPOS = {{
    {"SAAI M3", QLatin1Char('M'), Campo::VAL_ENV},
    {"PAGO ELECTRÓNICO", QLatin1Char('E'), Campo::PAG_ENV},
    {"SAGARPA", QLatin1Char('S'), Campo::SAG_ENV},
    {"ENCARGO CONFERIDO", QLatin1Char('C'), Campo::VAL_ENV},
    {"CARTAS CUPO", QLatin1Char('D'), Campo::VAL_ENV},
    {"PROFEPA", QLatin1Char('P'), Campo::PROF_ENV},
}};

QString tresCifras(qint64 n)
{
    // The sign is written apart so that only the digits are padded: -5 gives "-005", 45 gives
    // "045" and 1234 stays whole.
    return n < 0 ? QStringLiteral("-%1").arg(-n, 3, 10, QLatin1Char('0'))
                 : QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// A number gets leading zeros up to three digits (a fraction is rounded); other text stays as typed.
QString formatoTresCifras(const QString& texto)
{
    bool esNumero = false;
    const double valor = texto.trimmed().toDouble(&esNumero);
    if (!esNumero || !std::isfinite(valor) || std::abs(valor) > 1e15)
        return texto;
    return tresCifras(static_cast<qint64>(std::round(valor)));
}
} // namespace

const TiposArchivo::Tipo& TiposArchivo::tipo(int indice)
{
    // at() throws for an index outside 0 to 5; a negative one turns into a huge size_t and is
    // caught too.
    return TIPOS.at(static_cast<std::size_t>(indice));
}

QStringList TiposArchivo::textosTipos()
{
    QStringList textos;
    for (const Tipo& t : TIPOS)
        textos.append(QString::fromUtf8(t.texto));
    return textos;
}

QStringList TiposArchivo::textosDias()
{
    return {QStringLiteral("DÍA ACTUAL"), QStringLiteral("TODOS LOS DÍAS")};
}

QString TiposArchivo::Patron(int indiceDia, QChar Tipo_Archivo, qint64 patente, int diaJuliano, const QString& texto)
{
    // Letter M with patente 345 gives "M0345".
    const QString inicio = Tipo_Archivo + QStringLiteral("%1").arg(patente, 4, 10, QLatin1Char('0'));
    if (indiceDia == DIA_ACTUAL) {
        // For today the typed text replaces the whole pattern, while for every day it only
        // supplies the extension.
        if (!texto.isEmpty())
            return texto;
        return inicio + QStringLiteral("*.") + tresCifras(diaJuliano);
    }
    if (!texto.isEmpty())
        return inicio + QStringLiteral("*.") + formatoTresCifras(texto);
    QStringList patrones;
    // Day numbers run from 001 to 366, so first digits 0 to 3 cover them all:
    // "M0345*.0*;M0345*.1*;" and so on. Extensions that begin otherwise are left out.
    for (const char* digito : {"0", "1", "2", "3"})
        patrones.append(inicio + QStringLiteral("*.") + QLatin1String(digito) + QLatin1Char('*'));
    return patrones.join(QLatin1Char(';'));
}
