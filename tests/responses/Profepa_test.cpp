#include "EntornoRespuestas.h"

#include <gtest/gtest.h>

namespace
{
class ProfepaTest : public ::testing::Test
{
protected:
    void SetUp() override { e.copia(QStringLiteral("q1234001.045"), e.carpetaDe(QStringLiteral("prof_rec"))); }

    EntornoRespuestas e{QStringLiteral("prueba_profepa")};
};
} // namespace

TEST_F(ProfepaTest, filasYElEnviadoConLineasSeparadas)
{
    e.copia(QStringLiteral("P1234001.045"), e.carpetaDe(QStringLiteral("prof_env")));
    const CargaRevision c = e.carga(QStringLiteral("q1234001.045"), TipoRespuesta::Profepa);
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    const QString linea = u(u" - Línea:");
    comparaFilas(
        c.filas,
        {
            fila("FIRMA", "1000001", QStringLiteral("FIRMA123 - Folio :FOLIO1 - Fecha: 05/03/2024 - Consecutivo: 1"),
                 {"FOLIO1", "05/03/2024", "1", "FIRMA123"}),
            fila("ERROR", "1000001",
                 QStringLiteral("Tipo Error: T1 - Registro:005 - Campo:7 - Consecutivo: 2") + linea +
                     QStringLiteral("0003"),
                 {"T1", "005", "7", "2", "0003", u(u"TEXTO DEL ERROR ÑANDÚ")}),
            // A last field without its closing "|" is not read.
            fila("ERROR", "1000001", QStringLiteral("Tipo Error: T2 - Registro:006 - Campo:8 - Consecutivo: 3") + linea,
                 {"T2", "006", "8", "3"}),
            // Any other line is an error row; the empty line gives none.
            fila("ERROR", "", QStringLiteral("Tipo Error:  - Registro: - Campo: - Consecutivo: ") + linea),
            // The fields it does not close are empty, not the previous record's.
            fila("ERROR", "1000002", QStringLiteral("Tipo Error:  - Registro: - Campo: - Consecutivo: 4") + linea,
                 {"", "", "", "4"}),
        });
    // One blank line between the lines and none at the end.
    EXPECT_EQ(c.detalle.texto, QStringLiteral("[0001] => PROFEPA|1|\n\n[0002] => SEGUNDA|2|"));
    EXPECT_EQ(c.detalle.base.negrita, false);
}

TEST_F(ProfepaTest, revisionEnTexto)
{
    const TextoRevision r = e.revisa(QStringLiteral("q1234001.045"));
    EXPECT_FALSE(r.fallo) << r.texto.toStdString();
    EXPECT_EQ(r.texto,
              EntornoRespuestas::encabezado(QStringLiteral("q1234001.045")) +
                  QStringLiteral("Consecutivo: 1     Pedimento: 1000001     Firma: FIRMA123     Folio:FOLIO1     "
                                 "Fecha: 05/03/2024\r\n") +
                  // The error's text on its own line under the fields.
                  u(u"Consecutivo: 2     Pedimento: 1000001     Error  Registro: 005    Campo: 7    Tipo: T1     "
                    u"Línea: 0003\r\nTEXTO DEL ERROR ÑANDÚ\r\n") +
                  u(u"Consecutivo: 3     Pedimento: 1000001     Error  Registro: 006    Campo: 8    Tipo: T2     "
                    u"Línea: \r\n\r\n") +
                  // Neither the free text nor the empty line is a record here.
                  u(u"Consecutivo: 4     Pedimento: 1000002     Error  Registro:     Campo:     Tipo:      "
                    u"Línea: \r\n\r\n"));
}
