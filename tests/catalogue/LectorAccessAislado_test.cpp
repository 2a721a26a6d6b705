/*
 * Checks how an edition travels from the separate reader program to the caller, and what happens
 * when that program misbehaves. The first tests build the byte stream by hand with small helpers,
 * feed it in pieces to LectorFlujoEdicion and look at what reaches a ColectorEdicion. The later
 * ones run LectorAccessAislado with shell scripts in place of the reader, which hang, crash, write
 * files or send rubbish. Bad data and a failing reader are both reported as an unreadable edition,
 * with the file's name, while a reader that cannot be started gets an error of its own.
 */
#include "EntornoActualizacion.h"
#include "catalogue/logica/LectorAccessAislado.h"
#include "catalogue/logica/LectorAccessFlujo.h"
#include "catalogue/logica/NumerosActualizacion.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
// Only the file name appears in the message: leeFlujo passes /c/ACTE0002.mdb and the folder is not
// repeated.
const QString PREFIJO = QStringLiteral("La base de datos de la edición ACTE0002.mdb no se puede leer: ");

// Builds one record: a type letter, the length of the data in four bytes with the lowest first,
// then the data. A length of 1000 is written e8 03 00 00.
QByteArray registro(char tipo, const QByteArray& datos)
{
    QByteArray r(1, tipo);
    const quint32 n = quint32(datos.size());
    for (int i = 0; i < 4; ++i)
        r.append(char((n >> (8 * i)) & 0xff));
    return r + datos;
}

// A number is the marker 1 and eight bytes, lowest first. The cast to unsigned keeps the bit
// pattern of negative numbers while it is shifted.
QByteArray entero(qint64 n)
{
    QByteArray r(1, '\1');
    for (int i = 0; i < 8; ++i)
        r.append(char((quint64(n) >> (8 * i)) & 0xff));
    return r;
}

// A text is the marker 2, its length and its bytes. The length counts UTF-8 bytes, not characters:
// "Descripción" has 11 characters and a length of 12.
QByteArray texto(const QByteArray& utf8)
{
    QByteArray r(1, '\2');
    const quint32 n = quint32(utf8.size());
    for (int i = 0; i < 4; ++i)
        r.append(char((n >> (8 * i)) & 0xff));
    return r + utf8;
}

QByteArray tabla(int i)
{
    return registro('T', QByteArray(1, char(i)));
}

// The tables from..6, all empty, and the end.
QByteArray restoVacio(int desde)
{
    QByteArray r;
    for (int i = desde; i < 7; ++i)
        r += tabla(i);
    return r + registro('Z', {});
}

// A sound ERRORESB row: num_error, descripcion, solucion.
QByteArray filaB(const QByteArray& solucion = QByteArray(1, '\0'))
{
    // The default solucion is a single zero byte, the mark for no value, which is allowed in this
    // column.
    return registro('F', entero(7) + texto("Descripción") + solucion);
}

// Keeps the collector beside the failure, so that a test can look at the rows as well as the
// result.
struct Leido
{
    Fallo fallo;
    ColectorEdicion colector;
};

// Feeds the bytes in pieces of trozo and stops at the first failure; ten bytes in pieces of four
// go as 4, 4 and 2. The collector belongs to the result, which is declared before the parser that
// fills it.
Leido leeFlujo(const QByteArray& bytes, qsizetype trozo)
{
    Leido r;
    LectorFlujoEdicion flujo(r.colector, QStringLiteral("/c/ACTE0002.mdb"));
    for (qsizetype i = 0; i < bytes.size() && !r.fallo; i += trozo)
        r.fallo = flujo.agrega(QByteArrayView(bytes).sliced(i, std::min(trozo, bytes.size() - i)));
    // Bytes left over, or a stream with neither its end nor a failure sent by the reader, count as
    // incomplete. The number 0 keeps this apart from a rejection by the parser itself, so a
    // rejection test cannot pass by mere lack of data.
    if (!r.fallo && (!flujo.sinRestos() || (!flujo.terminado() && !flujo.errorDelLector())))
        r.fallo = Error{0, QStringLiteral("incompleto")};
    if (!r.fallo && flujo.errorDelLector())
        r.fallo = flujo.errorDelLector();
    return r;
}
} // namespace

TEST(LectorFlujoEdicion, loQueEscribeElLectorSeLeeIgualEnTrozosDeCualquierTamano)
{
    // The values sit at the edges: the largest Long, characters of two and four bytes in UTF-8,
    // and an empty text next to a missing one.
    ContenidoEdicion contenido;
    contenido.filas[1] = {{qlonglong(-32768), QStringLiteral("Ñandú «ü» 😀"), QVariant(QMetaType(QMetaType::QString))},
                          {qlonglong(2147483647), QString(QLatin1String("")), QStringLiteral("solución")}};
    contenido.filas[6] = {{qlonglong(3), QStringLiteral("información")}};
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("flujo"));
    {
        // The inner block closes the file before it is read back, so that buffered bytes are on
        // disk.
        std::FILE* salida = std::fopen(QFile::encodeName(archivo).constData(), "wb");
        ASSERT_TRUE(salida);
        EscritorFlujoEdicion escritor(salida);
        EXPECT_FALSE(EdicionCatalogo::entrega(contenido, escritor));
        EXPECT_TRUE(escritor.fin());
        std::fclose(salida);
    }
    const QByteArray bytes = BdPrueba::leeArchivo(archivo);
    // One byte at a time cuts through each length and each accented letter, three falls at
    // shifting places, and 4096 takes the whole stream at once.
    for (const qsizetype trozo : {qsizetype(1), qsizetype(3), qsizetype(4096)}) {
        SCOPED_TRACE(trozo);
        const Leido leido = leeFlujo(bytes, trozo);
        ASSERT_FALSE(leido.fallo) << leido.fallo->texto().toStdString();
        EXPECT_EQ(leido.colector.contenido.filas, contenido.filas);
        // Checked apart because a null QString and an empty one compare equal, so the comparison
        // of rows would not tell them apart.
        EXPECT_TRUE(leido.colector.contenido.filas[1][0][2].isNull());
        EXPECT_FALSE(leido.colector.contenido.filas[1][1][1].isNull());
    }
}

TEST(LectorFlujoEdicion, loQueNoCumpleLaFormaEsUnaEdicionRechazada)
{
    const QByteArray nulo(1, '\0');
    const struct
    {
        const char* nota;
        // Each stream breaks one rule. The oversized length is ff ff ff 7f, that is 2147483647,
        // with no data behind it; 1 << 31 is 2147483648, one more than a Long holds; the chopped
        // text announces three bytes and brings two.
        QByteArray bytes;
    } casos[] = {
        {"una tabla fuera de orden", tabla(1) + restoVacio(2)},
        {"una tabla repetida", tabla(0) + tabla(0) + restoVacio(1)},
        {"un registro antes de su tabla", filaB() + restoVacio(0)},
        {"un tipo que no se conoce", tabla(0) + registro('Q', {}) + restoVacio(1)},
        {"un largo que rebasa el limite", tabla(0) + registro('F', {}).left(1) + QByteArray("\xff\xff\xff\x7f", 4)},
        {"un numero donde va texto", tabla(0) + tabla(1) + registro('F', entero(7) + entero(8) + nulo) + restoVacio(2)},
        {"sin valor en una columna requerida", tabla(0) + tabla(1) + registro('F', nulo + texto("x") + nulo) + restoVacio(2)},
        {"un numero que no cabe en un Long", tabla(0) + tabla(1) + registro('F', entero(qint64(1) << 31) + texto("x") + nulo) +
                                                  restoVacio(2)},
        {"UTF-8 no valido", tabla(0) + tabla(1) + registro('F', entero(7) + texto("\xc3\x28") + nulo) + restoVacio(2)},
        {"un texto mas largo que su registro", tabla(0) + tabla(1) + registro('F', entero(7) + texto("abc").chopped(1)) +
                                                   restoVacio(2)},
        {"una columna de sobra", tabla(0) + tabla(1) + registro('F', entero(7) + texto("x") + nulo + nulo) + restoVacio(2)},
        {"una columna de menos", tabla(0) + tabla(1) + registro('F', entero(7) + texto("x")) + restoVacio(2)},
        {"el fin antes de las siete tablas", tabla(0) + registro('Z', {})},
        {"datos tras el fin", restoVacio(0) + tabla(0)},
        {"una falla con un numero ajeno", registro('E', QByteArray("\x01\x00\x00\x00", 4) + "x")},
        {"una falla sin mensaje", registro('E', QByteArray("\x2d\x00\x00\x00", 4))},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Leido leido = leeFlujo(caso.bytes, 4096);
        ASSERT_TRUE(leido.fallo);
        // The same number and message for all the cases: the caller learns that the data was not
        // valid, not which rule it broke.
        EXPECT_EQ(leido.fallo->numero, NumeroActualizacion::FORMATO_NO_RECONOCIDO);
        EXPECT_EQ(leido.fallo->descripcion, PREFIJO + QStringLiteral("su lector entregó datos no válidos."));
    }
    // The reader's own failure arrives as it sent it.
    const Leido falla = leeFlujo(tabla(0) + registro('E', QByteArray("\x06\x0c\x00\x00", 4) + "La edición no tiene la tabla X."),
                                 7);
    // Pieces of seven split the failure record: the table record takes six bytes, so the first
    // piece ends just after the letter E. The number's bytes 06 0c 00 00 are read as 3078.
    ASSERT_TRUE(falla.fallo);
    EXPECT_EQ(falla.fallo->numero, NumeroActualizacion::TABLA_NO_ENCONTRADA);
    EXPECT_EQ(falla.fallo->descripcion, QStringLiteral("La edición no tiene la tabla X."));
}

namespace
{
// A reader program that misbehaves as its shell script says.
class LectorHostil : public testing::Test
{
protected:
    // Writes the script as an executable and reads a sound edition through it, so a failure can
    // only come from the script. The limits arrive by value, and setting the program does not
    // alter the caller's copy.
    Fallo lee(const QByteArray& guion, LectorAccessAislado::Limites limites = {})
    {
        const QString programa = m_dir.filePath(QStringLiteral("lector"));
        BdPrueba::escribeArchivo(programa, "#!/bin/sh\n" + guion + "\n");
        QFile::setPermissions(programa, QFile::ReadOwner | QFile::ExeOwner);
        BdPrueba::escribeArchivo(m_edicion, FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb")));
        limites.programa = programa;
        ColectorEdicion colector;
        return LectorAccessAislado::lee(m_edicion, colector, limites);
    }

    QTemporaryDir m_dir;
    // Needs m_dir to be declared before it, since its path is built from that folder.
    QString m_edicion = m_dir.filePath(QStringLiteral("ACTE0002.mdb"));
};
} // namespace

TEST_F(LectorHostil, cadaFallaDelLectorEsUnaEdicionRechazadaQueNombraElArchivo)
{
    // A reader that never writes meets the first limit; one that writes without end, the second.
    LectorAccessAislado::Limites sinDatos;
    sinDatos.segundosSinDatos = 1;
    LectorAccessAislado::Limites total;
    total.segundosEnTotal = 2;
    const struct
    {
        const char* nota;
        QByteArray guion;
        // The second case announces a record of 1000 bytes and sends one each tenth of a second.
        // It is not silent long enough for the first limit, and would need some 100 seconds to
        // finish, so the total of 2 seconds is what stops it.
        LectorAccessAislado::Limites limites;
        // In the last case tr removes the letters T, F, E and Z from the random bytes, so the
        // first byte can never pass for a known record type.
        const char* porque;
    } casos[] = {
        {"se cuelga sin escribir", "exec sleep 600", sinDatos, "su lector dejó de responder durante 1 segundos"},
        {"escribe sin terminar nunca", "printf 'T\\350\\003\\000\\000'; while :; do printf x; sleep 0.1; done", total,
         "su lector no terminó en 2 segundos"},
        {"escribe un archivo", "exec dd if=/dev/zero of=\"$(dirname \"$0\")/basura\" bs=1k count=1 2>/dev/null", {},
         "su lector intentó escribir un archivo"},
        {"se detiene por un fallo", "kill -SEGV $$", {}, "su lector se detuvo por un fallo (señal 11)"},
        {"termina con error", "exit 7", {}, "su lector terminó con el código 7"},
        {"termina sin entregar nada", "exit 0", {}, "su lector terminó antes de entregarla completa"},
        {"corta un registro", "printf 'T\\001\\000\\000\\000'", {}, "su lector entregó datos no válidos"},
        {"entrega basura", "head -c 4096 /dev/urandom | tr -d 'TFEZ'", {}, "su lector entregó datos no válidos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Fallo f = lee(caso.guion, caso.limites);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->numero, NumeroActualizacion::FORMATO_NO_RECONOCIDO);
        EXPECT_EQ(f->descripcion, PREFIJO + QString::fromUtf8(caso.porque) + QLatin1Char('.'));
    }
    // An empty file is accepted, since opening it may succeed before the write is refused; what
    // must not be there is content.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("basura"))) &&
                 QFileInfo(m_dir.filePath(QStringLiteral("basura"))).size() > 0);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST_F(LectorHostil, elLectorNoPasaDeSuLimiteDeMemoria)
{
    LectorAccessAislado::Limites limites;
    // 256 << 20 is 268435456 bytes, the 256 MiB of the message. The script asks for twice that,
    // catches the MemoryError and exits with 3; if it got the memory it would send a record
    // instead, and the message would differ.
    limites.bytesMemoria = qint64(256) << 20;
    // Half a GiB, touched, is past the limit; the reader says so with its status.
    const Fallo f = lee("exec " ZV_PYTHON3 " -c 'import sys\ntry:\n  b = bytearray(512 << 20)\nexcept MemoryError:\n"
                        "  sys.exit(3)\nsys.stdout.buffer.write(b\"T\\x00\\x00\\x00\\x00\")'",
                        limites);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->descripcion, PREFIJO + QStringLiteral("su lector necesitó más memoria de la permitida (256 MiB)."));
}
#endif

TEST(LectorAccessAislado, unLectorQueFaltaNoSeConfundeConLaEdicion)
{
    LectorAccessAislado::Limites limites;
    limites.programa = QStringLiteral("/no/existe/zuvuzo-lector-edicion");
    const Resultado<ContenidoEdicion> r =
        LectorAccessAislado::leeTodo(FixturasCatalogo::ruta(QStringLiteral("ACTE0002.mdb")), limites);
    ASSERT_FALSE(r.ok());
    // Not FORMATO_NO_RECONOCIDO: the edition was not even opened, so the failure must not speak
    // against it.
    EXPECT_EQ(r.error().numero, NumeroError::ARCHIVO_NO_ENCONTRADO);
    // Only the start is compared; what follows the parenthesis is the reason for the failed start
    // and is left open.
    EXPECT_TRUE(r.error().descripcion.startsWith(
        QStringLiteral("No se pudo iniciar el lector de ediciones /no/existe/zuvuzo-lector-edicion (")))
        << r.error().descripcion.toStdString();
}
