/*
 * Applies a line that pushes new FTP and Password values and checks when they take effect. A due
 * line is written to the parameter row at once and shown in clear in the shared state and in field
 * 13; a later one waits in the table actualizaciones, under code 12 for PassFTP and 13 for
 * Password. The tests build lines from enciphered fields, apply them against a fixed day and read
 * the file back. They also cover which waiting change gives way to another, and that an unreadable
 * line stores nothing.
 */
#include "EntornoActualizacion.h"
#include "catalogue/logica/PushClave.h"
#include "shell/logica/Arranque.h"

#include <gtest/gtest.h>

namespace
{
// A fixed day, so that what is due does not depend on the clock. In mid-December a few days or
// weeks more reach another month and year.
const QDate HOY(2026, 12, 17);

class PushClaveTest : public testing::Test
{
protected:
    EstadoCompartido& estado() { return *m_entorno.estado; }
    Fallo aplica(const QByteArray& linea) { return PushClave::aplica(linea, HOY, estado(), m_entorno.campos); }
    // PassFTP and Password as the file holds them.
    QStringList guardadas()
    {
        // Read from the file and not from the loaded row, so a change that was made in memory but
        // not saved does not pass.
        return m_entorno.columna(QStringLiteral("select PassFTP from parametros"))
               + m_entorno.columna(QStringLiteral("select Password from parametros"));
    }
    QStringList pendientes() { return filasTabla(m_entorno.rutaBd(), QStringLiteral("actualizaciones")); }
    // The day travels enciphered like the passwords, without leading zeros: 5 January 2027 is
    // "5/1/2027" before enciphering.
    QString dia(const QDate& d) { return cifra(d.toString(QStringLiteral("d/M/yyyy"))); }

    EntornoTransferencia m_entorno;
    const QString ftpNueva = cifra(QStringLiteral("SeCreto7"));
    const QString passwordNueva = cifra(QStringLiteral("RADIO9"));
    // What the sample row holds at the start, in the enciphered form of the file. Tests that
    // expect no change compare with these two.
    const QString ftpActual = QStringLiteral("oqz}");
    const QString passwordActual = QStringLiteral("X[QS\\A");
};
} // namespace

TEST_F(PushClaveTest, unPushDebidoSeAplicaYSeGuardaEnSeguida)
{
    // Today and yesterday are both due. In the third case the line ends after two fields, and the
    // zero date that stands for the missing day lies before HOY, so it is due as well.
    const struct
    {
        const char* nota;
        QByteArray linea;
    } casos[] = {
        {"fechado hoy", lineaPush({ftpNueva, passwordNueva, dia(HOY)})},
        {"fechado ayer", lineaPush({ftpNueva, passwordNueva, dia(HOY.addDays(-1))})},
        {"sin dia: la fecha cero", lineaPush({ftpNueva, passwordNueva})},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        // Puts the old passwords back and reloads the row. Without this the second and third cases
        // would find the new values already stored and would pass even if nothing were applied.
        // ClaveFTP and field 13 are reset for the same reason.
        BdPrueba::ejecutaSql(m_entorno.rutaBd(), QStringLiteral("update parametros set PassFTP = 'oqz}', Password = 'X[QS\\A'"));
        ASSERT_EQ(estado().rsParametros.carga(estado().Conexion), std::nullopt);
        estado().ClaveFTP = QStringLiteral("demo");
        m_entorno.campos.ponCampo(13, QStringLiteral("modem1"));

        ASSERT_EQ(aplica(caso.linea), std::nullopt);
        EXPECT_EQ(guardadas(), QStringList({ftpNueva, passwordNueva}));
        // With the file already changed, this shows that the row was saved by the call itself and
        // is not left for a later step.
        EXPECT_FALSE(estado().rsParametros.hayCambios());
        // As they come out: start-up would lower-case the FTP password, this run does not.
        EXPECT_EQ(estado().ClaveFTP, QStringLiteral("SeCreto7"));
        EXPECT_EQ(m_entorno.campos.campo(13), QStringLiteral("RADIO9"));
        EXPECT_TRUE(pendientes().isEmpty());
    }
}

TEST_F(PushClaveTest, unPushParaOtroDiaEsperaEnActualizacionesYElArranqueDeEseDiaLoAplica)
{
    ASSERT_EQ(aplica(lineaPush({ftpNueva, passwordNueva, dia(HOY.addDays(1))})), std::nullopt);
    EXPECT_EQ(guardadas(), QStringList({ftpActual, passwordActual}));
    EXPECT_EQ(estado().ClaveFTP, QStringLiteral("demo"));
    // The waiting rows keep the value enciphered and the day in ISO form: 18/12/2026 becomes
    // 2026-12-18.
    EXPECT_EQ(pendientes(), QStringList({QStringLiteral("12|") + ftpNueva + QStringLiteral("|2026-12-18"),
                                         QStringLiteral("13|") + passwordNueva + QStringLiteral("|2026-12-18")}));

    // The start-up of the 18th applies both.
    RegistroParametros& fila = estado().rsParametros;
    // Both calls get the day the rows carry. The count of 2 stands for the two passwords; after
    // the second call they are in the file and no row waits.
    ASSERT_EQ(*Arranque::aplicaPendientes(estado().Conexion, fila, HOY.addDays(1)), 2);
    ASSERT_EQ(Arranque::guardaPendientes(estado().Conexion, fila, HOY.addDays(1)), std::nullopt);
    EXPECT_EQ(guardadas(), QStringList({ftpNueva, passwordNueva}));
    EXPECT_TRUE(pendientes().isEmpty());
}

TEST_F(PushClaveTest, elCincoDelMesSiguienteEsperaAunqueSuNumeroDeDiaSeaMenor)
{
    // Whole dates must be compared: by day of the month alone, 5 would come before 17 and the
    // change would be applied today. The FTP password sent is the stored one, so no row for 12 is
    // expected.
    ASSERT_EQ(aplica(lineaPush({ftpActual, passwordNueva, dia(QDate(2027, 1, 5))})), std::nullopt);
    // Only what differs from the row waits.
    EXPECT_EQ(pendientes(), QStringList({QStringLiteral("13|") + passwordNueva + QStringLiteral("|2027-01-05")}));
    EXPECT_EQ(guardadas(), QStringList({ftpActual, passwordActual}));
}

TEST_F(PushClaveTest, unCampoVacioDejaSuContrasenaComoEsta)
{
    ASSERT_EQ(aplica(lineaPush({QString(), passwordNueva, dia(HOY)})), std::nullopt);
    EXPECT_EQ(guardadas(), QStringList({ftpActual, passwordNueva}));
    EXPECT_EQ(estado().ClaveFTP, QStringLiteral("demo"));

    // The same rule for a later day: the empty Password field adds no row for 13, and 12 waits
    // alone.
    ASSERT_EQ(aplica(lineaPush({ftpNueva, QString(), dia(HOY.addDays(3))})), std::nullopt);
    EXPECT_EQ(pendientes(), QStringList({QStringLiteral("12|") + ftpNueva + QStringLiteral("|2026-12-20")}));

    // A line that ends no field at all changes nothing, although its missing day is due.
    ASSERT_EQ(aplica("sin campos"), std::nullopt);
    ASSERT_EQ(aplica(QByteArray()), std::nullopt);
    // The FTP password is still the old one because its change waits for the 20th; the Password is
    // the one applied at the start of this test.
    EXPECT_EQ(guardadas(), QStringList({ftpActual, passwordNueva}));
}

// A row for 12 already waits for the 20th. The same value for the 30th leaves it on the 20th, and
// another value for the 19th is dropped. Another value for the 20th or the 21st takes its place,
// together with its day. The Password field is empty in these cases, so no row for 13 disturbs the
// comparison.
TEST_F(PushClaveTest, unCambioPendienteSoloLoReemplazaOtroValorParaElMismoDiaOUnoPosterior)
{
    const QString otra = cifra(QStringLiteral("otra1"));
    const struct
    {
        const char* nota;
        QString valor;
        QDate dia;
        QStringList esperadas;
    } casos[] = {
        {"el mismo valor otro dia", ftpNueva, QDate(2026, 12, 30),
         {QStringLiteral("12|") + ftpNueva + QStringLiteral("|2026-12-20")}},
        {"otro valor un dia antes", otra, QDate(2026, 12, 19),
         {QStringLiteral("12|") + ftpNueva + QStringLiteral("|2026-12-20")}},
        {"otro valor el mismo dia", otra, QDate(2026, 12, 20),
         {QStringLiteral("12|") + otra + QStringLiteral("|2026-12-20")}},
        {"otro valor un dia despues", otra, QDate(2026, 12, 21),
         {QStringLiteral("12|") + otra + QStringLiteral("|2026-12-21")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        // Each case starts from the same single row, since two of them replace it.
        BdPrueba::ejecutaSql(m_entorno.rutaBd(), QStringLiteral("delete from actualizaciones; insert into actualizaciones "
                                                                "(campo, valor, fecha) values (12, '%1', '2026-12-20')")
                                                     .arg(ftpNueva));
        ASSERT_EQ(aplica(lineaPush({caso.valor, QString(), dia(caso.dia)})), std::nullopt);
        EXPECT_EQ(pendientes(), caso.esperadas);
    }

    // With only the row of 12 waiting, 13 is added because Password differs.
    const QString tercera = cifra(QStringLiteral("tercera3"));
    // The last case left 12 waiting for the 21st with another value. The 22nd is later, so the row
    // is replaced.
    ASSERT_EQ(aplica(lineaPush({tercera, passwordNueva, dia(QDate(2026, 12, 22))})), std::nullopt);
    EXPECT_EQ(pendientes(), QStringList({QStringLiteral("12|") + tercera + QStringLiteral("|2026-12-22"),
                                         QStringLiteral("13|") + passwordNueva + QStringLiteral("|2026-12-22")}));
}

// Two pairs of cases put the undecipherable value first and then second, for today and for
// tomorrow. When the second fails the first must not be stored either, so both have to be checked
// before anything is written. The last two cases concern the day: one deciphers to a text in
// another date format, the other was never enciphered.
TEST_F(PushClaveTest, loQueNoSePuedeLeerNoGuardaNada)
{
    const struct
    {
        const char* nota;
        QByteArray linea;
        int numero;
    } casos[] = {
        {"una contrasena que no se descifra, hoy", lineaPush({QStringLiteral("\x05x"), passwordNueva, dia(HOY)}),
         NumeroError::ARGUMENTO_INVALIDO},
        {"una contrasena que no se descifra, otro dia",
         lineaPush({QStringLiteral("\x05x"), passwordNueva, dia(HOY.addDays(1))}), NumeroError::ARGUMENTO_INVALIDO},
        {"la segunda no se descifra: tampoco se guarda la primera, hoy",
         lineaPush({ftpNueva, QStringLiteral("\x05x"), dia(HOY)}), NumeroError::ARGUMENTO_INVALIDO},
        {"la segunda no se descifra: tampoco se guarda la primera, otro dia",
         lineaPush({ftpNueva, QStringLiteral("\x05x"), dia(HOY.addDays(1))}), NumeroError::ARGUMENTO_INVALIDO},
        {"un dia que no es fecha", lineaPush({ftpNueva, passwordNueva, cifra(QStringLiteral("2026-12-17"))}),
         NumeroError::TIPOS_NO_COINCIDEN},
        {"un dia sin cifrar", lineaPush({ftpNueva, passwordNueva, QStringLiteral("17/12/2026")}),
         NumeroError::TIPOS_NO_COINCIDEN},
    };
    // Nothing is restored between cases, because each must leave the passwords, the waiting rows
    // and ClaveFTP as they were; a trace left by one would fail here or in the next.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Fallo f = aplica(caso.linea);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numero, caso.numero) << f->descripcion.toStdString();
        EXPECT_EQ(guardadas(), QStringList({ftpActual, passwordActual}));
        EXPECT_TRUE(pendientes().isEmpty());
        EXPECT_EQ(estado().ClaveFTP, QStringLiteral("demo"));
    }
}
