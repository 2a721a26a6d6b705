/*
 * Checks the image number picked for a file, first from the opening four characters of a payment
 * line alone, then from the letter of a file name. The second path joins both: M, C, D, S and P
 * need only the letter, while E opens the file in the payment folder and passes its first line on,
 * so a missing E file gives no image.
 */
#include "EntornoTransferencia.h"
#include "transfer/logica/IconoArchivo.h"

#include <gtest/gtest.h>

TEST(IconoArchivo, elPagoPorSuPrimeraLinea)
{
    const struct
    {
        QByteArray linea;
        int esperado;
    } casos[] = {
        {"0003|resto", 12}, {"0005", 3}, {"0008", 4}, {"0009", 7}, {"0011", 5}, {"0004", 10},
        {"00", 10},         {"", 10},    {"00ab", 10}, {"0099", 10}, {"00 3", 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea.toStdString());
        EXPECT_EQ(IconoArchivo::deLineaPago(c.linea), c.esperado);
    }
}

TEST(IconoArchivo, porLaLetraDelArchivo)
{
    EntornoTransferencia e;
    // Only up to the carriage return is the first line; the lone line feed belongs to it.
    EntornoTransferencia::escribe(e.pagEnv(), QStringLiteral("E1234003.351"), "0003\r0011\r\n");
    // Dropping the line feed would read 0011 and give 5; kept, the code is unknown and gives 10.
    EntornoTransferencia::escribe(e.pagEnv(), QStringLiteral("E1234004.351"), "00\n11\r\n");
    const struct
    {
        const char* nombre;
        std::optional<int> esperado;
    } casos[] = {
        {"M1234001.351", 2}, {"c1234001.351", 2}, {"d1234001.351", 2}, {"s1234001.351", 8}, {"P1234001.351", 13},
        {"E1234003.351", 12}, {"e1234003.351", 12}, {"E1234004.351", 10}, {"E1234009.351", std::nullopt},
        {"X1234001.351", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(IconoArchivo::deArchivo(QString::fromLatin1(c.nombre), e.pagEnv(), e.estado->rutas), c.esperado);
    }
}
