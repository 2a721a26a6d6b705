/*
 * Checks the unpacking of a compressed edition: the three accepted stream formats, the damaged
 * inputs it must refuse, a link in the destination's place and a full disk. The fixture keeps
 * archive and result in one temporary folder, so a test can compare both the unpacked bytes and
 * the files left beside them. A refused archive must leave an older unpacked copy as it was.
 */
#include "EntornoActualizacion.h"
#include "ayudas/DiscoPequeno.h"
#include "catalogue/logica/InflaArchivo.h"
#include "catalogue/logica/NumerosActualizacion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

namespace
{
// The bytes compressed with the given window bits: 15 zlib, 31 gzip, -15 raw deflate.
QByteArray comprime(const QByteArray& datos, int bits)
{
    // Zeroed so that zlib uses its own allocator; deflateInit2 reads those fields.
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound is asked after deflateInit2, so it knows the wrapper in use. The buffer must
    // hold the whole result, because the single deflate call with Z_FINISH returns Z_STREAM_END
    // only if all the output fits.
    QByteArray salida(int(deflateBound(&z, uLong(datos.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.constData()));
    z.avail_in = uInt(datos.size());
    z.next_out = reinterpret_cast<Bytef*>(salida.data());
    z.avail_out = uInt(salida.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // Cut to the bytes written: zeros left at the end would count as data after the stream.
    salida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return salida;
}

class InflaArchivoTest : public testing::Test
{
protected:
    QString ruta(const QString& nombre) const { return m_dir.filePath(nombre); }
    // Any input is saved under the same archive name, so the expected messages name
    // ACTE0002.mdb.mz even when the bytes come from another fixture.
    Fallo inflaBytes(const QByteArray& archivo, qint64 limite = InflaArchivo::LIMITE_EDICION)
    {
        BdPrueba::escribeArchivo(ruta(QStringLiteral("ACTE0002.mdb.mz")), archivo);
        return InflaArchivo::inflaArchivo(ruta(QStringLiteral("ACTE0002.mdb.mz")), ruta(QStringLiteral("ACTE0002.mdb")),
                                          limite);
    }
    QByteArray inflado() const { return BdPrueba::leeArchivo(ruta(QStringLiteral("ACTE0002.mdb"))); }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show.
    QStringList archivos() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(InflaArchivoTest, unFlujoZlibGzipODeflateDaLaEdicionEntera)
{
    const QByteArray mdb = FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb"));
    const struct
    {
        const char* nota;
        QByteArray archivo;
    } casos[] = {
        {"el archivo de la asociacion (zlib)", FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb.mz"))},
        {"gzip", comprime(mdb, MAX_WBITS + 16)},
        {"deflate sin envoltura", comprime(mdb, -MAX_WBITS)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        ASSERT_EQ(inflaBytes(caso.archivo), std::nullopt);
        EXPECT_TRUE(inflado() == mdb);
    }
}

TEST_F(InflaArchivoTest, unArchivoTruncadoDanadoOExcesivoNoDejaNada)
{
    const QByteArray bueno = FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb.mz"));
    QByteArray sumaCambiada = bueno;
    // A zlib stream ends in a four-byte checksum, so this leaves the compressed data whole and
    // only the sum wrong. XOR with a nonzero value always changes the byte.
    sumaCambiada[sumaCambiada.size() - 1] = char(sumaCambiada.back() ^ 0x55);
    QByteArray datosCambiados = bueno;
    // Forty bytes inside the compressed data, well past the two-byte header, so the stream still
    // starts as a valid one.
    for (qsizetype i = 100; i < 140; ++i)
        datosCambiados[i] = char(0xff);
    const struct
    {
        const char* nota;
        QByteArray archivo;
        qint64 limite;
        const char* descripcion;
    } casos[] = {
        {"la fixtura truncada", FixturasCatalogo::lee(QStringLiteral("ACTE0005.mdb.mz")), InflaArchivo::LIMITE_EDICION,
         "El archivo ACTE0002.mdb.mz está incompleto: la edición comprimida termina antes de tiempo."},
        {"sin los cuatro bytes de su suma", bueno.chopped(4), InflaArchivo::LIMITE_EDICION,
         "El archivo ACTE0002.mdb.mz está incompleto: la edición comprimida termina antes de tiempo."},
        {"suma de comprobacion alterada", sumaCambiada, InflaArchivo::LIMITE_EDICION,
         "El archivo ACTE0002.mdb.mz está dañado: su suma de comprobación no coincide."},
        {"datos alterados", datosCambiados, InflaArchivo::LIMITE_EDICION,
         "El archivo ACTE0002.mdb.mz está dañado: sus datos comprimidos no son válidos."},
        {"datos despues del final", bueno + "resto", InflaArchivo::LIMITE_EDICION,
         "El archivo ACTE0002.mdb.mz tiene datos después del final de la edición comprimida."},
        {"pasa del limite", bueno, 270335,
         "El archivo ACTE0002.mdb.mz descomprimido pasa del límite de 270335 bytes."},
        {"texto que no esta comprimido", "Esto no es una edición\r\n", InflaArchivo::LIMITE_EDICION,
         "El archivo ACTE0002.mdb.mz está dañado: sus datos comprimidos no son válidos."},
        {"vacio", "", InflaArchivo::LIMITE_EDICION, "El archivo ACTE0002.mdb.mz está vacío."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        // An older unpacked copy is left as it was, never replaced by part of an edition.
        BdPrueba::escribeArchivo(ruta(QStringLiteral("ACTE0002.mdb")), "anterior");
        const Fallo f = inflaBytes(caso.archivo, caso.limite);
        ASSERT_TRUE(f.has_value());
        // Every refusal here has the same number; only the message tells the cases apart.
        EXPECT_EQ(f->numero, NumeroActualizacion::FORMATO_NO_RECONOCIDO);
        EXPECT_EQ(f->descripcion, QString::fromUtf8(caso.descripcion));
        EXPECT_EQ(inflado(), "anterior");
        EXPECT_EQ(archivos(), QStringList({QStringLiteral("ACTE0002.mdb"), QStringLiteral("ACTE0002.mdb.mz")}));
    }
    // The limit is inclusive: the edition has 270336 bytes, so this limit lets it through while
    // 270335, one less, was refused above. This time the older copy is replaced.
    ASSERT_EQ(inflaBytes(bueno, 270336), std::nullopt);
    EXPECT_EQ(inflado().size(), 270336);
}

TEST_F(InflaArchivoTest, unEnlacePuestoEnElNombreDeLaEdicionNoSeSigue)
{
    // Planted by another user of "C:\" while the archive downloads.
    QTemporaryDir suyo;
    const QString objetivo = suyo.filePath(QStringLiteral("base_de_otro.mdb"));
    BdPrueba::escribeArchivo(objetivo, "datos del otro");
    ASSERT_TRUE(QFile::link(objetivo, ruta(QStringLiteral("ACTE0002.mdb"))));
    ASSERT_EQ(inflaBytes(FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb.mz"))), std::nullopt);
    // The result takes the link's place as a regular file; writing through the link would have
    // changed the target in the other folder.
    EXPECT_EQ(BdPrueba::leeArchivo(objetivo), "datos del otro");
    EXPECT_FALSE(QFileInfo(ruta(QStringLiteral("ACTE0002.mdb"))).isSymLink());
    EXPECT_TRUE(inflado() == FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb")));
}

TEST_F(InflaArchivoTest, conElDiscoLlenoEsElError61YNoQuedaNada)
{
    DiscoPequeno disco(ruta(QStringLiteral("C")));
    ZV_MONTA_DISCO(disco);
    const QString archivo = ruta(QStringLiteral("ACTE0002.mdb.mz"));
    BdPrueba::escribeArchivo(archivo, FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb.mz")));
    // The archive lies outside the small disk, so the shortage meets the writing of the edition
    // and not the reading.
    const QString destino = disco.carpeta() + QStringLiteral("/ACTE0002.mdb");
    ASSERT_TRUE(disco.llena(64 * 1024));
    const Fallo f = InflaArchivo::inflaArchivo(archivo, destino);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, 61);
    EXPECT_EQ(f->descripcion, QStringLiteral("Disco lleno: no cabe el archivo '%1'").arg(destino));
    // Only the filler remains: no partial edition, not even under a hidden name.
    EXPECT_EQ(QDir(disco.carpeta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("relleno")});
}
