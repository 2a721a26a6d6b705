#pragma once

#include "platform/avisos/Avisos.h"

#include <QList>
#include <QString>

#include <deque>

// For tests: records every message and answers questions from a queue the test fills.
// A question with no queued answer fails the test, and so does an answer left unused.
class AvisosGrabados final : public Avisos
{
public:
    struct Aviso
    {
        Icono icono;
        QString texto;
        QString titulo;
        bool esPregunta;
    };

    ~AvisosGrabados() override;

    void muestra(Icono icono, const QString& texto, const QString& titulo) override;
    Respuesta pregunta(Icono icono, const QString& texto, Botones botones, const QString& titulo) override;

    void responde(Respuesta respuesta) { m_respuestas.push_back(respuesta); }
    const QList<Aviso>& avisos() const { return m_avisos; }
    QStringList textos() const;
    void limpia() { m_avisos.clear(); }

private:
    QList<Aviso> m_avisos;
    std::deque<Respuesta> m_respuestas;
};
