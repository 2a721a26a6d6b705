// A catalogue archive unpacked as the update run does it, against zlib's own one-call inflate of the
// same stream (uncompress for a zlib stream; inflate to the end for a gzip or a raw deflate one): the
// same bytes when the stream is whole, ends with the input and fits the limit; otherwise a failure that
// leaves neither the database nor a temporary file beside it. A limit one byte short refuses it.
#include "catalogue/logica/InflaArchivo.h"
#include "catalogue/logica/NumerosActualizacion.h"
#include "comun/EntornoFuzz.h"
#include "comun/Exige.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zlib.h>

namespace
{
// Above the edition of the seeds (270 KB), well below anything that would slow a run.
constexpr qint64 LIMITE = 512 * 1024;

// The stream inflated whole, or nothing: corrupt, cut short, followed by more data, or over the limit.
std::optional<QByteArray> referencia(const QByteArray& archivo)
{
    const auto* inicio = reinterpret_cast<const unsigned char*>(archivo.constData());
    const bool gzip = archivo.size() >= 2 && inicio[0] == 0x1f && inicio[1] == 0x8b;
    // RFC 1950: deflate, a window of at most 32 KB, a header that is a multiple of 31.
    const bool zlib = archivo.size() >= 2 && (inicio[0] & 0x0f) == Z_DEFLATED && (inicio[0] >> 4) <= 7 &&
                      (inicio[0] * 256 + inicio[1]) % 31 == 0;
    QByteArray salida(LIMITE + 1, '\0');
    uLongf escritos = uLongf(salida.size());
    uLong leidos = uLong(archivo.size());
    bool completo = false;
    if (zlib) {
        completo = uncompress2(reinterpret_cast<Bytef*>(salida.data()), &escritos, inicio, &leidos) == Z_OK;
    } else {
        z_stream z{};
        if (inflateInit2(&z, gzip ? MAX_WBITS + 16 : -MAX_WBITS) != Z_OK)
            return std::nullopt;
        z.next_in = const_cast<Bytef*>(inicio);
        z.avail_in = uInt(archivo.size());
        z.next_out = reinterpret_cast<Bytef*>(salida.data());
        z.avail_out = uInt(salida.size());
        completo = inflate(&z, Z_FINISH) == Z_STREAM_END;
        escritos = z.total_out;
        leidos = z.total_in;
        inflateEnd(&z);
    }
    if (!completo || leidos != uLong(archivo.size()) || qint64(escritos) > LIMITE)
        return std::nullopt;
    salida.truncate(qsizetype(escritos));
    return salida;
}

QString describe(const Fallo& f)
{
    return f ? f->texto() : QStringLiteral("sin fallo");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static QTemporaryDir carpeta;
    ZV_EXIGE(carpeta.isValid(), carpeta.errorString());
    const QString origen = carpeta.filePath(QStringLiteral("ACTE0002.mdb.mz"));
    const QString destino = carpeta.filePath(QStringLiteral("ACTE0002.mdb"));
    const QByteArray archivo = Fuzz::bytes(datos, tamano);
    Fuzz::escribe(origen, archivo);
    const auto archivos = [&] { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); };
    const QStringList soloOrigen{QStringLiteral("ACTE0002.mdb.mz")};

    const std::optional<QByteArray> esperado = referencia(archivo);
    const Fallo fallo = InflaArchivo::inflaArchivo(origen, destino, LIMITE);
    if (!esperado) {
        ZV_EXIGE(fallo && fallo->numero == NumeroActualizacion::FORMATO_NO_RECONOCIDO, describe(fallo));
        ZV_EXIGE(archivos() == soloOrigen, archivos().join(QLatin1Char(' ')));
        return 0;
    }
    ZV_EXIGE(!fallo, describe(fallo));
    QFile inflado(destino);
    ZV_EXIGE(inflado.open(QIODevice::ReadOnly) && inflado.readAll() == *esperado,
             QStringLiteral("%1 bytes en lugar de %2").arg(inflado.size()).arg(esperado->size()));
    inflado.close();
    ZV_EXIGE(archivos() == QStringList({QStringLiteral("ACTE0002.mdb"), QStringLiteral("ACTE0002.mdb.mz")}),
             archivos().join(QLatin1Char(' ')));
    ZV_EXIGE(QFile::remove(destino), destino);

    if (!esperado->isEmpty()) {
        const Fallo corto = InflaArchivo::inflaArchivo(origen, destino, esperado->size() - 1);
        ZV_EXIGE(corto && corto->numero == NumeroActualizacion::FORMATO_NO_RECONOCIDO, describe(corto));
        ZV_EXIGE(archivos() == soloOrigen, archivos().join(QLatin1Char(' ')));
    }
    return 0;
}
