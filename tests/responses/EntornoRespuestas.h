#pragma once

#include "ayudas/BdPrueba.h"
#include "platform/bd/BaseDatos.h"
#include "platform/rutas/MapaRutas.h"
#include "shell/logica/RegistroParametros.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// For tests: a temporary database with the demonstration parameters row (patente 1234), its local
// folders, and the answer and sent files of tests/responses/datos copied where the readers look.
class EntornoRespuestas
{
    // First, so that the folders exist before the members that use them.
    QTemporaryDir m_dir;

public:
    explicit EntornoRespuestas(const QString& conexion, const QStringList& scripts = {});

    QString valEnv() const { return m_dir.path() + QStringLiteral("/saai/envio"); }
    QString valRec() const { return m_dir.path() + QStringLiteral("/saai/recepcion"); }
    QString carpeta(const QString& nombre) const { return m_dir.path() + QLatin1Char('/') + nombre; }

    // Copies a fixture into a folder, under its own name or another.
    void copia(const QString& dato, const QString& carpeta, const QString& nombre = {}) const;
    void escribe(const QString& carpeta, const QString& nombre, const QByteArray& contenido) const;

    BaseDatos bd;
    RegistroParametros parametros;
    MapaRutas rutas;
};

QByteArray leeDato(const QString& nombre);
