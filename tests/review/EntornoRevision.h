#pragma once

#include "ayudas/BdPrueba.h"
#include "responses/logica/FilaResultado.h"
#include "shell/logica/EstadoCompartido.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// For tests: a running program's shared state over a real database with the demonstration row (its
// local folders made, all in one temporary folder with a private "C:\") and the review catalogue of
// tests/review/datos.
class EntornoRevision
{
    QTemporaryDir m_dir;

public:
    explicit EntornoRevision(qint16 patente = 1234);

    // The folder that a column of the parameters row names ("val_rec", "api_rec", ...).
    QString carpeta(const QString& columna) const { return estado->rsParametros.texto(columna); }
    QString raizC() const { return m_dir.filePath(QStringLiteral("C")); }
    QString temporal(const QString& nombre) const { return m_dir.filePath(nombre); }
    const QString& rutaBd() const { return m_rutaBd; }

    static void escribe(const QString& carpeta, const QString& nombre, const QByteArray& contenido = "x\r\n");
    // Copies an answer or sent file of tests/responses/datos into a folder.
    static void copia(const QString& dato, const QString& carpeta, const QString& nombre = {});

    std::unique_ptr<EstadoCompartido> estado;

private:
    QString m_rutaBd;
};

// A result row: column 1, 2 and 3, then Dato0 to Dato6 (columns 4 to 10).
FilaResultado filaRevision(const QString& resultado, const QString& operacion, const QString& desglose,
                           const QStringList& datos = {});

// A text written as a UTF-16 literal (u"…"), accents and all.
QString u(const char16_t* texto);
