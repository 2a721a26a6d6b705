#pragma once

#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

// What the push targets share: the shared state over the demonstration database, as start-up leaves
// it, and the configuration window's fields as plain texts.
namespace Fuzz
{
class CamposFuzz final : public CamposConfiguracion
{
public:
    void Imprime_Datos() override {}
    QString campo(int indice) const override { return m_campos.at(std::size_t(indice)); }
    void ponCampo(int indice, const QString& texto) override { m_campos.at(std::size_t(indice)) = texto; }

private:
    std::array<QString, NUMERO_CAMPOS> m_campos;
};

struct EstadoPush
{
    // The day the pushes take for today.
    static inline const QDate HOY{2026, 12, 17};

    EstadoPush();

    // Puts back what a push can change: the columns of codes 1 to 15, saved and held, no pending
    // change, the shared values and the fields as start-up leaves them.
    void reinicia();

    // The stored columns of codes 1 to 15, read from the file through another connection.
    std::map<QString, QString> guardadas() const;
    // The pending changes as "campo|valor|fecha" texts, in the table's order.
    QStringList pendientes() const;

    EstadoCompartido estado;
    CamposFuzz campos;
    // The columns of codes 1 to 15 as the demonstration database holds them.
    std::map<QString, QString> inicial;
};

EstadoPush& estadoPush();
} // namespace Fuzz
