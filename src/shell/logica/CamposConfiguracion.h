#pragma once

#include <QString>

// The configuration window's fields txtParametros(n), the working copy of the parameters row, as the
// rest of the program reads and writes them by index.
class CamposConfiguracion
{
public:
    static constexpr int NUMERO_CAMPOS = 21;

    virtual ~CamposConfiguracion() = default;

    // Copies the parameters row into the fields.
    virtual void Imprime_Datos() = 0;
    virtual QString campo(int indice) const = 0;
    virtual void ponCampo(int indice, const QString& texto) = 0;
};
