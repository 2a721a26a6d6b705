/*
 * Checks how the two kinds of payment answer are read, from the formatting of amounts and the
 * splitting of a line into records up to the finished rows and the review text. The first two
 * tests call the logic directly on short texts; the others use a fixture that puts an r file and
 * an a file in pag_rec and loads them by name. The a file is read twice, once as rows and once as
 * text, so both views of the same records are held to the same data.
 */
#include "EntornoRespuestas.h"
#include "responses/logica/Numeros.h"
#include "responses/logica/PagoElectronico.h"

#include <gtest/gtest.h>

namespace
{
class PagoTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each TEST_F and calls SetUp once its members exist, so
    // the environment is ready for the copies and each test starts with its own.
    void SetUp() override
    {
        e.copia(QStringLiteral("r1234001.045"), e.carpetaDe(QStringLiteral("pag_rec")));
        e.copia(QStringLiteral("a1234001.045"), e.carpetaDe(QStringLiteral("pag_rec")));
    }

    EntornoRespuestas e{QStringLiteral("prueba_pago"), {catalogoDeRespuestas()}};
};
} // namespace

TEST(Numeros, formatosDeImporte)
{
    struct Caso
    {
        QByteArray texto;
        const char* antes;
        int decimales;
        QString esperado;
        const char* nota;
    };
    // A text that is not a number comes back untouched, with its blanks and without the prefix.
    // Halves round away from zero in decimal: 1.005 gives 1.01, though as a binary double it lies
    // just under the half and would give 1.00. A minus sign goes before the prefix.
    const Caso casos[] = {
        {"000001234567", "$ ", 0, QStringLiteral("$ 1,234,567"), "miles"},
        {"000000250000", "$ ", 0, QStringLiteral("$ 250,000"), "con ceros a la izquierda"},
        {"000000000000", "$ ", 0, QStringLiteral("$ 0"), "cero"},
        {"           7", "$ ", 0, QStringLiteral("$ 7"), "blancos delante"},
        {"0000012345", " $", 2, QStringLiteral(" $12,345.00"), "dos decimales"},
        {"00001234.5", " $", 2, QStringLiteral(" $1,234.50"), "con punto"},
        {"0000001.005", " $", 2, QStringLiteral(" $1.01"), "redondeo"},
        {"1234.5", "$ ", 0, QStringLiteral("$ 1,235"), "sin decimales: redondeo"},
        {"-1234", "$ ", 0, QStringLiteral("-$ 1,234"), "signo delante"},
        {"12AB      ", " $", 2, QStringLiteral("12AB      "), "no es numero: como esta"},
        {"1.2.3", " $", 2, QStringLiteral("1.2.3"), "dos puntos: como esta"},
        {"", " $", 2, QString(), "vacio"},
        {"          ", " $", 2, QStringLiteral("          "), "blancos: como estan"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(Numeros::moneda(c.texto, QString::fromLatin1(c.antes), c.decimales), c.esperado);
    }
}

TEST(RespuestaPago, registrosPorLargoYSaltosDeLinea)
{
    struct Caso
    {
        QByteArray linea;
        QList<bool> pagos;
        const char* nota;
    };
    // The 66 characters split into 7, 1, 8, 8, 2, 2, 8, 6, 12 and 12, which gives the values of
    // the first row expected in the fixture test below.
    const QByteArray pago = "1000001@ABCDEFGH00001234020715032004093015000000250000000001234567";
    // Without a line feed the line is one record, and it needs both the length and the @ to be a
    // payment: 1000001@A has only 9 characters and is an error. With line feeds the @ alone
    // decides, so the same text is then a payment. A final line feed opens no extra record.
    const Caso casos[] = {
        {pago, {true}, "66 con @"},
        {QByteArray(pago).replace('@', 'X'), {false}, "66 sin @"},
        {"1000001@A", {false}, "9 caracteres: error aunque lleve @"},
        {"1000001@A\n1000002XY\n", {true, false}, "con salto: por la @"},
        {"\n\n", {false, false}, "registros vacios entre saltos"},
        {"1000001AB\n1000002CD", {false, false}, "lo que sigue al ultimo salto tambien"},
        {"1000007AB ", {false}, "sin salto: un registro"},
        {"", {}, "linea vacia: ninguno"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        QList<bool> pagos;
        for (const RespuestaPago& r : RespuestaPago::lee(c.linea))
            pagos.append(r.esPago);
        EXPECT_EQ(pagos, c.pagos);
    }
}

TEST_F(PagoTest, filasDelPagoElectronicoSinDetalle)
{
    const CargaRevision c = e.carga(QStringLiteral("r1234001.045"), TipoRespuesta::PagoElectronico);
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    comparaFilas(c.filas, {
                              fila("FIRMA", "1000001", QStringLiteral("ABCDEFGH"),
                                   {"00001234", "02", "07", "15/03/2004", "09:30:15", "$ 250,000", "$ 1,234,567"}),
                              fila("ERROR", "1000002", QStringLiteral("17")),
                              fila("ERROR", "1000003", QStringLiteral("05")),
                              // One line of records that end with line feeds, the last one without.
                              fila("FIRMA", "1000004", QStringLiteral("ZYXWVUTS"),
                                   {"00009999", "01", "01", "05/11/2005", "23:59:01", "$ 0", "$ 7"}),
                              fila("ERROR", "1000005", QStringLiteral("09")),
                              fila("ERROR", "", QString()),
                              fila("ERROR", "1000006", QStringLiteral("11")),
                              fila("ERROR", "1000007", QStringLiteral("13")),
                              // Parts and amounts that read as numbers are formatted; the others stay as they are.
                              fila("FIRMA", "1000008", QStringLiteral("FIRMA008"),
                                   {"00000008", "01", "01", "01/03/1999", "09:30:15", "ABCDEFGHIJKL", "$ 1,000"}),
                          });
    // The type has no sent folder, so there is no file to show and the detail stays as a
    // default-built document.
    EXPECT_EQ(c.detalle, DocumentoDetalle());
}

TEST_F(PagoTest, centralizadoEnLaListaYEnTexto)
{
    const CargaRevision c = e.carga(QStringLiteral("a1234001.045"), TipoRespuesta::PagoElectronicoCentralizado);
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    // Unlike the r rows, the date stays as eight digits and the first field keeps its trailing
    // blank; only the time gets separators.
    comparaFilas(c.filas, {
                              fila("FIRMA", "1000001", QStringLiteral("FIRMA12345"),
                                   {"AAA010101AA1 ", "07", "0000012345", "15032004", "09:30:15"}),
                              fila("ERROR", "1000002", QStringLiteral("007")),
                              // Only "30" opens a payment.
                              fila("ERROR", "1000003", QStringLiteral("015")),
                              fila("ERROR", "1000004", QStringLiteral("020")),
                              fila("ERROR", "", QString()),
                          });
    EXPECT_EQ(c.detalle, DocumentoDetalle());

    // revisa is given only the file name, not the type that carga takes.
    const TextoRevision r = e.revisa(QStringLiteral("a1234001.045"));
    EXPECT_FALSE(r.fallo);
    // The line ends are part of the comparison: a payment and an error with a description are
    // followed by a blank line, an error without one ends in a single CR LF.
    EXPECT_EQ(r.texto,
              EntornoRespuestas::encabezado(QStringLiteral("a1234001.045")) +
                  u(u"Pedimento: 1000001 - Firma: FIRMA12345 - Caja 07 - Operación 0000012345 - Fecha 15032004 - "
                    u"Hora 09:30:15\r\n\r\n") +
                  // 007 is written as it stands and looked up as 7.
                  u(u"Pedimento: 1000002 - Error: 007\r\nDescripción: FIRMA VENCIDA\r\n\r\n") +
                  // Numbers the catalogue lacks, and an empty line, add no description.
                  QStringLiteral("Pedimento: 1000003 - Error: 015\r\n") +
                  QStringLiteral("Pedimento: 1000004 - Error: 020\r\n") + QStringLiteral("Pedimento:  - Error: \r\n"));
}
