/*
 * Turns the search boxes into a query with bound values, runs it and shapes the rows for the list.
 * The kind from TiposCatalogo supplies the table, the key columns and the form of each key.
 * consulta builds the statement, with valorCaja checking each filled key box, and filas runs it.
 * Both must get the same TipoCatalogo, because filas reads the key columns of that kind by name
 * from the result.
 */
#include "catalogue/logica/FiltroCatalogo.h"

#include "platform/bd/ComparacionTexto.h"

#include <QRegularExpression>

#include <cmath>

namespace
{
using TiposCatalogo::Forma;

// A plain decimal number: a sign, digits and a decimal point; nothing else reads as a number.
std::optional<double> leeNumero(const QString& texto)
{
    static const QRegularExpression NUMERO(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString limpio = texto.trimmed();
    if (!NUMERO.match(limpio).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double valor = limpio.toDouble(&ok);
    // A very long row of digits fits the pattern but exceeds the range of a double, so it does not
    // count as a number either.
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

// Halves go to the even neighbour, as the platform's whole-number conversion rounds.
double redondeaPar(double valor)
{
    const double abajo = std::floor(valor);
    const double resto = valor - abajo;
    // 2.5 has the even floor 2 and stays 2, while 3.5 has the odd floor 3 and becomes 4. With -2.5
    // the floor is -3, which is odd, so the result is -2.
    if (resto > 0.5 || (resto == 0.5 && std::fmod(abajo, 2.0) != 0.0))
        return abajo + 1.0;
    return abajo;
}

QVariant comoNumero(double valor)
{
    // Whole values bind as integers, so that 2.0 finds the rows holding 2.
    constexpr double LIMITE = 9007199254740992.0; // 2^53
    // Below the limit a double holds whole numbers exactly and the cast cannot overflow; larger
    // values stay doubles.
    if (valor == std::trunc(valor) && std::abs(valor) < LIMITE)
        return QVariant(qlonglong(valor));
    return QVariant(valor);
}

QString columna(const char* nombre)
{
    return QString::fromLatin1(nombre);
}

// The description in capitals, accented letters included. Catalogue texts are Latin letters, which
// map one to one and are done here character by character; anything else (ß becomes SS) goes through
// the full conversion, which is several times slower.
QString mayusculas(const QString& texto)
{
    // The buffer starts without content, which is fine because each position is written before it
    // is returned, or the whole buffer is dropped for toUpper.
    QString resultado(texto.size(), Qt::Uninitialized);
    QChar* destino = resultado.data();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < 0x80)
            destino[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c);
        else if (c <= 0xFF && c != u'ß')
            destino[i] = QChar(char16_t(QChar::toUpper(char32_t(c))));
        else
            return texto.toUpper();
    }
    return resultado;
}

QString comoTexto(const QString& expresion)
{
    return expresion + QStringLiteral(" collate ") + QString::fromLatin1(ComparacionTexto::COLACION);
}
} // namespace

Resultado<QVariant> FiltroCatalogo::valorCaja(Forma forma, const QString& texto, const QString& nombreCaja)
{
    // Text keys are taken exactly as typed, blanks included, while numbers are trimmed before they
    // are read.
    if (forma == Forma::Texto)
        return QVariant(texto);
    const std::optional<double> numero = leeNumero(texto);
    if (!numero)
        return Error{NumeroError::TIPOS_NO_COINCIDEN, QStringLiteral("El valor de \"%1\" no es un número.").arg(nombreCaja)};
    if (forma == Forma::Numero)
        return comoNumero(*numero);
    // Rounding comes before the range check: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and is refused.
    const double entero = redondeaPar(*numero);
    if (entero < -32768.0 || entero > 32767.0)
        return Error{NumeroError::DESBORDAMIENTO,
                     QStringLiteral("El valor de \"%1\" debe ser un número entero entre -32768 y 32767.").arg(nombreCaja)};
    return QVariant(int(entero));
}

Resultado<FiltroCatalogo::Consulta> FiltroCatalogo::consulta(int TipoCatalogo, const Cajas& cajas)
{
    const TiposCatalogo::Tipo& tipo = TiposCatalogo::tipo(TipoCatalogo);
    QStringList condiciones;
    QStringList orden;
    Consulta c;
    // Box 0 is the description and the keys start at box 1, hence the n + 1 below. An empty box
    // adds no condition.
    if (!cajas[0].isEmpty()) {
        // "%" and "_" typed in the box keep their wildcard meaning.
        condiciones.append(QStringLiteral("descripcion like ?"));
        c.valores.append(QStringLiteral("%") + cajas[0] + QStringLiteral("%"));
    }
    for (int n = 0; n < tipo.claves; ++n) {
        const TiposCatalogo::Clave& clave = tipo.clave[n];
        const bool texto = clave.forma == Forma::Texto;
        // A key enters the sort order even when its box is empty, so the order of the list does
        // not depend on the filter. A kind needs at least one key, or the statement would end in a
        // bare "order by".
        orden.append(texto ? comoTexto(columna(clave.columna)) : columna(clave.columna));
        const QString& caja = cajas[n + 1];
        if (caja.isEmpty())
            continue;
        const Resultado<QVariant> valor = valorCaja(clave.forma, caja, QString::fromUtf8(clave.caja));
        if (!valor)
            return valor.error();
        const QString igual = columna(clave.columna) + QStringLiteral(" = ?");
        // The collation follows the placeholder, as in "column = ? collate ...", and so governs
        // the comparison.
        condiciones.append(texto ? comoTexto(igual) : igual);
        // Appended in step with its condition, because values are matched to the "?" marks by
        // position. A description "abc" and a numeric key 5 give "%abc%" and then 5.
        c.valores.append(*valor);
    }
    // Table and column names come from the kind's own definition; what the user typed reaches the
    // database only as bound values.
    c.sql = QStringLiteral("select * from ") + columna(tipo.tabla);
    if (!condiciones.isEmpty())
        c.sql += QStringLiteral(" where ") + condiciones.join(QStringLiteral(" and "));
    c.sql += QStringLiteral(" order by ") + orden.join(QStringLiteral(", "));
    return c;
}

Resultado<QList<FilaCatalogo>> FiltroCatalogo::filas(const BaseDatos& Conexion, int TipoCatalogo,
                                                     const Consulta& consulta)
{
    const Resultado<Recordset> rs = Conexion.consulta(consulta.sql, consulta.valores);
    if (!rs)
        return rs.error();
    const TiposCatalogo::Tipo& tipo = TiposCatalogo::tipo(TipoCatalogo);
    // A kind without an id column leaves this empty, and its rows then keep an empty id.
    const QString id = tipo.columnaId ? columna(tipo.columnaId) : QString();
    std::array<QString, TiposCatalogo::MAXIMO_CLAVES> claves;
    // Converted once here rather than again for each row.
    for (int n = 0; n < tipo.claves; ++n)
        claves[n] = columna(tipo.clave[n].columna);
    QList<FilaCatalogo> lista;
    lista.reserve(rs->count());
    for (qsizetype i = 0; i < rs->count(); ++i) {
        FilaCatalogo fila;
        if (!id.isEmpty())
            fila.id = rs->texto(i, id);
        for (int n = 0; n < tipo.claves; ++n)
            fila.claves[n] = rs->texto(i, claves[n]);
        // A missing description gives an empty cell.
        fila.descripcion = mayusculas(rs->texto(i, u"descripcion"));
        lista.append(std::move(fila));
    }
    return lista;
}

QString FiltroCatalogo::mensajeFallo(const Error& error)
{
    return QStringLiteral("No se pudo consultar el catálogo de errores.\n\n") + error.texto();
}
