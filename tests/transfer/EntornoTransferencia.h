#pragma once

#include "ayudas/BdPrueba.h"
#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <array>
#include <memory>

// For tests: the configuration window's fields, as plain texts.
class CamposPrueba final : public CamposConfiguracion
{
public:
    void Imprime_Datos() override {}
    QString campo(int indice) const override { return m_campos.at(static_cast<std::size_t>(indice)); }
    void ponCampo(int indice, const QString& texto) override { m_campos.at(static_cast<std::size_t>(indice)) = texto; }

private:
    std::array<QString, NUMERO_CAMPOS> m_campos;
};

// For tests: a running program's shared state for the patente 1234 on day 351 over a real database
// with the demonstration row, the configuration fields holding its local folders, all in one
// temporary folder with a private "C:\" and a program folder.
class EntornoTransferencia
{
public:
    static constexpr qint16 PATENTE = 1234;
    static constexpr qint16 DIA = 351;

    EntornoTransferencia();

    QString datos(const QString& relativa = {}) const;
    QString raizC() const { return m_dir.filePath(QStringLiteral("C")); }
    QString programa() const { return m_dir.filePath(QStringLiteral("programa")); }
    const QString& rutaBd() const { return m_rutaBd; }

    // Local folders as the configuration fields hold them.
    QString valEnv() const { return campos.campo(5); }
    QString valRec() const { return campos.campo(6); }
    QString pagEnv() const { return campos.campo(9); }
    QString sagEnv() const { return campos.campo(11); }
    QString profEnv() const { return campos.campo(19); }

    // Writes a file, its folders made first.
    static void escribe(const QString& carpeta, const QString& nombre, const QByteArray& contenido = "x\r\n");
    QStringList columna(const QString& consulta) const { return BdPrueba::consultaColumna(m_rutaBd, consulta); }

    std::unique_ptr<EstadoCompartido> estado;
    CamposPrueba campos;

private:
    QTemporaryDir m_dir;
    QString m_rutaBd;
};
