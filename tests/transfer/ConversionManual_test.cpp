#include "ayudas/ImprimeQString.h"
#include "transfer/logica/ConversionManual.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
const QString MANUAL = QStringLiteral(ZV_DIR_DATOS_TRANSFERENCIA "/SAAIM3.DOC");

// An empty path stands for a converter that is not installed.
ConversionManual::Convertidores con(const QString& libreOffice, const QString& catdoc)
{
    ConversionManual::Convertidores c;
    c.libreOffice = libreOffice;
    c.catdoc = catdoc;
    return c;
}

// Runs the conversion to its end; false when it did not end in time.
bool convierte(ConversionManual& conversion)
{
    // The spy is set before inicia because the signal may come while inicia is still running. In
    // that case waiting for another one would use up the whole limit of 120000 ms, two minutes, so
    // the spy is checked first.
    QSignalSpy terminada(&conversion, &ConversionManual::terminada);
    conversion.inicia();
    return !terminada.isEmpty() || terminada.wait(120000);
}

// A file that cannot be opened gives an empty text, which then fails the checks on its content.
QString leeTexto(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class ConversionManualTest : public testing::Test
{
protected:
    // This folder does not exist at the start, so a test can also check whether a conversion
    // created it.
    QString cache() const { return m_dir.filePath(QStringLiteral("VazadeRud/manual")); }
    QTemporaryDir m_dir;
    const ConversionManual::Convertidores m_instalados = ConversionManual::instalados();
};
} // namespace

TEST_F(ConversionManualTest, sinDocumentoOSinConvertidorLoDice)
{
    ConversionManual sinDocumento(m_dir.filePath(QStringLiteral("SAAIM3.DOC")), cache(), m_instalados);
    ASSERT_TRUE(convierte(sinDocumento));
    EXPECT_EQ(sinDocumento.tipo(), ConversionManual::Tipo::SinDocumento);
    EXPECT_TRUE(sinDocumento.mensaje().startsWith(QStringLiteral("No se encuentra el manual de SAAI M3")));

    ConversionManual sinConvertidor(MANUAL, cache(), con(QString(), QString()));
    ASSERT_TRUE(convierte(sinConvertidor));
    EXPECT_EQ(sinConvertidor.tipo(), ConversionManual::Tipo::SinConvertidor);
    EXPECT_TRUE(sinConvertidor.mensaje().contains(QStringLiteral("libreoffice-writer-nogui")));
    // Without a converter not even the cache folder is created.
    EXPECT_FALSE(QDir(cache()).exists());
}

TEST_F(ConversionManualTest, libreOfficeDaHtmlQueSeGuardaParaLaProximaVez)
{
    if (m_instalados.libreOffice.isEmpty())
        GTEST_SKIP() << "LibreOffice no está instalado";
    // Works on a copy, because the document is modified further down and the test data must stay
    // as it is.
    const QString documento = m_dir.filePath(QStringLiteral("SAAIM3.DOC"));
    ASSERT_TRUE(QFile::copy(MANUAL, documento));
    {
        // catdoc is left out, so the result can only come from LibreOffice.
        ConversionManual conversion(documento, cache(), con(m_instalados.libreOffice, QString()));
        ASSERT_TRUE(convierte(conversion));
        ASSERT_EQ(conversion.tipo(), ConversionManual::Tipo::Html) << conversion.mensaje().toStdString();
        EXPECT_EQ(conversion.ruta(), cache() + QStringLiteral("/SAAIM3.html"));
        const QString html = leeTexto(conversion.ruta());
        EXPECT_TRUE(html.contains(QStringLiteral("Manual de prueba SAAI M3")));
        EXPECT_TRUE(html.contains(QStringLiteral("Encabezado del pedimento")));
        EXPECT_TRUE(html.contains(QStringLiteral("<table"))) << "the layout is kept";
    }
    // Converted once: the next run shows the cached copy, converter or not.
    {
        // With no converter given, HTML can only come from the cache.
        ConversionManual cacheada(documento, cache(), con(QString(), QString()));
        ASSERT_TRUE(convierte(cacheada));
        EXPECT_EQ(cacheada.tipo(), ConversionManual::Tipo::Html);
    }
    // A new edition of the document is converted again.
    QFile nueva(documento);
    ASSERT_TRUE(nueva.open(QIODevice::Append));
    // One more byte is enough to make it another edition. With no converters, SinConvertidor shows
    // that the old HTML was not used.
    nueva.write("\0", 1);
    // Closing writes the byte to disk, where the conversion has to see it.
    nueva.close();
    ConversionManual otraEdicion(documento, cache(), con(QString(), QString()));
    ASSERT_TRUE(convierte(otraEdicion));
    EXPECT_EQ(otraEdicion.tipo(), ConversionManual::Tipo::SinConvertidor);
}

TEST_F(ConversionManualTest, catdocDaElTextoCuandoLibreOfficeFallaOFalta)
{
    if (m_instalados.catdoc.isEmpty())
        GTEST_SKIP() << "catdoc no está instalado";
    // A program that starts and at once ends with a failure status.
    const QString falla = QStringLiteral("/bin/false");
    for (const QString& libreOffice : {QString(), falla}) {
        SCOPED_TRACE(libreOffice.toStdString());
        // A new cache for each round, so no result can be left over from the round before.
        QTemporaryDir cacheNueva;
        ConversionManual conversion(MANUAL, cacheNueva.path(), con(libreOffice, m_instalados.catdoc));
        ASSERT_TRUE(convierte(conversion));
        ASSERT_EQ(conversion.tipo(), ConversionManual::Tipo::Texto) << conversion.mensaje().toStdString();
        EXPECT_TRUE(conversion.texto().contains(QStringLiteral("Última línea del manual de prueba.")));
        EXPECT_TRUE(conversion.texto().contains(QStringLiteral("Descripción")));
    }

    // Both converters exist but fail, which gives Fallo and not SinConvertidor.
    ConversionManual ninguno(MANUAL, cache(), con(falla, falla));
    ASSERT_TRUE(convierte(ninguno));
    EXPECT_EQ(ninguno.tipo(), ConversionManual::Tipo::Fallo);
    EXPECT_TRUE(ninguno.mensaje().startsWith(QStringLiteral("No se pudo leer el manual de SAAI M3")));
}

TEST_F(ConversionManualTest, unEnlacePuestoEnLaCacheNoSeSigue)
{
    if (m_instalados.catdoc.isEmpty())
        GTEST_SKIP() << "catdoc no está instalado";
    // Another user of "C:\" plants links at the names of the converted copy.
    QTemporaryDir suyo;
    ASSERT_TRUE(QDir().mkpath(cache()));
    QStringList objetivos;
    for (const QString& extension : {QStringLiteral(".txt"), QStringLiteral(".sello")}) {
        const QString objetivo = suyo.filePath(QStringLiteral("suyo") + extension);
        QFile f(objetivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("del otro");
        f.close();
        ASSERT_TRUE(QFile::link(objetivo, cache() + QStringLiteral("/SAAIM3") + extension));
        objetivos.append(objetivo);
    }
    ConversionManual conversion(MANUAL, cache(), con(QString(), m_instalados.catdoc));
    ASSERT_TRUE(convierte(conversion));
    ASSERT_EQ(conversion.tipo(), ConversionManual::Tipo::Texto) << conversion.mensaje().toStdString();
    for (const QString& objetivo : objetivos)
        EXPECT_EQ(leeTexto(objetivo), QStringLiteral("del otro"));
    EXPECT_FALSE(QFileInfo(cache() + QStringLiteral("/SAAIM3.txt")).isSymLink());
    EXPECT_TRUE(leeTexto(cache() + QStringLiteral("/SAAIM3.txt"))
                    .contains(QStringLiteral("Última línea del manual de prueba.")));

    // The cached copy serves the next time.
    ConversionManual cacheada(MANUAL, cache(), con(QString(), QString()));
    ASSERT_TRUE(convierte(cacheada));
    EXPECT_EQ(cacheada.tipo(), ConversionManual::Tipo::Texto);
}
