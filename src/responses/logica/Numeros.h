#pragma once

#include "platform/comun/Error.h"

#include <QByteArrayView>
#include <QString>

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

// The format "0000": at least that many digits, leading zeros added after any sign.
QString conCeros(qint64 numero, int digitos);

// The format "000" applied to a field: a whole number is padded, anything else stays as it is.
QString conCerosSiNumero(QByteArrayView texto, int digitos);
} // namespace Numeros
