/*
 * Builds the temporary world of the tests: a database with its parameters row and catalogue, the
 * shared state that reads them, and the answer folders on disk. The order counts, since carpeta
 * reads the loaded row and gives the right folders only after abre and carga. The free functions
 * make rows and texts for the cases.
 */
#include "EntornoRevision.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

EntornoRevision::EntornoRevision(qint16 patente)
{
    const QString datos = m_dir.filePath(QStringLiteral("datos"));
    const QString catalogo =
        QString::fromUtf8(BdPrueba::leeArchivo(QStringLiteral(ZV_DATOS_REVISION "/catalogo_revision.sql")));
    m_rutaBd = BdPrueba::creaBase(m_dir.filePath(QStringLiteral("bd")), {BdPrueba::filaParametrosDemo(datos), catalogo});
    estado = std::make_unique<EstadoCompartido>(Ajustes(m_dir.filePath(QStringLiteral("ajustes")), false),
                                                MapaRutas(raizC(), m_dir.filePath(QStringLiteral("programa"))));
    // EXPECT is used because a GoogleTest ASSERT returns from its function and cannot stand in a
    // constructor; after a failure here the rest still runs.
    EXPECT_EQ(estado->Conexion.abre(m_rutaBd), std::nullopt);
    EXPECT_EQ(estado->rsParametros.carga(estado->Conexion), std::nullopt);
    estado->NumPatente = patente;
    QDir().mkpath(raizC());
    for (const char* columna : {"val_env", "val_rec", "tra_env", "tra_rec", "pag_rec", "sag_env", "sag_rec", "api_env",
                                "api_rec", "prof_env", "prof_rec"})
        QDir().mkpath(carpeta(QString::fromLatin1(columna)));
}

void EntornoRevision::escribe(const QString& carpeta, const QString& nombre, const QByteArray& contenido)
{
    QDir().mkpath(carpeta);
    BdPrueba::escribeArchivo(carpeta + QLatin1Char('/') + nombre, contenido);
}

void EntornoRevision::copia(const QString& dato, const QString& carpeta, const QString& nombre)
{
    escribe(carpeta, nombre.isEmpty() ? dato : nombre,
            BdPrueba::leeArchivo(QStringLiteral(ZV_DATOS_RESPUESTAS "/") + dato));
}

FilaResultado filaRevision(const QString& resultado, const QString& operacion, const QString& desglose,
                           const QStringList& datos)
{
    FilaResultado f;
    f.resultado = resultado;
    f.operacion = operacion;
    f.desglose = desglose;
    // Cells without a text keep their default and texts beyond DATOS are dropped, so the list may
    // be short or long.
    for (qsizetype i = 0; i < datos.size() && i < FilaResultado::DATOS; ++i)
        f.dato[std::size_t(i)] = datos[i];
    return f;
}

QString u(const char16_t* texto)
{
    return QString::fromUtf16(texto);
}
