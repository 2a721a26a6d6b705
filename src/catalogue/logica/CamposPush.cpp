/*
 * Splits a push line at its "|" marks in one pass over the bytes, which is possible because
 * Windows-1252 uses one byte per character.
 */
#include "catalogue/logica/CamposPush.h"

#include "platform/texto/CodigoWindows.h"

namespace
{
// The fields are counted in one byte.
constexpr int MAXIMO_SEPARADORES = 255;
} // namespace

Resultado<CamposPush> separaCamposPush(const QByteArray& linea)
{
    CamposPush resultado;
    int separadores = 0;
    qsizetype inicio = 0;
    // "ab||c" gives "ab", an empty text, and no value for the third field, since no mark ends "c".
    for (qsizetype i = 0; i < linea.size(); ++i) {
        if (linea[i] != '|')
            continue;
        if (++separadores > MAXIMO_SEPARADORES)
            return Error{NumeroError::DESBORDAMIENTO,
                         QStringLiteral("Desbordamiento: la línea del archivo de actualización tiene más de 255 campos.")};
        if (separadores <= int(resultado.campos.size()))
            resultado.campos[std::size_t(separadores - 1)] = CodigoWindows::decodifica(linea.mid(inicio, i - inicio));
        inicio = i + 1;
    }
    return resultado;
}
