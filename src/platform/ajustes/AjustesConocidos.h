#pragma once

#include <QString>

#include <span>

// The settings that `zuvuzo --ajusta NOMBRE=VALOR` takes, for its help and its answer.
struct AjusteConocido
{
    enum class Efecto { Inmediato, AlArrancar };

    const char* nombre;
    const char* descripcion; // what it does, in one line
    Efecto efecto;           // when a running program sees a new value
};

std::span<const AjusteConocido> ajustesConocidos();

// The one of that name, or nullptr.
const AjusteConocido* ajusteConocido(const QString& nombre);
