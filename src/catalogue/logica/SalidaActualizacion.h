#pragma once

#include "platform/avisos/Avisos.h"

#include <QString>

// What the update run shows: the markers of its four steps, the result line and its messages.
class SalidaActualizacion
{
public:
    // The picture of imlFondos that each marker shows; Ninguno shows none.
    enum class Marcador
    {
        Ninguno = 0,
        EnCurso = 3,
        Hecho = 4,
        SinCambios = 5,
    };
    static constexpr int PASOS = 4;

    virtual ~SalidaActualizacion() = default;

    // paso: 1 to PASOS.
    virtual void marca(int paso, Marcador marcador) = 0;
    virtual void ponResultado(const QString& texto) = 0;
    virtual void muestra(Avisos::Icono icono, const QString& texto, const QString& titulo) = 0;
};
