/*
 * Checks the list rows and the detail box for transit answers. SetUp places the answer in tra_rec,
 * and copiaEnviado adds the sent file to tra_env only when a test wants it, so the load can be
 * seen with and without its second source. The rows depend on the answer alone and are compared
 * with the same list in both situations, while the detail text depends on the sent file.
 */
#include "EntornoRespuestas.h"
#include "responses/logica/Transito.h"

#include <gtest/gtest.h>

namespace
{
class TransitoTest : public ::testing::Test
{
protected:
    void SetUp() override { e.copia(QStringLiteral("t1234001.err"), e.carpetaDe(QStringLiteral("tra_rec"))); }

    // The sent file's name differs from the answer's only in the case of the first letter, T
    // against t; the data file is told apart by .enviado and loses that suffix in the copy.
    void copiaEnviado() const
    {
        e.copia(QStringLiteral("T1234001.err.enviado"), e.carpetaDe(QStringLiteral("tra_env")),
                QStringLiteral("T1234001.err"));
    }

    CargaRevision carga(const QString& archivo = QStringLiteral("t1234001.err")) const
    {
        return e.carga(archivo, TipoRespuesta::Transito);
    }

    EntornoRespuestas e{QStringLiteral("prueba_transito")};
};

// The rows of tests/responses/datos/t1234001.err, in file order.
QList<FilaResultado> filasEsperadas()
{
    FilaResultado firma = fila("FIRMA", "1234567", QStringLiteral("12345678"));
    firma.texto = QStringLiteral("1234567");
    const QString numeroError = u(u" - Número Error:");
    // Fixed widths: pedimento 7, registro 3, tipo 3, campo 2 and number 2 make 17 characters, and
    // what follows is the description. The f00 line stops at 16, so its number is the single digit
    // 0.
    return {
        fila("ERROR", "1234567",
             QStringLiteral("Registro:501 - Tipo:123 - Campo:01") + numeroError + QStringLiteral("05"),
             {"501", "123", "01", "05", "CAMPO NO VALIDO"}),
        firma,
        // "C" adds no row, nor does the empty line; lower-case "c" and "f" are errors.
        fila("ERROR", "1234568",
             QStringLiteral("Registro:c01 - Tipo:123 - Campo:01") + numeroError + QStringLiteral("05"),
             {"c01", "123", "01", "05", "MINUSCULA C"}),
        fila("ERROR", "1234568",
             QStringLiteral("Registro:f00 - Tipo:000 - Campo:00") + numeroError + QStringLiteral("0"),
             {"f00", "000", "00", "0"}),
        // Exactly 17 characters: no description.
        fila("ERROR", "1234569",
             QStringLiteral("Registro:502 - Tipo:001 - Campo:02") + numeroError + QStringLiteral("07"),
             {"502", "001", "02", "07"}),
        // A short line gives what it holds, never a failure.
        fila("ERROR", "1234570", QStringLiteral("Registro:501 - Tipo: - Campo:") + numeroError, {"501"}),
        fila("ERROR", "1234571",
             QStringLiteral("Registro:501 - Tipo:123 - Campo:01") + numeroError + QStringLiteral("05"),
             {"501", "123", "01", "05", u(u"DESCRIPCIÓN CON Ñ")}),
    };
}
} // namespace

TEST_F(TransitoTest, filasYArchivoEnviadoEnNegrita)
{
    copiaEnviado();
    const CargaRevision c = carga();
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    comparaFilas(c.filas, filasEsperadas());
    EXPECT_EQ(c.detalle.texto, u(u"[0001] => TRANSITO|1234567|\n\n[0002] => SEGUNDA LÍNEA\n\n"));
    // Unlike the other kinds, the sent file keeps the load's bold type.
    EXPECT_EQ(c.detalle.base.negrita, true);
    EXPECT_TRUE(c.detalle.tramos.isEmpty());
    // The sent name takes a capital first letter and a lower-case extension, however the answer's
    // own name is written.
    EXPECT_EQ(Transito::nombreEnviado(ArchivoRespuesta(QStringLiteral("t0001123.ERR"))),
              QStringLiteral("T0001123.err"));
}

TEST_F(TransitoTest, sinArchivoEnviadoLasFilasQuedan)
{
    const CargaRevision c = carga();
    EXPECT_EQ(c.mensaje(), QStringLiteral("No se encuentra el archivo juliano"));
    comparaFilas(c.filas, filasEsperadas());
    EXPECT_TRUE(c.detalle.texto.isEmpty());

    // An answer of "C" lines only lists nothing and still shows the sent file.
    copiaEnviado();
    // The character after the seven-digit pedimento decides: both lines hold C there, whatever
    // follows it.
    e.escribe(e.carpetaDe(QStringLiteral("tra_rec")), QStringLiteral("t1234002.err"), "1234567C\r\n7654321C0000\r\n");
    e.escribe(e.carpetaDe(QStringLiteral("tra_env")), QStringLiteral("T1234002.err"), "UNO\r\n");
    const CargaRevision soloC = carga(QStringLiteral("t1234002.err"));
    EXPECT_FALSE(soloC.fallo);
    EXPECT_TRUE(soloC.filas.isEmpty());
    EXPECT_EQ(soloC.detalle.texto, QStringLiteral("[0001] => UNO\n\n"));
}
