// The scrambler pair with any addend: the first four bytes (little-endian), then the text in UTF-8.
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Ayudas.h"

#include <cstring>
#include <optional>

namespace
{
// What the pair must give, in arithmetic wide enough for any addend: the text, or the error number.
std::variant<QString, int> esperado(const QString& texto, int signo, qint32 sumando)
{
    // 254 characters are accepted and 255 are not, whatever they contain: the length is judged
    // before any character.
    if (texto.size() > 254)
        return NumeroError::DESBORDAMIENTO;
    QString resultado;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const std::optional<unsigned char> codigo = CodigoWindows::byteDe(texto[i]);
        // The shift grows with the position, counted from 1: with addend 3, "aa" (97, 97) becomes
        // 101 and 102, and sign -1 takes it back. The cast makes the sum 64 bits wide, so an
        // addend near the limits of qint32 cannot overflow. A character without a byte gives -1
        // and so fails like a result out of range.
        const qint64 nuevo = codigo ? qint64(*codigo) + signo * (qint64(i) + 1 + sumando) : -1;
        if (nuevo < 0 || nuevo > 255)
            return NumeroError::ARGUMENTO_INVALIDO;
        resultado.append(CodigoWindows::caracter(static_cast<unsigned char>(nuevo)));
    }
    return resultado;
}

void compara(const Resultado<QString>& obtenido, const std::variant<QString, int>& debido, const QString& nota)
{
    // The kind is tested before the value, because std::get throws when the variant holds the
    // other one.
    if (obtenido)
        ZV_EXIGE(std::holds_alternative<QString>(debido) && std::get<QString>(debido) == *obtenido, nota);
    else
        ZV_EXIGE(std::holds_alternative<int>(debido) && std::get<int>(debido) == obtenido.error().numero,
                 nota + QStringLiteral(": ") + obtenido.error().texto());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < sizeof(qint32))
        return 0;
    quint32 crudo = 0;
    // Starts from the last byte, so that 01 00 00 00 gives 1 on a machine of any byte order.
    for (int i = 3; i >= 0; --i)
        crudo = (crudo << 8) | datos[i];
    qint32 sumando = 0;
    // Copies the bits unchanged, so FF FF FF FF becomes the addend -1.
    std::memcpy(&sumando, &crudo, sizeof sumando);
    // Malformed UTF-8 becomes replacement characters instead of an error, so any bytes give a
    // text.
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(datos) + 4, qsizetype(tamano - 4));
    const QString nota = QStringLiteral("sumando %1, %2 caracteres").arg(sumando).arg(texto.size());

    const auto cifrado = Codifica_Cadena(texto, sumando);
    compara(cifrado, esperado(texto, +1, sumando), nota);
    if (cifrado) {
        const auto vuelta = Decodifica_Cadena(*cifrado, sumando);
        ZV_EXIGE(vuelta && *vuelta == texto, nota);
    }
    // Takes the same text as if it were already scrambled, which also reaches inputs that
    // Codifica_Cadena() would not produce.
    const auto descifrado = Decodifica_Cadena(texto, sumando);
    compara(descifrado, esperado(texto, -1, sumando), nota);
    if (descifrado) {
        const auto vuelta = Codifica_Cadena(*descifrado, sumando);
        ZV_EXIGE(vuelta && *vuelta == texto, nota);
    }
    return 0;
}
