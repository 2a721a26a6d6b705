/*
 * Converts the text of fields to whole numbers and writes numbers back as padded, plain or money
 * text. The strict conversions check the form first and the range second, so a text that is no
 * number and a number that is too large give different errors. The writers that take a field never
 * fail: what they cannot read comes back as the decoded original. Blanks are trimmed in one place,
 * so both groups accept the same surrounding spaces.
 */
#include "responses/logica/Numeros.h"

#include "platform/texto/CodigoWindows.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace
{
// Trims spaces only; a tab or a line feed stays and makes the text no number.
QByteArrayView sinBlancos(QByteArrayView texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto[inicio] == ' ')
        ++inicio;
    while (fin > inicio && texto[fin - 1] == ' ')
        --fin;
    return texto.sliced(inicio, fin - inicio);
}

// True for an empty text, which lets moneda accept "5." and ".5"; it checks separately that there
// is some digit.
bool soloDigitos(QByteArrayView texto)
{
    for (char c : texto) {
        if (!Numeros::esDigito(c))
            return false;
    }
    return true;
}

// The value of a text that esNumero takes, or nothing when it does not fit in 64 bits.
std::optional<qint64> valorDeNumero(QByteArrayView texto)
{
    const QByteArrayView limpio = sinBlancos(texto);
    qsizetype i = 0;
    // Reads the first character unchecked: the caller must have passed the text through esNumero,
    // which refuses an empty or blank one.
    const bool negativo = limpio[0] == '-';
    if (limpio[0] == '-' || limpio[0] == '+')
        ++i;
    qint64 n = 0;
    for (; i < limpio.size(); ++i) {
        // Tested before the step, so that n * 10 + 9, the largest next value, still fits in 64
        // bits.
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::nullopt;
        n = n * 10 + (limpio[i] - '0');
    }
    return negativo ? -n : n;
}

// The value of a whole number, or nothing when it is none or does not fit in 64 bits.
std::optional<qint64> valor(QByteArrayView texto)
{
    return Numeros::esNumero(texto) ? valorDeNumero(texto) : std::nullopt;
}

template <typename T>
Resultado<T> entero(QByteArrayView texto)
{
    // The texts of the failures are made only for a failure.
    const auto mostrado = [&] { return CodigoWindows::decodifica(texto.toByteArray()); };
    if (!Numeros::esNumero(texto))
        return Error{NumeroError::TIPOS_NO_COINCIDEN,
                     QStringLiteral("No coinciden los tipos: '%1' no es un número entero.").arg(mostrado())};
    const auto n = valorDeNumero(texto);
    // For 16 bits, "-32768" passes and "32768" is an overflow; the check must come before the
    // cast, which would otherwise change the value.
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
        return Error{NumeroError::DESBORDAMIENTO,
                     QStringLiteral("Desbordamiento: el número '%1' es demasiado grande.").arg(mostrado())};
    return static_cast<T>(*n);
}

quint64 magnitud(qint64 numero)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in qint64.
    return numero < 0 ? 0 - quint64(numero) : quint64(numero);
}

int cifrasDe(quint64 n)
{
    // Starts at 1, so 0 counts as one digit.
    int cifras = 1;
    for (; n >= 10; n /= 10)
        ++cifras;
    return cifras;
}
} // namespace

bool Numeros::esNumero(QByteArrayView texto)
{
    const QByteArrayView limpio = sinBlancos(texto);
    qsizetype i = 0;
    if (!limpio.isEmpty() && (limpio[0] == '-' || limpio[0] == '+'))
        ++i;
    // Refuses an empty text, blanks alone and a sign without digits.
    if (i >= limpio.size())
        return false;
    for (; i < limpio.size(); ++i) {
        if (!esDigito(limpio[i]))
            return false;
    }
    return true;
}

Resultado<qint16> Numeros::entero16(QByteArrayView texto)
{
    return entero<qint16>(texto);
}

Resultado<qint32> Numeros::entero32(QByteArrayView texto)
{
    return entero<qint32>(texto);
}

QString Numeros::decimal(qint64 numero)
{
    return QString::number(numero);
}

Numeros::Decimal::Decimal(qint64 numero)
{
    // The longest 64-bit number takes 20 characters with its sign, so the 24 of the buffer are
    // enough and the error code is not looked at.
    const auto fin = std::to_chars(m_cifras.data(), m_cifras.data() + m_cifras.size(), numero).ptr;
    m_largo = fin - m_cifras.data();
}

QString Numeros::conCeros(qint64 numero, int digitos)
{
    // Measured first and written once.
    const bool negativo = numero < 0;
    quint64 n = magnitud(numero);
    const int cifras = std::max(digitos, cifrasDe(n));
    // The text starts uninitialized, so its length must be exactly what is written below: -7 with
    // 3 digits makes four characters, "-007".
    QString texto(cifras + (negativo ? 1 : 0), Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(texto.data());
    if (negativo)
        *p++ = u'-';
    // Filled from the last digit backwards; once n reaches 0 the remaining places get the leading
    // zeros.
    for (int i = cifras - 1; i >= 0; --i) {
        p[i] = char16_t(u'0' + n % 10);
        n /= 10;
    }
    return texto;
}

Resultado<std::optional<qint16>> Numeros::entero16SiHay(std::optional<QByteArrayView> campo)
{
    // Only a field that is absent gives nothing; one that is present but blank goes on to entero16
    // and fails as no number.
    if (!campo)
        return std::optional<qint16>();
    const auto n = entero16(*campo);
    if (!n)
        return n.error();
    return std::optional<qint16>(*n);
}

Resultado<QString> Numeros::decimal16(std::optional<QByteArrayView> campo)
{
    const auto n = entero16SiHay(campo);
    if (!n)
        return n.error();
    return *n ? decimal(**n) : QString();
}

QString Numeros::moneda(QByteArrayView texto, const QString& antes, int decimales)
{
    const auto sinCambio = [&] { return CodigoWindows::decodifica(texto.toByteArray()); };
    const QByteArrayView limpio = sinBlancos(texto);
    qsizetype i = 0;
    const bool negativo = !limpio.isEmpty() && limpio[0] == '-';
    if (!limpio.isEmpty() && (limpio[0] == '-' || limpio[0] == '+'))
        ++i;
    // Only the first point splits the number; a second one stays in the fraction, fails the digit
    // check and returns the field unchanged.
    const qsizetype punto = limpio.indexOf('.', i);
    const QByteArrayView entera = limpio.sliced(i, (punto < 0 ? limpio.size() : punto) - i);
    const QByteArrayView fraccion = punto < 0 ? QByteArrayView() : limpio.sliced(punto + 1);
    // With 15 whole digits, up to three decimals still fit in the 64 bits of unidades.
    constexpr qsizetype CIFRAS_QUE_CABEN = 15;
    if (entera.size() + fraccion.size() == 0 || entera.size() > CIFRAS_QUE_CABEN || !soloDigitos(entera) ||
        !soloDigitos(fraccion))
        return sinCambio();
    // The amount in units of the last decimal shown, rounded on the first digit dropped.
    qint64 unidades = 0;
    for (char c : entera)
        unidades = unidades * 10 + (c - '0');
    for (int d = 0; d < decimales; ++d)
        unidades = unidades * 10 + (d < fraccion.size() ? fraccion[d] - '0' : 0);
    // With two decimals, "1234.565" has given 123456; the dropped 5 makes it 123457, shown as
    // "1,234.57".
    if (decimales < fraccion.size() && fraccion[decimales] >= '5')
        ++unidades;
    qint64 escala = 1;
    for (int d = 0; d < decimales; ++d)
        escala *= 10;
    QString cifras = QString::number(unidades / escala);
    // Goes from the right, so the positions still to come do not shift: "1234567" becomes
    // "1234,567", then "1,234,567".
    for (qsizetype p = cifras.size() - 3; p > 0; p -= 3)
        cifras.insert(p, QLatin1Char(','));
    // Padded, so that 5 hundredths read ".05" and not ".5".
    if (decimales > 0)
        cifras += QLatin1Char('.') + conCeros(unidades % escala, decimales);
    // An amount rounded to zero loses its sign: "-0.001" with two decimals shows "0.00" after
    // antes.
    return (negativo && unidades != 0 ? QStringLiteral("-") : QString()) + antes + cifras;
}

QString Numeros::conCerosSiNumero(QByteArrayView texto, int digitos)
{
    if (const auto n = valor(texto))
        return conCeros(*n, digitos);
    return CodigoWindows::decodifica(texto.toByteArray());
}
