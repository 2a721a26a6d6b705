#include "EntornoRespuestas.h"

#include <QDir>

#include <gtest/gtest.h>

EntornoRespuestas::EntornoRespuestas(const QString& conexion, const QStringList& scripts)
    : bd(conexion), rutas(m_dir.path() + QStringLiteral("/C"), m_dir.path())
{
    QStringList todos{BdPrueba::filaParametrosDemo(m_dir.path())};
    todos += scripts;
    const QString ruta = BdPrueba::creaBase(m_dir.path(), todos);
    EXPECT_FALSE(bd.abre(ruta));
    EXPECT_FALSE(parametros.carga(bd));
    QDir().mkpath(valEnv());
    QDir().mkpath(valRec());
}

void EntornoRespuestas::copia(const QString& dato, const QString& carpeta, const QString& nombre) const
{
    escribe(carpeta, nombre.isEmpty() ? dato : nombre, leeDato(dato));
}

void EntornoRespuestas::escribe(const QString& carpeta, const QString& nombre, const QByteArray& contenido) const
{
    QDir().mkpath(carpeta);
    BdPrueba::escribeArchivo(carpeta + QLatin1Char('/') + nombre, contenido);
}

QByteArray leeDato(const QString& nombre)
{
    return BdPrueba::leeArchivo(QStringLiteral(ZV_DATOS_RESPUESTAS "/") + nombre);
}
