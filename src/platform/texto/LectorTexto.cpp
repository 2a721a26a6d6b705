/*
 * Cuts a file's bytes into lines and hands them out one at a time. The whole file is read on
 * opening, and each line is copied out of the read buffer, so the lines outlive it.
 */
#include "platform/texto/LectorTexto.h"

#include <QFile>

QList<QByteArrayView> vistasDeLineas(QByteArrayView contenido)
{
    QList<QByteArrayView> lineas;
    recorreLineas(contenido, [&lineas](QByteArrayView linea) { lineas.append(linea); });
    return lineas;
}

QList<QByteArray> separaLineas(const QByteArray& contenido)
{
    QList<QByteArray> lineas;
    const QList<QByteArrayView> vistas = vistasDeLineas(contenido);
    lineas.reserve(vistas.size());
    for (const QByteArrayView v : vistas)
        lineas.append(v.toByteArray());
    return lineas;
}

bool LectorTexto::abre(const QString& ruta)
{
    // Emptied before opening, so after a failure the reader is at its end instead of still holding
    // the previous file.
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
