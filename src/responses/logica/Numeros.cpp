#include "responses/logica/Numeros.h"

#include "platform/texto/CodigoWindows.h"

#include <limits>

namespace
{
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

// The value of a whole number, or nothing when it is none or does not fit in 64 bits.
std::optional<qint64> valor(QByteArrayView texto)
{
    const QByteArrayView limpio = sinBlancos(texto);
    if (!Numeros::esNumero(limpio))
        return std::nullopt;
    qsizetype i = 0;
    const bool negativo = limpio[0] == '-';
    if (limpio[0] == '-' || limpio[0] == '+')
        ++i;
    qint64 n = 0;
    for (; i < limpio.size(); ++i) {
        if (n > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::nullopt;
        n = n * 10 + (limpio[i] - '0');
    }
    return negativo ? -n : n;
}

template <typename T>
Resultado<T> entero(QByteArrayView texto)
{
    const QString mostrado = CodigoWindows::decodifica(texto.toByteArray());
    if (!Numeros::esNumero(texto))
        return Error{NumeroError::TIPOS_NO_COINCIDEN,
                     QStringLiteral("No coinciden los tipos: '%1' no es un número entero.").arg(mostrado)};
    const auto n = valor(texto);
    if (!n || *n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
        return Error{NumeroError::DESBORDAMIENTO, QStringLiteral("Desbordamiento: el número '%1' es demasiado grande.").arg(mostrado)};
    return static_cast<T>(*n);
}
} // namespace

bool Numeros::esNumero(QByteArrayView texto)
{
    const QByteArrayView limpio = sinBlancos(texto);
    qsizetype i = 0;
    if (!limpio.isEmpty() && (limpio[0] == '-' || limpio[0] == '+'))
        ++i;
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

QString Numeros::conCeros(qint64 numero, int digitos)
{
    const QString cifras = QString::number(numero < 0 ? -numero : numero).rightJustified(digitos, QLatin1Char('0'));
    return numero < 0 ? QLatin1Char('-') + cifras : cifras;
}

QString Numeros::conCerosSiNumero(QByteArrayView texto, int digitos)
{
    if (const auto n = valor(texto))
        return conCeros(*n, digitos);
    return CodigoWindows::decodifica(texto.toByteArray());
}
