/*
 * Reads the push number, builds the file name from it and applies the change lines. In aplica each
 * line passes through the same steps: split, unscramble the fields present, then choose by day
 * between the held parameter row and the pending rows. Code, value and day live outside the loop,
 * so the order of the lines matters. The first error ends the loop, and what earlier lines changed
 * stays changed.
 */
#include "catalogue/logica/PushParametros.h"

#include "catalogue/logica/CamposPush.h"
#include "catalogue/logica/FechaPush.h"
#include "catalogue/logica/Pendientes.h"
#include "shell/logica/Arranque.h"
#include "shell/logica/Ayudas.h"
#include "shell/logica/EstadoCompartido.h"

#include <QRegularExpression>

namespace
{
// Spaces, tabs and line feeds around a number: a lone LF belongs to its line, so a file with Unix line
// ends leaves one after the number.
const QString BLANCOS = QStringLiteral("[ \\t\\n]*");

// The codes whose due change also sets a server folder in use.
struct CarpetaEnUso
{
    int codigo;
    // A pointer to a member, so that aplica can set the right field of the shared state from the
    // code alone.
    QString EstadoCompartido::*valor;
};
constexpr CarpetaEnUso CARPETAS_EN_USO[] = {
    {2, &EstadoCompartido::Dir_valin},
    {5, &EstadoCompartido::Dir_pagin},
    {9, &EstadoCompartido::Dir_sagin},
    {11, &EstadoCompartido::Dir_update},
};

// The sign ("+", "-" or none) and the decimal digits of a whole number, in 16 bits.
Resultado<qint16> entero16(QStringView signo, QStringView cifras, const QString& texto, const QString& que)
{
    // Leading zeros add nothing; more digits than a 16-bit number can have overflow unconverted.
    while (cifras.size() > 1 && cifras.front() == u'0')
        cifras = cifras.mid(1);
    // Five digits reach 99999 at most, which converts exactly and leaves the range test to decide:
    // "-32768" passes and "32768" fails. The sign is applied before that test because the negative
    // side holds one value more.
    const bool cabe = cifras.size() <= 5;
    const qlonglong n = cabe ? cifras.toLongLong() * (signo == u"-" ? -1 : 1) : 0;
    if (!cabe || n < -32768 || n > 32767)
        return Error{NumeroError::DESBORDAMIENTO,
                     QStringLiteral("Desbordamiento: %1 '%2' no cabe en un entero de 16 bits.").arg(que, texto)};
    return static_cast<qint16>(n);
}

bool esCodigoDiferido(int codigo)
{
    return codigo == Pendientes::CODIGO_PASSFTP || codigo == Pendientes::CODIGO_PASSWORD;
}
} // namespace

Resultado<qint16> PushParametros::numeroDe(const QByteArray& linea)
{
    // Blanks may stand around the number but not inside it: " 12" followed by a line feed gives
    // 12, while "1 2" and "12.0" are refused.
    static const QRegularExpression FORMA(QStringLiteral("^%1([+-]?)([0-9]+)%1$").arg(BLANCOS));
    const QString texto = QString::fromLatin1(linea);
    const QRegularExpressionMatch m = FORMA.match(texto);
    if (!m.hasMatch())
        return Error{NumeroError::TIPOS_NO_COINCIDEN,
                     QStringLiteral("No coinciden los tipos: el número de actualización '%1' no es un número entero.")
                         .arg(texto)};
    return entero16(m.capturedView(1), m.capturedView(2), texto, QStringLiteral("el número de actualización"));
}

QString PushParametros::nombreArchivo(qint16 numero)
{
    // Widening to int before qAbs matters for -32768, whose positive value does not fit in 16
    // bits. The minus sign goes in front of the padded digits: 7 gives "Actpm007.act", -7 gives
    // "Actpm-007.act" and 1234 keeps its four digits.
    const QString digitos = QStringLiteral("%1").arg(qAbs(int(numero)), 3, 10, QLatin1Char('0'));
    return QStringLiteral("Actpm%1%2.act").arg(numero < 0 ? QStringLiteral("-") : QString(), digitos);
}

Resultado<qint16> PushParametros::codigoDe(const QString& texto)
{
    // The fraction is matched but not captured, so it is cut off and not rounded: "12.9" gives 12.
    // Both digit groups may be empty, which is why the test below looks for a digit and refuses
    // "." alone.
    static const QRegularExpression FORMA(QStringLiteral("^%1([+-]?)([0-9]*)(?:\\.[0-9]*)?%1$").arg(BLANCOS));
    const QRegularExpressionMatch m = FORMA.match(texto);
    // At least one digit on either side of the point.
    if (!m.hasMatch() || !texto.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return Error{NumeroError::TIPOS_NO_COINCIDEN,
                     QStringLiteral("No coinciden los tipos: el código de parámetro '%1' no es un número.").arg(texto)};
    // Text such as ".5" has no whole part and is read as code 0.
    const QStringView entera = m.capturedView(2).isEmpty() ? QStringView(u"0") : m.capturedView(2);
    return entero16(m.capturedView(1), entera, texto, QStringLiteral("el código de parámetro"));
}

Fallo PushParametros::aplica(const QList<QByteArray>& lineas, const QDate& hoy, EstadoCompartido& estado)
{
    // A field that is present replaces its value here, and one that is absent leaves it. After a
    // full line, a line with only a code applies the earlier value and day to the new code.
    int codigo = 0;
    QString valor;
    QDate dia = FechaPush::FECHA_CERO;
    for (const QByteArray& linea : lineas) {
        const Resultado<CamposPush> campos = separaCamposPush(linea);
        if (!campos)
            return campos.error();
        if ((*campos)[0]) {
            const Resultado<QString> texto = Decodifica_Cadena(*(*campos)[0], estado.sumando());
            if (!texto)
                return texto.error();
            const Resultado<qint16> c = codigoDe(*texto);
            if (!c)
                return c.error();
            codigo = *c;
        }
        if ((*campos)[1]) {
            const Resultado<QString> texto = Decodifica_Cadena(*(*campos)[1], estado.sumando());
            if (!texto)
                return texto.error();
            valor = *texto;
        }
        if ((*campos)[2]) {
            const Resultado<QDate> d = FechaPush::diaDeCampo((*campos)[2], estado.sumando());
            if (!d)
                return d.error();
            dia = *d;
        }

        if (FechaPush::esDebido(dia, hoy)) {
            const QString columna = Arranque::columnaDeCodigo(codigo);
            // The line is dropped after its fields were taken in, so the next line can still
            // inherit them.
            if (columna.isEmpty() || esCodigoDiferido(codigo))
                continue;
            // Only the held row changes here, and the caller has to save it; the pending rows
            // below go to the database at once.
            estado.rsParametros.asigna(columna, valor);
            for (const CarpetaEnUso& c : CARPETAS_EN_USO) {
                if (c.codigo == codigo)
                    estado.*(c.valor) = valor;
            }
            continue;
        }
        // A password that start-up could not unscramble on its day is never stored.
        if (esCodigoDiferido(codigo)) {
            // The push's own scrambling is already off; what is left of a password is its stored
            // form, still scrambled. This second pass only tests it: the plain text is discarded
            // and valor is stored as it is.
            if (const Resultado<QString> plano = Decodifica_Cadena(valor, estado.sumando()); !plano)
                return plano.error();
        }
        const Resultado<std::optional<Pendientes::Fila>> pendiente = Pendientes::busca(estado.Conexion, codigo);
        if (!pendiente)
            return pendiente.error();
        // An existing row is overwritten whatever its value or day, so of two later-day lines for
        // one code the last one wins. PushClave compares both before it replaces.
        const Fallo guardado = *pendiente ? Pendientes::reemplaza(estado.Conexion, (*pendiente)->fila, valor, dia)
                                          : Pendientes::agrega(estado.Conexion, codigo, valor, dia);
        if (guardado)
            return guardado;
    }
    return std::nullopt;
}
