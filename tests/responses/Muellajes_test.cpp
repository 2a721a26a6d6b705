#include "EntornoRespuestas.h"

#include <gtest/gtest.h>

TEST(Muellajes, filasConImporteYDatosDelContribuyente)
{
    EntornoRespuestas e(QStringLiteral("prueba_muellajes"));
    e.copia(QStringLiteral("p1234001.045"), e.carpetaDe(QStringLiteral("api_rec")));
    e.copia(QStringLiteral("I1234001.045"), e.carpetaDe(QStringLiteral("api_env")));
    const CargaRevision c = e.carga(QStringLiteral("p1234001.045"), TipoRespuesta::MuellajesApi);
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    const QString numero = u(u"  -  Número:");
    comparaFilas(
        c.filas,
        {
            // Fields after the 7th "|" are not read.
            fila("FIRMA", "1234567", QStringLiteral("ABCDEFGH - Importe: $12,345.00"),
                 {"RFC010101AAA", "NAVIERA DEL GOLFO", "AV. PUERTO 1", "COL. CENTRO", "VERACRUZ", "91700"}),
            // Fewer "|": the fields it does not close are empty, not the previous record's.
            fila("FIRMA", "7654321", QStringLiteral("HGFEDCBA - Importe: $1,234.50"), {"RFC2", "NOMBRE DOS"}),
            fila("FIRMA", "1111111", QStringLiteral("FIRMA003 - Importe:")),
            fila("FIRMA", "2222222", QStringLiteral("FIRMA004 - Importe:12AB      "),
                 {"R4", "N4", "D1", "D2", "C4", "CP4"}),
            fila("ERROR", "1234567", QStringLiteral("Registro:01  -  Campo:12") + numero + QStringLiteral("003"),
                 {"01", "12", "003"}),
            fila("ERROR", "7654321", QStringLiteral("Registro:02  -  Campo:") + numero, {"02"}),
        });
    // Each sent line gets a four-digit number and a blank line after it, the last one included, so
    // the text ends in two line feeds.
    EXPECT_EQ(c.detalle.texto, QStringLiteral("[0001] => MUELLAJE|1|\n\n[0002] => BUQUE|2|\n\n"));
    EXPECT_EQ(c.detalle.base.negrita, false);

    // No F or E line: no rows, and the sent file is still shown.
    e.escribe(e.carpetaDe(QStringLiteral("api_rec")), QStringLiteral("p1234001.046"), "1234567\r\n\r\nX\r\n");
    e.escribe(e.carpetaDe(QStringLiteral("api_env")), QStringLiteral("I1234001.046"), "OTRO\r\n");
    const CargaRevision sinRegistros = e.carga(QStringLiteral("p1234001.046"), TipoRespuesta::MuellajesApi);
    EXPECT_FALSE(sinRegistros.fallo);
    EXPECT_TRUE(sinRegistros.filas.isEmpty());
    EXPECT_EQ(sinRegistros.detalle.texto, QStringLiteral("[0001] => OTRO\n\n"));

    // An answer whose sent file is not there: the rows, then the message.
    e.copia(QStringLiteral("p1234001.045"), e.carpetaDe(QStringLiteral("api_rec")), QStringLiteral("p1234001.047"));
    const CargaRevision falta = e.carga(QStringLiteral("p1234001.047"), TipoRespuesta::MuellajesApi);
    EXPECT_EQ(falta.mensaje(), QStringLiteral("No se encuentra el archivo juliano"));
    // The 047 answer is a copy of the 045 one, so equal rows prove that a missing sent file costs
    // only the detail.
    EXPECT_EQ(falta.filas, c.filas);
    EXPECT_TRUE(falta.detalle.texto.isEmpty());
}
