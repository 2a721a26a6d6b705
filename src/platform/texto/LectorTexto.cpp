#include "platform/texto/LectorTexto.h"

#include <QFile>

QList<QByteArray> separaLineas(const QByteArray& contenido)
{
    QList<QByteArray> lineas;
    qsizetype inicio = 0;
    const qsizetype n = contenido.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (contenido[i] != '\r')
            continue;
        lineas.append(contenido.mid(inicio, i - inicio));
        if (i + 1 < n && contenido[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < n)
        lineas.append(contenido.mid(inicio));
    return lineas;
}

bool LectorTexto::abre(const QString& ruta)
{
    m_lineas.clear();
    m_siguiente = 0;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    m_lineas = separaLineas(archivo.readAll());
    return true;
}

std::optional<QByteArray> LectorTexto::siguienteLinea()
{
    if (alFinal())
        return std::nullopt;
    return m_lineas[m_siguiente++];
}
