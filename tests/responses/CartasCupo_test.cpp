#include "EntornoRespuestas.h"

#include <gtest/gtest.h>

namespace
{
class CartasCupoTest : public ::testing::Test
{
protected:
    void SetUp() override { e.copia(QStringLiteral("d1234001.err"), e.valRec()); }

    EntornoRespuestas e{QStringLiteral("prueba_cartas_cupo"), {catalogoDeRespuestas()}};
};
} // namespace

TEST_F(CartasCupoTest, filasComoEstanYElEnviadoDelDia)
{
    // The sent file carries the day of the year, not the answer's "err".
    e.copia(QStringLiteral("D1234001.045"), e.valEnv());
    e.escribe(e.valEnv(), QStringLiteral("D1234001.err"), "NOMBRE DE LA RESPUESTA\r\n");
    const CargaRevision c = e.carga(QStringLiteral("d1234001.err"), TipoRespuesta::CartasCupo);
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    const auto error = [](const char* tipo, const char* registro, const char* numero, const char* consecutivo,
                          const char* linea) {
        const QString l = QString::fromLatin1(linea);
        return fila("ERROR", "",
                    QStringLiteral("Tipo Error: %1 - Registro:%2").arg(QLatin1String(tipo), QLatin1String(registro)) +
                        u(u" - Número:") + QLatin1String(numero) + QStringLiteral(" - Consecutivo: ") +
                        QLatin1String(consecutivo) + u(u" - Línea:") + l,
                    {tipo, registro, numero, consecutivo, linea});
    };
    comparaFilas(c.filas,
                 {
                     fila("FIRMA", "1000001", QStringLiteral("ACUSE001 - Folio CC:00001 - A.G.D.: 0002 - S.D.F.: 01"),
                          {"00001", "0002", "01", "ACUSE001"}),
                     // Error rows name no operation; leading zeros stay.
                     error("3", "005", "03", "01", "0012"),
                     // Lower-case "f" is an error record.
                     error("A", "007", "04", "05", "0002"),
                     // The empty line is no record; a short line gives what it holds.
                     error("", "005", "", "", ""),
                     error("3", "009", "07", "99", "0009"),
                 });
    EXPECT_EQ(c.detalle.texto, QStringLiteral("[0001] => CARTA|1|\n\n[0002] => CUPO|2|\n\n"));
    EXPECT_EQ(c.detalle.base.negrita, false);
}

TEST_F(CartasCupoTest, revisionEnTextoConElCatalogo)
{
    const TextoRevision r = e.revisa(QStringLiteral("d1234001.err"));
    EXPECT_FALSE(r.fallo) << r.texto.toStdString();
    EXPECT_EQ(r.texto, EntornoRespuestas::encabezado(QStringLiteral("d1234001.err")) +
                           u(u"Patente: 1234   Pedimento: 1000001   A.G.D.: 0002   S.D.F.: 01   Folio CC:00001   "
                             u"Acuse Electrónico:ACUSE001\r\n\r\n") +
                           // Consecutivo 01 is looked up as "1" (the row written "01" is never found), and of the rows
                           // of campo 3 and campo 0 the first one the catalogue returns.
                           u(u"Tipo Error: 3  -  Registro: 5  -  Número: 3  -  Consecutivo: 01  -  Línea: 12\r\n") +
                           QStringLiteral("CAMPO TRES DEL REGISTRO\r\n\r\n") +
                           // An entry of campo 0 holds for any field; the type compares as the database compares text.
                           u(u"Tipo Error: A  -  Registro: 7  -  Número: 4  -  Consecutivo: 05  -  Línea: 2\r\n") +
                           QStringLiteral("TIPO A, CUALQUIER CAMPO\r\n\r\n") +
                           // Nothing to look up, or nothing found: a blank line.
                           u(u"Tipo Error:   -  Registro: 5  -  Número:   -  Consecutivo:   -  Línea: \r\n\r\n") +
                           u(u"Tipo Error: 3  -  Registro: 9  -  Número: 7  -  Consecutivo: 99  -  Línea: 9\r\n\r\n"));
}
