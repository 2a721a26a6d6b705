/*
 * Inflates a compressed stream block by block, so neither the archive nor its contents are held
 * whole in memory. The first block tells which wrapper the stream has, and a single z_stream then
 * carries the state from block to block until the end of the stream. The file version opens both
 * files, leaves the work to the stream version and commits the destination only when that reports
 * no failure.
 */
#include "catalogue/logica/InflaArchivo.h"

#include "catalogue/logica/NumerosActualizacion.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <array>

namespace
{
constexpr qsizetype TROZO = 64 * 1024;

// The window bits that tell inflate which wrapper the stream has, read from its first two bytes.
int bitsDeVentana(const unsigned char* inicio, qsizetype largo)
{
    // These are the two gzip magic bytes; adding 16 makes zlib expect a gzip header and trailer.
    if (largo >= 2 && inicio[0] == 0x1f && inicio[1] == 0x8b)
        return MAX_WBITS + 16;
    // A zlib header has method 8 in the low half of its first byte, a window code up to 7 in the
    // high half, and a big-endian value divisible by 31. For 78 9c: 8, 7, and 120 * 256 + 156 =
    // 30876 = 31 * 996.
    if (largo >= 2 && (inicio[0] & 0x0f) == Z_DEFLATED && (inicio[0] >> 4) <= 7 &&
        (inicio[0] * 256 + inicio[1]) % 31 == 0)
        return MAX_WBITS;
    // Negative bits mean no header and no trailer, so a raw stream has no checksum to compare.
    return -MAX_WBITS;
}

Error danado(const QString& nombre, const QString& que)
{
    return Error{NumeroActualizacion::FORMATO_NO_RECONOCIDO, QStringLiteral("El archivo %1 %2.").arg(nombre, que)};
}

struct Flujo
{
    // Zeroed allocator fields make zlib use its default ones.
    z_stream z{};
    // Set only after inflateInit2 succeeds; from then on every return path of infla releases
    // zlib's state through the destructor.
    bool iniciado = false;
    ~Flujo()
    {
        if (iniciado)
            inflateEnd(&z);
    }
};
} // namespace

Fallo InflaArchivo::infla(QIODevice& entrada, QIODevice& salida, qint64 limite, const QString& nombre)
{
    QByteArray leido = entrada.read(TROZO);
    if (leido.isEmpty())
        return danado(nombre, QStringLiteral("está vacío"));
    Flujo flujo;
    const int bits = bitsDeVentana(reinterpret_cast<const unsigned char*>(leido.constData()), leido.size());
    if (inflateInit2(&flujo.z, bits) != Z_OK)
        return Error{NumeroError::DESBORDAMIENTO, QStringLiteral("No hay memoria para descomprimir el archivo %1.").arg(nombre)};
    flujo.iniciado = true;

    std::array<unsigned char, TROZO> destino{};
    qint64 escritos = 0;
    bool alFinal = false;
    while (!leido.isEmpty()) {
        // The stream ended exactly with the previous block, yet the input holds more; a second
        // gzip member is refused here too.
        if (alFinal)
            return danado(nombre, QStringLiteral("tiene datos después del final de la edición comprimida"));
        flujo.z.next_in = reinterpret_cast<Bytef*>(leido.data());
        flujo.z.avail_in = uInt(leido.size());
        // One input block can inflate to many output buffers. A full buffer may leave output
        // pending inside zlib even with avail_in at 0, so the loop goes round again.
        do {
            flujo.z.next_out = destino.data();
            flujo.z.avail_out = uInt(destino.size());
            const int r = inflate(&flujo.z, Z_NO_FLUSH);
            // zlib's message for a checksum mismatch is "incorrect data check", hence the search
            // for "check".
            if (r == Z_DATA_ERROR)
                return danado(nombre, flujo.z.msg && QByteArray(flujo.z.msg).contains("check")
                                          ? QStringLiteral("está dañado: su suma de comprobación no coincide")
                                          : QStringLiteral("está dañado: sus datos comprimidos no son válidos"));
            if (r == Z_MEM_ERROR)
                return Error{NumeroError::DESBORDAMIENTO,
                             QStringLiteral("No hay memoria para descomprimir el archivo %1.").arg(nombre)};
            if (r == Z_NEED_DICT || r == Z_STREAM_ERROR)
                return danado(nombre, QStringLiteral("está dañado: sus datos comprimidos no son válidos"));
            const qint64 nuevos = qint64(destino.size() - flujo.z.avail_out);
            escritos += nuevos;
            // Tested before the write, so salida never receives more than limite bytes; exactly
            // limite is accepted.
            if (escritos > limite)
                return danado(nombre, QStringLiteral("descomprimido pasa del límite de %1 bytes").arg(limite));
            if (nuevos > 0 && salida.write(reinterpret_cast<const char*>(destino.data()), nuevos) != nuevos)
                return Error{NumeroError::PERMISO_DENEGADO,
                             QStringLiteral("No se pudo escribir la edición descomprimida de %1: %2")
                                 .arg(nombre, salida.errorString())};
            if (r == Z_STREAM_END) {
                alFinal = true;
                break;
            }
            // Z_BUF_ERROR: nothing more can be done with this input; read on.
            if (r == Z_BUF_ERROR)
                break;
        } while (flujo.z.avail_in > 0 || flujo.z.avail_out == 0);
        if (alFinal && flujo.z.avail_in > 0)
            return danado(nombre, QStringLiteral("tiene datos después del final de la edición comprimida"));
        leido = entrada.read(TROZO);
    }
    if (!alFinal)
        return danado(nombre, QStringLiteral("está incompleto: la edición comprimida termina antes de tiempo"));
    return std::nullopt;
}

Fallo InflaArchivo::inflaArchivo(const QString& origen, const QString& destino, qint64 limite)
{
    const QString nombre = QFileInfo(origen).fileName();
    QFile entrada(origen);
    if (!entrada.open(QIODevice::ReadOnly))
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("No se pudo abrir el archivo %1: %2").arg(nombre, entrada.errorString())};
    // Written beside the real name and put in its place only once complete and checked.
    QSaveFile salida(destino);
    if (!salida.open(QIODevice::WriteOnly))
        return Error{NumeroError::PERMISO_DENEGADO,
                     QStringLiteral("No se pudo crear el archivo %1: %2").arg(QFileInfo(destino).fileName(), salida.errorString())};
    if (Fallo f = infla(entrada, salida, limite, nombre)) {
        salida.cancelWriting();
        return f;
    }
    if (!salida.commit())
        return Error{NumeroError::PERMISO_DENEGADO,
                     QStringLiteral("No se pudo guardar el archivo %1: %2").arg(QFileInfo(destino).fileName(), salida.errorString())};
    return std::nullopt;
}
