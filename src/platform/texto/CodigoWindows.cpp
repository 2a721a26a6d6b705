#include "platform/texto/CodigoWindows.h"

namespace
{
// 0x80 to 0x9F, the only range where Windows-1252 differs from Latin-1; 0 marks an unused byte,
// which decodes to the control character of the same code as Windows itself does.
constexpr char16_t RANGO_80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

QChar CodigoWindows::caracter(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && RANGO_80[byte - 0x80] != 0)
        return QChar(RANGO_80[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString CodigoWindows::decodifica(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes)
        texto.append(caracter(static_cast<unsigned char>(b)));
    return texto;
}

std::optional<unsigned char> CodigoWindows::byteDe(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < 32; ++i) {
        if (RANGO_80[i] == u || (RANGO_80[i] == 0 && u == 0x80 + i))
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

QByteArray CodigoWindows::codifica(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (QChar c : texto)
        bytes.append(static_cast<char>(byteDe(c).value_or('?')));
    return bytes;
}
