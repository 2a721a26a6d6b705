/*
 * Builds the surroundings that the answer tests share and runs the two readings of an answer on
 * them. The constructor creates the database, loads the parameters from it and makes the folders.
 * A test then places its files with copia or escribe and calls carga for the rows or revisa for
 * the text. The helpers at the end build expected rows and compare them.
 */
#include "EntornoRespuestas.h"

#include "responses/logica/CargaRevision.h"

#include <QDir>

#include <gtest/gtest.h>

// The order matters: the parameters row goes in before the caller's scripts, and the database must
// be open before parametros reads it. Failures are reported with EXPECT because GoogleTest's
// ASSERT macros cannot be used in a constructor.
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

namespace
{
// Used by both revisa and encabezado, so an expected header matches the one in the review whatever
// the clock says.
const QDateTime MOMENTO_REVISION(QDate(2026, 3, 5), QTime(14, 7, 9));
}

CargaRevision EntornoRespuestas::carga(const QString& archivo, TipoRespuesta tipo) const
{
    return Carga_Revision(archivo, parametros, rutas, static_cast<int>(tipo));
}

TextoRevision EntornoRespuestas::revisa(const QString& archivo) const
{
    const EntornoRevision entorno{bd, rutas, [this] { return valRec(); }, [] { return MOMENTO_REVISION; },
                                  QLocale::c()};
    return Despliega_Respuesta(QString::fromUtf16(u"Veltrano  -  Revisión"), archivo, entorno);
}

QString EntornoRespuestas::encabezado(const QString& archivo)
{
    return encabezadoRevision(QString::fromUtf16(u"Veltrano  -  Revisión"), archivo, MOMENTO_REVISION, QLocale::c());
}

QByteArray leeDato(const QString& nombre)
{
    return BdPrueba::leeArchivo(QStringLiteral(ZV_DATOS_RESPUESTAS "/") + nombre);
}

QString u(const char16_t* texto)
{
    return QString::fromUtf16(texto);
}

QString catalogoDeRespuestas()
{
    return QString::fromUtf8(leeDato(QStringLiteral("catalogo_respuestas.sql")));
}

FilaResultado fila(const char* resultado, const char* operacion, const QString& desglose, QStringList datos)
{
    FilaResultado f;
    f.resultado = QString::fromLatin1(resultado);
    f.operacion = QString::fromLatin1(operacion);
    f.desglose = desglose;
    // Columns beyond the given data keep their initial value. The list must not be longer than
    // dato.
    for (qsizetype i = 0; i < datos.size(); ++i)
        f.dato[i] = datos[i];
    return f;
}

void comparaFilas(const QList<FilaResultado>& obtenidas, const QList<FilaResultado>& esperadas)
{
    // Fatal because the loop indexes both lists, but it only leaves this function: the calling
    // test goes on.
    ASSERT_EQ(obtenidas.size(), esperadas.size());
    for (qsizetype i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i);
        for (int c = 0; c < FilaResultado::COLUMNAS; ++c)
            EXPECT_EQ(obtenidas[i].columna(c), esperadas[i].columna(c)) << "columna " << c;
    }
}
