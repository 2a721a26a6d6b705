/*
 * Both calls append to m_avisos in order of arrival, while pregunta alone takes from m_respuestas,
 * oldest first; the destructor checks that none remain.
 */
#include "AvisosGrabados.h"

#include <gtest/gtest.h>

AvisosGrabados::~AvisosGrabados()
{
    EXPECT_TRUE(m_respuestas.empty()) << "respuestas sin usar: " << m_respuestas.size();
}

void AvisosGrabados::muestra(Icono icono, const QString& texto, const QString& titulo)
{
    m_avisos.append({icono, texto, titulo, false});
}

Avisos::Respuesta AvisosGrabados::pregunta(Icono icono, const QString& texto, Botones, const QString& titulo)
{
    m_avisos.append({icono, texto, titulo, true});
    if (m_respuestas.empty()) {
        // ADD_FAILURE marks the test as failed without stopping it, so an answer is still needed,
        // and front() must not be called on an empty queue.
        ADD_FAILURE() << "pregunta inesperada: " << texto.toStdString();
        return Respuesta::No;
    }
    const Respuesta r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}

QStringList AvisosGrabados::textos() const
{
    QStringList lista;
    for (const Aviso& a : m_avisos)
        lista.append(a.texto);
    return lista;
}
