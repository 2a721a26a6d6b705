#include "responses/logica/Campos.h"

#include "platform/texto/CodigoWindows.h"

#include <cstring>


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
constexpr qsizetype BLOQUE = 16;

// Sixteen bytes as the characters of the same codes, their bits gathered place by place into
// `bits`: fixed-size blocks on copies of their own, which the compiler does a whole block at a time.
void ensancha(char16_t* destino, const unsigned char* bytes, unsigned char (&bits)[BLOQUE])
{
    unsigned char bloque[BLOQUE];
    std::memcpy(bloque, bytes, BLOQUE);
    char16_t ancho[BLOQUE];
    for (qsizetype k = 0; k < BLOQUE; ++k) {
        bits[k] |= bloque[k];
        ancho[k] = bloque[k];
    }
    std::memcpy(destino, ancho, sizeof ancho);
}
} // namespace

char16_t* Campos::escribe(char16_t* destino, QByteArrayView bytes)
{
    // The code page is Latin-1 but for 0x80 to 0x9F, which are mended afterwards where there are any.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    unsigned char todos = 0;
    if (n >= BLOQUE) {
        unsigned char bits[BLOQUE] = {};
        qsizetype i = 0;
        for (; i + BLOQUE <= n; i += BLOQUE)
            ensancha(destino + i, p + i, bits);
        // The last block overlaps the one before it rather than going byte by byte.
        if (i < n)
            ensancha(destino + n - BLOQUE, p + n - BLOQUE, bits);
        for (const unsigned char b : bits)
            todos |= b;
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            todos |= p[i];
            destino[i] = p[i];
        }
    }
    if (todos >= 0x80) {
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
