#include "responses/logica/Campos.h"

#include "platform/texto/CodigoWindows.h"

#include <array>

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
    QString resultado;
    resultado.reserve(bytes.size());
    agrega(resultado, bytes);
    return resultado;
}

QString Campos::textoCampo(const Campo& campo)
{
    return campo ? texto(*campo) : QString();
}

void Campos::agrega(QString& destino, QByteArrayView bytes)
{
    static const std::array<char16_t, 256> TABLA = [] {
        std::array<char16_t, 256> tabla{};
        for (int b = 0; b < 256; ++b)
            tabla[b] = CodigoWindows::caracter(static_cast<unsigned char>(b)).unicode();
        return tabla;
    }();
    const qsizetype antes = destino.size();
    destino.resize(antes + bytes.size());
    char16_t* salida = reinterpret_cast<char16_t*>(destino.data()) + antes;
    for (char b : bytes)
        *salida++ = TABLA[static_cast<unsigned char>(b)];
}
