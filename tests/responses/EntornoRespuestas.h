#pragma once

#include "ayudas/BdPrueba.h"
#include "platform/bd/BaseDatos.h"
#include "platform/rutas/MapaRutas.h"
#include "responses/logica/DespliegaRespuesta.h"
#include "responses/logica/FilaResultado.h"
#include "responses/logica/ResultadosLectura.h"
#include "responses/logica/TipoRespuesta.h"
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
    // The folder that a column of the parameters row names ("tra_rec", "sag_env", ...).
    QString carpetaDe(const QString& columna) const { return parametros.texto(columna); }

    // Copies a fixture into a folder, under its own name or another.
    void copia(const QString& dato, const QString& carpeta, const QString& nombre = {}) const;
    void escribe(const QString& carpeta, const QString& nombre, const QByteArray& contenido) const;

    // The review window's load of an answer of these folders.
    CargaRevision carga(const QString& archivo, TipoRespuesta tipo) const;
    // The plain-text review of an answer of these folders, its header at a fixed moment.
    TextoRevision revisa(const QString& archivo) const;
    // The header with which revisa begins the review of that answer.
    static QString encabezado(const QString& archivo);

    BaseDatos bd;
    RegistroParametros parametros;
    MapaRutas rutas;
};

QByteArray leeDato(const QString& nombre);

// A text written as a UTF-16 literal (u"…"), accents and all.
QString u(const char16_t* texto);

// The catalogue entries that the answer fixtures look up (datos/catalogo_respuestas.sql).
QString catalogoDeRespuestas();

// A row with the given columns; the row's own text empty.
FilaResultado fila(const char* resultado, const char* operacion, const QString& desglose, QStringList datos = {});

// Every column of every row, in order.
void comparaFilas(const QList<FilaResultado>& obtenidas, const QList<FilaResultado>& esperadas);
