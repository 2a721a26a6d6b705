#pragma once

#include "platform/comun/Error.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <optional>

// Numbers read from answer and sent files, and the ways the readers write them.
namespace Numeros
{
inline bool esDigito(char c)
{
    return c >= '0' && c <= '9';
}

// A whole number: blanks around it, an optional sign, then digits only.
bool esNumero(QByteArrayView texto);

// Whole numbers of 16 and 32 bits: error 13 when the text is no number, 6 when it does not fit.
Resultado<qint16> entero16(QByteArrayView texto);
Resultado<qint32> entero32(QByteArrayView texto);

// Puts a converted number into destino, unless an earlier conversion failed: chains conversions that
// stop at the first failure ("fallo = toma(fallo, entero16(t), n);").
template <typename T>
Fallo toma(Fallo fallo, const Resultado<T>& numero, T& destino)
{
    if (fallo)
        return fallo;
    if (!numero)
        return numero.error();
    destino = *numero;
    return std::nullopt;
}

// Decimal, no leading zeros.
QString decimal(qint64 numero);

// The same held on the stack, for a text built in one piece (QStringBuilder) without a text per number.
class Decimal final
{
public:
    explicit Decimal(qint64 numero);
    QLatin1StringView texto() const { return QLatin1StringView(m_cifras.data(), m_largo); }

private:
    std::array<char, 24> m_cifras{};
    qsizetype m_largo = 0;
};

// The format "0000": at least that many digits, leading zeros added after any sign.
QString conCeros(qint64 numero, int digitos);

// The format "000" applied to a field: a whole number is padded, anything else stays as it is.
QString conCerosSiNumero(QByteArrayView texto, int digitos);

// A field that a record holds, as a 16-bit whole number; nothing when the record does not hold the
// field (nothing), an error when it holds no such number.
Resultado<std::optional<qint16>> entero16SiHay(std::optional<QByteArrayView> campo);

// The same written in decimal; empty text when the record does not hold the field.
Resultado<QString> decimal16(std::optional<QByteArrayView> campo);

// An amount in the formats "$ #,##0" and " $#,##0.00": antes, then the number with "," between
// thousands and, with decimales, "." and that many decimals (rounded half away from zero), the
// sign ahead of everything. A field that does not read as a number (blanks around it, a sign, digits
// and at most one ".") stays as it is. The office's Mexican settings: "," groups, "." decimals.
QString moneda(QByteArrayView texto, const QString& antes, int decimales);
} // namespace Numeros
