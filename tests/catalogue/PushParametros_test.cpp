/*
 * Checks the push of general parameters: reading the push number and the change codes from text,
 * naming the file, and applying its lines. Each line carries a code, a value and a day,
 * enciphered. A due change goes to the column of its code in the loaded row, and for some codes to
 * the shared state, without being saved; a later one is written to the table actualizaciones.
 * Lines are handled in order and a field that is missing takes its value from the line before, so
 * their order matters. A failure ends the run but keeps the rows stored so far.
 */
#include "EntornoActualizacion.h"
#include "catalogue/logica/PushParametros.h"

#include <gtest/gtest.h>

namespace
{
const QDate HOY(2026, 12, 17);
// The day after HOY as a line writes it, so changes with it wait and are stored as 2026-12-18.
const QString MANANA = QStringLiteral("18/12/2026");

// A complete line. Each field is enciphered on its own before lineaPush joins them; the tests of
// incomplete lines call lineaPush directly with fewer fields.
QByteArray linea(const QString& codigo, const QString& valor, const QString& dia)
{
    return lineaPush({cifra(codigo), cifra(valor), cifra(dia)});
}

class PushParametrosTest : public testing::Test
{
protected:
    EstadoCompartido& estado() { return *m_entorno.estado; }
    // Takes the lines of a whole file in one call, since fields carry over from line to line.
    Fallo aplica(const QList<QByteArray>& lineas) { return PushParametros::aplica(lineas, HOY, estado()); }
    QStringList pendientes() { return filasTabla(m_entorno.rutaBd(), QStringLiteral("actualizaciones")); }

    EntornoTransferencia m_entorno;
};
} // namespace

TEST(PushParametrosLectura, elNumeroDelPushYElNombreDeSuArchivo)
{
    // The number must fit in a signed 16-bit integer: 32767 is accepted and 32768 gives error 6,
    // overflow. Text that is no whole number gives 13, type mismatch; that covers the empty line,
    // "1.5" and digits parted by a blank. -1 can mark a refusal because no accepted case here is
    // negative.
    const struct
    {
        QByteArray linea;
        int numero; // -1: refused
        int error;
    } casos[] = {
        {"7", 7, 0},         {" 12 ", 12, 0},     {"+3", 3, 0},    {"32767", 32767, 0},
        {"32768", -1, 6},    {"99999999999999999999", -1, 6},      {"", -1, 13},
        {"1.5", -1, 13},     {"12abc", -1, 13},   {"doce", -1, 13}, {"1 2", -1, 13},
        // Leading zeros make no number larger.
        {"00000007", 7, 0},  {"+0000000032767", 32767, 0},        {"0000000032768", -1, 6},
        // A line feed is a blank wherever it stands.
        {"7\n", 7, 0},       {"\n7\n", 7, 0},    {" 7\n\t", 7, 0},  {"7\n8", -1, 13},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea.toStdString());
        const Resultado<qint16> r = PushParametros::numeroDe(caso.linea);
        if (caso.numero >= 0) {
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(*r, caso.numero);
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().numero, caso.error);
        }
    }
    // The number is padded to at least three digits and never cut: 7 becomes "007" and 1234 stays
    // whole.
    EXPECT_EQ(PushParametros::nombreArchivo(7), QStringLiteral("Actpm007.act"));
    EXPECT_EQ(PushParametros::nombreArchivo(12), QStringLiteral("Actpm012.act"));
    EXPECT_EQ(PushParametros::nombreArchivo(345), QStringLiteral("Actpm345.act"));
    EXPECT_EQ(PushParametros::nombreArchivo(1234), QStringLiteral("Actpm1234.act"));
}

TEST(PushParametrosLectura, elCodigoTomaLaParteEnteraDeUnNumero)
{
    // Unlike the push number, a code may have decimals, which are cut towards zero: 11.7 gives 11,
    // -1.5 gives -1 and .5 gives 0. Exponents and a lone point are refused with 13, and 70000 with
    // 6 because it exceeds 16 bits. -1 is a valid result here, so the mark for a refusal is -1000.
    const struct
    {
        const char* texto;
        int codigo; // -1000: refused
        int error;
    } casos[] = {
        {"11", 11, 0}, {"11.7", 11, 0}, {" 2 ", 2, 0}, {"-1.5", -1, 0}, {".5", 0, 0}, {"3.", 3, 0},
        {"", -1000, 13}, {"x", -1000, 13}, {"1e2", -1000, 13}, {".", -1000, 13}, {"70000", -1000, 6},
        {"0000000011.5", 11, 0}, {"-00000000.5", 0, 0}, {"\n11.5\n", 11, 0}, {"11\n.5", -1000, 13},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const Resultado<qint16> r = PushParametros::codigoDe(QString::fromLatin1(caso.texto));
        if (caso.codigo != -1000) {
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(*r, caso.codigo);
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().numero, caso.error);
        }
    }
}

TEST_F(PushParametrosTest, unCambioDebidoSeAplicaSoloALosCodigosQueLoPermiten)
{
    // A null columna means that a due change with that code is dropped. This holds for 0 and 16
    // and also for 12 and 13, so this push cannot replace a password today. compartido points to
    // the member of the shared state that must follow the column; codes without one change just
    // the row.
    const struct
    {
        int codigo;
        const char* columna;
        QString EstadoCompartido::*compartido;
    } casos[] = {
        {1, "rasoc", nullptr},          {2, "qor_valin", &EstadoCompartido::Dir_valin},
        {3, "qor_valout", nullptr},     {4, "qor_valresp", nullptr},
        {5, "qor_pagin", &EstadoCompartido::Dir_pagin}, {6, "qor_pagout", nullptr},
        {7, "qor_pagin1", nullptr},     {8, "qor_pagout1", nullptr},
        {9, "qor_sagin", &EstadoCompartido::Dir_sagin}, {10, "qor_sagout", nullptr},
        {11, "qor_update", &EstadoCompartido::Dir_update}, {12, nullptr, nullptr},
        {13, nullptr, nullptr},         {14, "qor_apiin", nullptr},
        {15, "qor_apiout", nullptr},    {16, nullptr, nullptr},
        {0, nullptr, nullptr},
    };
    // The row and the four shared paths are put back before each case. Otherwise hayCambios would
    // stay true after the first applied change, and the dropped codes could not be told apart.
    const RegistroParametros antes = estado().rsParametros;
    const QString antesCompartidos[] = {estado().Dir_valin, estado().Dir_pagin, estado().Dir_sagin, estado().Dir_update};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        estado().rsParametros = antes;
        estado().Dir_valin = antesCompartidos[0];
        estado().Dir_pagin = antesCompartidos[1];
        estado().Dir_sagin = antesCompartidos[2];
        estado().Dir_update = antesCompartidos[3];
        // The value contains the code, as in "/nueva11", so a value that lands in the column of
        // another code is noticed.
        const QString valor = QStringLiteral("/nueva%1").arg(caso.codigo);
        ASSERT_EQ(aplica({linea(QString::number(caso.codigo), valor, QStringLiteral("17/12/2026"))}), std::nullopt);
        if (caso.columna) {
            EXPECT_EQ(estado().rsParametros.texto(QString::fromLatin1(caso.columna)), valor);
            EXPECT_TRUE(estado().rsParametros.hayCambios());
        } else {
            EXPECT_FALSE(estado().rsParametros.hayCambios());
            EXPECT_EQ(estado().rsParametros.texto(u"PassFTP"), QStringLiteral("oqz}"));
            EXPECT_EQ(estado().rsParametros.texto(u"Password"), QStringLiteral("X[QS\\A"));
        }
        // Checks the four members and not just the expected one: code 11 must change Dir_update
        // and leave the other three, and code 3 must leave all four.
        for (QString EstadoCompartido::*c :
             {&EstadoCompartido::Dir_valin, &EstadoCompartido::Dir_pagin, &EstadoCompartido::Dir_sagin,
              &EstadoCompartido::Dir_update}) {
            if (c == caso.compartido)
                EXPECT_EQ(estado().*c, valor);
            else
                EXPECT_NE(estado().*c, valor);
        }
        // Dropped or applied, a due change never waits, and nothing is written before the run saves the row.
        EXPECT_TRUE(pendientes().isEmpty());
        // Read from the file, which still holds the sample values although the row in memory has
        // changed.
        EXPECT_EQ(m_entorno.columna(QStringLiteral("select qor_update || rasoc from parametros")),
                  QStringList({QStringLiteral("/updateDEMOSTRACIÓN, S.C.")}));
    }
}

TEST_F(PushParametrosTest, unCambioParaOtroDiaSeGuardaUnaVezPorCodigo)
{
    // The codes 12 and 99 wait like the rest, although a due change with code 12 is dropped:
    // storing a later change does not depend on its code having a column.
    ASSERT_EQ(aplica({linea(QStringLiteral("11"), QStringLiteral("/nueva"), MANANA),
                      linea(QStringLiteral("12"), QStringLiteral("oqz}"), QStringLiteral("5/1/2027")),
                      linea(QStringLiteral("99"), QStringLiteral("sin columna"), MANANA)}),
              std::nullopt);
    EXPECT_EQ(pendientes(), QStringList({QStringLiteral("11|/nueva|2026-12-18"), QStringLiteral("12|oqz}|2027-01-05"),
                                         QStringLiteral("99|sin columna|2026-12-18")}));
    EXPECT_FALSE(estado().rsParametros.hayCambios());
    EXPECT_EQ(estado().Dir_update, QStringLiteral("/update"));

    // The same push again, then an earlier day: the rows are overwritten, never doubled.
    ASSERT_EQ(aplica({linea(QStringLiteral("11"), QStringLiteral("/nueva"), MANANA)}), std::nullopt);
    // Two lines for the same code in one file: "/otra" for the 20th is stored first and "/ultima"
    // for the 18th overwrites it. The last line wins even with an earlier day, unlike a waiting
    // password.
    ASSERT_EQ(aplica({linea(QStringLiteral("11"), QStringLiteral("/otra"), QStringLiteral("20/12/2026")),
                      linea(QStringLiteral("11"), QStringLiteral("/ultima"), MANANA)}),
              std::nullopt);
    EXPECT_EQ(pendientes(), QStringList({QStringLiteral("11|/ultima|2026-12-18"), QStringLiteral("12|oqz}|2027-01-05"),
                                         QStringLiteral("99|sin columna|2026-12-18")}));
}

TEST_F(PushParametrosTest, unCampoQueLaLineaNoTerminaConservaElValorDeLaAnterior)
{
    // Before the first line: code 0 (no column), an empty value and the zero date, which is due.
    ASSERT_EQ(aplica({"texto sin barras"}), std::nullopt);
    EXPECT_FALSE(estado().rsParametros.hayCambios());

    const Fallo f = aplica({linea(QStringLiteral("3"), QStringLiteral("/a"), MANANA),
                      QByteArray(), // repeats the change before it
                      lineaPush({cifra(QStringLiteral("4"))}),
                      lineaPush({cifra(QStringLiteral("5")), cifra(QStringLiteral("/b"))}),
                      linea(QStringLiteral("6"), QStringLiteral("/dia"), QStringLiteral("17/12/2026")),
                      lineaPush({cifra(QStringLiteral("7"))})});
    // The message is evaluated just when the assertion fails, and then f does hold a failure to
    // read.
    ASSERT_EQ(f, std::nullopt) << f->descripcion.toStdString();
    EXPECT_EQ(pendientes(), QStringList({QStringLiteral("3|/a|2026-12-18"), QStringLiteral("4|/a|2026-12-18"),
                                         QStringLiteral("5|/b|2026-12-18")}));
    EXPECT_EQ(estado().rsParametros.texto(u"qor_pagout"), QStringLiteral("/dia"));
    EXPECT_EQ(estado().rsParametros.texto(u"qor_pagin1"), QStringLiteral("/dia"));
}

TEST_F(PushParametrosTest, unaFallaAMitadDelArchivoConservaLasFilasGuardadasAntes)
{
    // The failures come from different steps. The impossible date and the code in letters fail
    // while the line is read. The value of 51 characters and the code 300 are refused by the
    // database: 300 fits in 16 bits but not in the byte of the column. For code 13 a value that
    // cannot be deciphered is refused before it can wait.
    const struct
    {
        const char* nota;
        QByteArray mala;
        int numero;
    } casos[] = {
        {"un dia que no es fecha", linea(QStringLiteral("4"), QStringLiteral("/x"), QStringLiteral("31/2/2027")),
         NumeroError::TIPOS_NO_COINCIDEN},
        {"un codigo que no es numero", linea(QStringLiteral("cuatro"), QStringLiteral("/x"), MANANA),
         NumeroError::TIPOS_NO_COINCIDEN},
        {"un valor de 51 caracteres", linea(QStringLiteral("4"), QString(51, QLatin1Char('v')), MANANA),
         NumeroError::BD_CONSULTA},
        {"un codigo que no cabe en un byte", linea(QStringLiteral("300"), QStringLiteral("/x"), MANANA),
         NumeroError::BD_CONSULTA},
        {"una contrasena pendiente que no se descifra", linea(QStringLiteral("13"), QStringLiteral("\x01"), MANANA),
         NumeroError::ARGUMENTO_INVALIDO},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        // The row for code 3 survives each case, so it is removed here; otherwise a later case
        // would find it without having stored it.
        BdPrueba::ejecutaSql(m_entorno.rutaBd(), QStringLiteral("delete from actualizaciones"));
        // The bad line stands between two good ones: the row for 3 must remain, and the one for 5
        // must be absent because the run stops at the failure.
        const Fallo f = aplica({linea(QStringLiteral("3"), QStringLiteral("/a"), MANANA), caso.mala,
                                linea(QStringLiteral("5"), QStringLiteral("/c"), MANANA)});
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numero, caso.numero) << f->descripcion.toStdString();
        EXPECT_EQ(pendientes(), QStringList({QStringLiteral("3|/a|2026-12-18")}));
    }
}
