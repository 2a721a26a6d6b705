#include "responses/logica/Campos.h"

#include "platform/texto/CodigoWindows.h"


QByteArrayView Campos::columnas(QByteArrayView linea, qsizetype desde, qsizetype cuantos)
{
    if (desde < 1 || cuantos <= 0 || desde > linea.size())
        return {};
    const qsizetype inicio = desde - 1;
    return linea.sliced(inicio, qMin(cuantos, linea.size() - inicio));
}

Campos::Campo Campos::columnasSiHay(QByteArrayView linea, qsizetype desde, qsizetype cuantos)
{
    if (desde < 1 || desde > linea.size())
        return std::nullopt;
    return columnas(linea, desde, cuantos);
}

QByteArrayView Campos::desde(QByteArrayView linea, qsizetype desde)
{
    if (desde < 1 || desde > linea.size())
        return {};
    return linea.sliced(desde - 1);
}

char Campos::caracter(QByteArrayView linea, qsizetype columna)
{
    return columna >= 1 && columna <= linea.size() ? linea[columna - 1] : '\0';
}

Campos::CamposBarra::CamposBarra(QByteArrayView linea)
{
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        if (linea[i] != '|')
            continue;
        m_campos.append(linea.sliced(inicio, i - inicio));
        inicio = i + 1;
    }
    m_cola = linea.sliced(inicio);
}

QByteArrayView Campos::CamposBarra::campoOCola(qsizetype n) const
{
    if (cerrado(n))
        return m_campos[n - 1];
    return n == m_campos.size() + 1 ? m_cola : QByteArrayView();
}

QByteArrayView Campos::campoOColaDe(QByteArrayView linea, qsizetype n)
{
    if (n < 1)
        return {};
    qsizetype inicio = 0;
    for (qsizetype k = 1; k < n; ++k) {
        const qsizetype barra = linea.indexOf('|', inicio);
        if (barra < 0)
            return {};
        inicio = barra + 1;
    }
    const qsizetype cierra = linea.indexOf('|', inicio);
    return cierra < 0 ? linea.sliced(inicio) : linea.sliced(inicio, cierra - inicio);
}

std::optional<quint64> Campos::empaqueta(QByteArrayView bytes)
{
    constexpr qsizetype MAS_LARGO = 7;
    if (bytes.size() > MAS_LARGO)
        return std::nullopt;
    quint64 k = quint64(bytes.size());
    for (const char c : bytes)
        k = (k << 8) | static_cast<unsigned char>(c);
    return k;
}

qsizetype Campos::posicionBarra(QByteArrayView texto, qsizetype n)
{
    if (n < 1)
        return -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == '|' && --n == 0)
            return i;
    }
    return -1;
}

QString Campos::texto(QByteArrayView bytes)
{
    // Empty bytes give an empty text that is not null, as every text of a field is.
    QString resultado(bytes.size(), Qt::Uninitialized);
    escribe(reinterpret_cast<char16_t*>(resultado.data()), bytes);
    return resultado;
}

QString Campos::textoCampo(const Campo& campo)
{
    return campo ? texto(*campo) : QString();
}

namespace
{
// Each byte as the character of the same code (Latin-1), in one pass that the compiler widens many
// bytes at a time; the bytes cannot change under the writes.
void comoLatin1(char16_t* __restrict destino, const unsigned char* __restrict bytes, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        destino[i] = bytes[i];
}

bool hayAltos(const unsigned char* bytes, qsizetype n)
{
    unsigned char todos = 0;
    for (qsizetype i = 0; i < n; ++i)
        todos |= bytes[i];
    return todos >= 0x80;
}
} // namespace

char16_t* Campos::escribe(char16_t* destino, QByteArrayView bytes)
{
    // The code page is Latin-1 but for 0x80 to 0x9F, which are mended afterwards where there are any.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    comoLatin1(destino, p, n);
    if (hayAltos(p, n)) {
        for (qsizetype i = 0; i < n; ++i) {
            if (p[i] >= 0x80 && p[i] <= 0x9F)
                destino[i] = CodigoWindows::caracter(p[i]).unicode();
        }
    }
    return destino + n;
}

void Campos::agrega(QString& destino, QByteArrayView bytes)
{
    const qsizetype antes = destino.size();
    destino.resize(antes + bytes.size());
    escribe(reinterpret_cast<char16_t*>(destino.data()) + antes, bytes);
}
