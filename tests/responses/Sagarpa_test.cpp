/*
 * Checks how the answers to x files are read, both as list rows with a detail box and as review
 * text. The fixture puts the answer in sag_rec before each test, while the sent file, named with S
 * in place of x, reaches sag_env only where a test copies it. Rows come from the answer alone, so
 * one expected list serves the load with the sent file and the load without it.
 */
#include "EntornoRespuestas.h"

#include <gtest/gtest.h>

namespace
{
class SagarpaTest : public ::testing::Test
{
protected:
    void SetUp() override { e.copia(QStringLiteral("x1234001.045"), e.carpetaDe(QStringLiteral("sag_rec"))); }

    EntornoRespuestas e{QStringLiteral("prueba_sagarpa"), {catalogoDeRespuestas()}};
};

QList<FilaResultado> filasEsperadas()
{
    const QString codigo = u(u" - Código:");
    const QString linea = u(u" - Línea:");
    // The trailing list goes tipo, código, línea, registro, while the text puts registro before
    // línea: 3 and 501 change places between the two.
    return {
        fila("FOLIO", "4711", QStringLiteral("FOLIO-0001")),
        fila("ERROR", "",
             QStringLiteral("Tipo:1") + codigo + QStringLiteral("15 - Registro:501") + linea + QStringLiteral("3"),
             {"1", "15", "3", "501"}),
        // Lower-case letters, and fields past the fifth "|" are not read.
        fila("ERROR", "",
             QStringLiteral("Tipo:2") + codigo + QStringLiteral("20 - Registro:502") + linea + QStringLiteral("10"),
             {"2", "20", "10", "502"}),
        // A field that no "|" closes is empty, not the previous record's.
        fila("FOLIO", "", QStringLiteral("4712")),
        fila("ERROR", "", QStringLiteral("Tipo:3") + codigo + QStringLiteral(" - Registro:") + linea, {"3"}),
        fila("FOLIO", "4713", u(u"Recibido con observación")),
    };
}
} // namespace

TEST_F(SagarpaTest, filasYArchivoEnviadoSinNegrita)
{
    e.copia(QStringLiteral("S1234001.045"), e.carpetaDe(QStringLiteral("sag_env")));
    const CargaRevision c = e.carga(QStringLiteral("x1234001.045"), TipoRespuesta::Sagarpa);
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    comparaFilas(c.filas, filasEsperadas());
    // Each line is numbered to four digits and followed by an empty line, the last one included.
    EXPECT_EQ(c.detalle.texto, QStringLiteral("[0001] => SAGARPA|1|\n\n[0002] => CERTIFICADO|2|\n\n"));
    EXPECT_EQ(c.detalle.base.negrita, false);

    // Without the sent file the rows stay and the box stays empty.
    EntornoRespuestas sinEnvio(QStringLiteral("prueba_sagarpa_sin_envio"));
    sinEnvio.copia(QStringLiteral("x1234001.045"), sinEnvio.carpetaDe(QStringLiteral("sag_rec")));
    const CargaRevision falta = sinEnvio.carga(QStringLiteral("x1234001.045"), TipoRespuesta::Sagarpa);
    // A missing sent file sets the failure but does not discard what the answer gave, so fallo
    // does not mean that there are no rows.
    EXPECT_EQ(falta.mensaje(), QStringLiteral("No se encuentra el archivo juliano"));
    comparaFilas(falta.filas, filasEsperadas());
    EXPECT_TRUE(falta.detalle.texto.isEmpty());
}

TEST_F(SagarpaTest, revisionEnTextoConElCatalogo)
{
    // Asked for with a capital X, although SetUp stored the file with a small one.
    const TextoRevision r = e.revisa(QStringLiteral("X1234001.045"));
    EXPECT_FALSE(r.fallo) << r.texto.toStdString();
    // Empty fields keep their labels, and a Descripción line appears only when the catalogue has
    // the error.
    EXPECT_EQ(r.texto, EntornoRespuestas::encabezado(QStringLiteral("X1234001.045")) +
                           u(u"ID. Operación: 4711     Resultado: FOLIO-0001\r\n\r\n") +
                           // Looked up by tipo 1 and código 15, not the other way round.
                           u(u"Error   Tipo: 1    Código: 15    Línea: 3    Registro: 501\r\n") +
                           u(u"Descripción: SIN CERTIFICADO FITOSANITARIO\r\n\r\n") +
                           // An error that the catalogue lacks is followed by a blank line all the same.
                           u(u"Error   Tipo: 2    Código: 20    Línea: 10    Registro: 502\r\n\r\n") +
                           u(u"ID. Operación:      Resultado: 4712\r\n\r\n") +
                           u(u"Error   Tipo: 3    Código:     Línea:     Registro: \r\n\r\n") +
                           u(u"ID. Operación: 4713     Resultado: Recibido con observación\r\n\r\n"));
}
