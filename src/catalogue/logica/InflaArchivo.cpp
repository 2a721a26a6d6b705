/*
 * Decompresses an archive in pieces of 64 KiB and puts the result in place after the whole stream
 * has been inflated. inflaArchivo opens the archive and a passing file, wraps the latter as a
 * device and leaves the work to infla. infla picks the wrapper from the first bytes, then reads,
 * inflates and writes in turn until the input runs out, and its errors name the archive.
 */
#include "catalogue/logica/InflaArchivo.h"

#include "catalogue/logica/NumerosActualizacion.h"
#include "platform/archivos/ArchivoAparte.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <array>

namespace
{
constexpr qsizetype TROZO = 64 * 1024;

// The window bits that tell inflate which wrapper the stream has, read from its first two bytes.
int bitsDeVentana(const unsigned char* inicio, qsizetype largo)
{
    // The gzip signature; the added 16 makes zlib expect a gzip header and trailer.
    if (largo >= 2 && inicio[0] == 0x1f && inicio[1] == 0x8b)
        return MAX_WBITS + 16;
    // A zlib header has method 8 in the low four bits of its first byte, at most 7 in the high
    // four, and its two bytes as one number are a multiple of 31: 0x78 0x9c is 30876, or 996 times
    // 31.
    if (largo >= 2 && (inicio[0] & 0x0f) == Z_DEFLATED && (inicio[0] >> 4) <= 7 &&
        (inicio[0] * 256 + inicio[1]) % 31 == 0)
        return MAX_WBITS;
    // Negative bits mean raw deflate, which carries no checksum. Whatever was not recognised, even
    // a single byte, ends up here for inflate to judge.
    return -MAX_WBITS;
}

Error danado(const QString& nombre, const QString& que)
{
    return Error{NumeroActualizacion::FORMATO_NO_RECONOCIDO, QStringLiteral("El archivo %1 %2.").arg(nombre, que)};
}

// The passing file as the device that infla writes to; the file tells why a write failed.
class SalidaAparte final : public QIODevice
{
public:
    explicit SalidaAparte(ArchivoAparte& archivo) : m_archivo(archivo)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* datos, qint64 largo) override
    {
        if (m_archivo.escribe(datos, largo))
            return largo;
        setErrorString(m_archivo.error());
        return -1;
    }

private:
    ArchivoAparte& m_archivo;
};

// Releases zlib's state on each way out of infla. The flag keeps inflateEnd from a stream that
// inflateInit2 did not set up, and the zeroed z_stream selects zlib's default allocator.
struct Flujo
{
    z_stream z{};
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
        // Catches data after a stream that ended exactly with the previous piece; the check below
        // the inner loop catches leftovers within the same piece.
        if (alFinal)
            return danado(nombre, QStringLiteral("tiene datos después del final de la edición comprimida"));
        flujo.z.next_in = reinterpret_cast<Bytef*>(leido.data());
        flujo.z.avail_in = uInt(leido.size());
        // A full output buffer can leave output waiting inside zlib although the input is used up,
        // so the loop goes on until a call leaves room in the buffer.
        do {
            flujo.z.next_out = destino.data();
            flujo.z.avail_out = uInt(destino.size());
            const int r = inflate(&flujo.z, Z_NO_FLUSH);
            // zlib's messages are "incorrect data check" or "incorrect length check" when the
            // trailer disagrees with the data, hence the search for "check".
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
            // Tested before the write, so salida is never handed more than limite bytes; a total
            // of exactly limite passes.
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
    // inflate does not report a cut stream as corrupt, it merely wants more input, so the missing
    // Z_STREAM_END is what gives it away.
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
    // Written beside the real name under a fresh one and put in its place only once complete and
    // checked: a link planted at the real name is replaced, never written through.
    const QString nombreDestino = QFileInfo(destino).fileName();
    ArchivoAparte aparte(destino);
    if (!aparte.abre())
        return Error{NumeroError::PERMISO_DENEGADO,
                     QStringLiteral("No se pudo crear el archivo %1: %2").arg(nombreDestino, aparte.error())};
    SalidaAparte salida(aparte);
    Fallo f = infla(entrada, salida, limite, nombre);
    if (!f && !aparte.ponEnSuSitio(ArchivoAparte::Disco::SinEsperar))
        f = Error{NumeroError::PERMISO_DENEGADO,
                  QStringLiteral("No se pudo guardar el archivo %1: %2").arg(nombreDestino, aparte.error())};
    // A full disk can show up as a failed write or a failed placement; in both cases its own error
    // replaces the general one.
    if (f && aparte.discoLleno())
        return errorDiscoLleno(destino);
    return f;
}
