// The client against what production servers do: few connections per address, no passive mode, uploads that
// break off, downloads without end, a full local disk.
#include "FtpConServidor.h"

#include "ayudas/BdPrueba.h"
#include "platform/archivos/ArchivoAparte.h"

#include <QElapsedTimer>

#include <initializer_list>

#include <signal.h>
#include <sys/resource.h>

namespace
{
// One place per address is the server's rule here, so a test can take that place with a
// ConexionOcupante and watch what the client does while it is refused.
class FtpUnaConexionPorDireccion : public FtpConServidor
{
protected:
    FtpUnaConexionPorDireccion() : FtpConServidor(unaConexionPorDireccion()) {}
};

// The arguments say what the server offers and the option fields what it withholds, hence the
// negations: sinModos(false, true) sets sinPasivo to true and leaves sinActivo false.
OpcionesServidorFtp sinModos(bool pasivo, bool activo)
{
    OpcionesServidorFtp opciones;
    opciones.sinPasivo = !pasivo;
    opciones.sinActivo = !activo;
    return opciones;
}

class FtpSinModoPasivo : public FtpConServidor
{
protected:
    FtpSinModoPasivo() : FtpConServidor(sinModos(false, true)) {}
};

// With both modes withheld a session still opens, since the control connection needs neither; it
// is the transfers that fail.
class FtpSinModoPasivoNiActivo : public FtpConServidor
{
protected:
    FtpSinModoPasivoNiActivo() : FtpConServidor(sinModos(false, false)) {}
};

// Passive mode has to be off too: in active mode it is the server's side that connects to the
// client, and without that connection there would be no foreign address to turn away.
OpcionesServidorFtp datosDeOtraDireccion()
{
    OpcionesServidorFtp opciones = sinModos(false, true);
    opciones.activoAjeno = true;
    return opciones;
}

// Each transfer failed, saying that the server refused passive mode.
void esperaSinModoPasivo(std::initializer_list<Fallo> fallas)
{
    // The transfers have already run by now, one after another in the order of the braced list, as
    // the caller built it. A failed ASSERT leaves this function but not the test that called it.
    for (const Fallo& f : fallas) {
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numero, NumeroFtp::SIN_COMUNICACION) << f->descripcion.toStdString();
        EXPECT_TRUE(f->descripcion.startsWith(QStringLiteral("El servidor no aceptó el modo pasivo")))
            << f->descripcion.toStdString();
    }
}

class FtpDatosDeOtraDireccion : public FtpConServidor
{
protected:
    FtpDatosDeOtraDireccion() : FtpConServidor(datosDeOtraDireccion()) {}
};

// An upload that breaks off: the server drops the session, or stops reading and keeps it.
class FtpSubidaInterrumpida : public FtpConServidor, public testing::WithParamInterface<FallaServidorFtp>
{
protected:
    // GetParam() can be read this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    FtpSubidaInterrumpida() : FtpConServidor(GetParam()) {}
};

// The fixture's constructor that takes a FallaServidorFtp sets that field alone, so a fault
// combined with a refused deletion needs the whole options object.
OpcionesServidorFtp cortaSinBorrado()
{
    OpcionesServidorFtp opciones;
    opciones.falla = FallaServidorFtp::CortaSubida;
    opciones.sinBorrado = true;
    return opciones;
}

class FtpSubidaCortadaSinBorrado : public FtpConServidor
{
protected:
    FtpSubidaCortadaSinBorrado() : FtpConServidor(cortaSinBorrado()) {}
};

// The stalled server again, but outside the parameterized suite, so that a TEST_F can use it with
// its own time limit.
class FtpSubidaEstancada : public FtpConServidor
{
protected:
    FtpSubidaEstancada() : FtpConServidor(FallaServidorFtp::EstancaSubida) {}
};

class FtpDescargaSinFin : public FtpConServidor
{
protected:
    FtpDescargaSinFin() : FtpConServidor(FallaServidorFtp::DescargaSinFin) {}
};

// Files of this process may not grow past the limit, as on a disk that has filled up.
class LimiteArchivos final
{
public:
    // The limit holds for the whole process, so an object of this class should live just as long
    // as the operation under test.
    explicit LimiteArchivos(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_anterior);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error that the client can report. It is set before the limit drops, so the default
        // action never meets the low limit.
        m_senal = ::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values keeps the hard limit as it was. An unprivileged process may
        // raise its soft limit up to the hard one but cannot raise a lowered hard limit, so the
        // destructor depends on this.
        rlimit limite = m_anterior;
        limite.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Undoes the constructor in reverse: the limit goes up first and the old handler comes back
    // after it, so a write in between cannot raise the signal with its default action.
    ~LimiteArchivos()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_anterior);
        ::signal(SIGXFSZ, m_senal);
    }
    // A copy would restore the old limit when it was destroyed, while the first object still
    // counted on the low one.
    LimiteArchivos(const LimiteArchivos&) = delete;
    LimiteArchivos& operator=(const LimiteArchivos&) = delete;

private:
    rlimit m_anterior{};
    sighandler_t m_senal;
};
} // namespace

TEST_F(FtpUnaConexionPorDireccion, unaSesionTrasOtraSeAbreAunqueElServidorCuenteLaAnterior)
{
    // The place of the last session is still taken when the next one starts; it frees up shortly.
    auto ocupante = std::make_unique<ConexionOcupante>(m_servidor.puerto());
    ASSERT_TRUE(ocupante->conectada());
    QElapsedTimer reloj;
    reloj.start();
    // The client calls this hook while it waits. The place is freed from inside conecta(), after
    // 600 ms, well within the five seconds that SetUp allows for connecting.
    m_durante = [&] {
        if (ocupante && reloj.elapsed() >= 600)
            ocupante.reset();
    };
    ASSERT_EQ(conecta(), std::nullopt);
    // Shows that the session opened after the place was freed: had the first attempt got in, the
    // occupant would still be held.
    EXPECT_EQ(ocupante, nullptr);
    // A single login is on record, so the refused attempts ended before the client sent its user
    // and password.
    EXPECT_EQ(m_servidor.accesos(), QStringList{QStringLiteral("ag1234 ok")});
    // The hook refers to locals of this test, and m_durante, a member of the fixture, outlives
    // them.
    m_durante = nullptr;

    // As the send run does: the news on the update account, then the broker's session at once.
    m_servidor.ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "noticias");
    // Each round opens two sessions back to back, ten in all, so that many of the openings can
    // find the previous session still counted.
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        SCOPED_TRACE(vuelta);
        ASSERT_EQ(m_cliente.conecta(LOCAL, QStringLiteral("actualizador"), QStringLiteral("actualiza")), std::nullopt);
        ASSERT_EQ(recibe(QStringLiteral("/update"), QStringLiteral("InfoQOR.txt")), std::nullopt);
        // Closing first matters: the next session must compete with a place that is being freed,
        // not with one that this client still holds.
        ASSERT_EQ(m_cliente.desconecta(), std::nullopt);
        ASSERT_EQ(conecta(), std::nullopt);
        ASSERT_EQ(m_cliente.desconecta(), std::nullopt);
    }
}

TEST_F(FtpUnaConexionPorDireccion, unRechazoQueSigueDa1029YDiceElMotivo)
{
    // The occupant stays for the whole test, so this time limit is what ends the attempts; two
    // seconds instead of the fixture's five keep the wait short.
    m_ajustes.ponSegundosConexion(2);
    ConexionOcupante ocupante(m_servidor.puerto());
    ASSERT_TRUE(ocupante.conectada());
    // Counts the calls of the hook during conecta(); more than one shows that the client kept
    // serving events while it waited.
    int atenciones = 0;
    m_durante = [&] { ++atenciones; };
    const Fallo f = conecta();
    ASSERT_TRUE(f.has_value());
    // The number is the general one for a failed connection; the reason that the server gave is
    // found in the text alone, which is why the start of the description is checked too.
    EXPECT_EQ(f->numero, NumeroFtp::SIN_CONEXION);
    EXPECT_TRUE(f->descripcion.startsWith(QStringLiteral("El servidor rechazó la conexión porque hay demasiadas "
                                                         "conexiones abiertas desde esta dirección")))
        << f->descripcion.toStdString();
    // The waits between the attempts keep the window alive.
    EXPECT_GT(atenciones, 1);
    // A connection given up must leave the client free, or the second conecta() below could not
    // start.
    EXPECT_FALSE(m_cliente.ocupado());
    EXPECT_TRUE(m_servidor.accesos().isEmpty());

    // Cancelled while it waits for the next attempt.
    m_ajustes.ponSegundosConexion(30);
    // Replaces the counting hook. cancela() is called from within conecta(), on the same client,
    // so the client must bear being cancelled from its own hook.
    m_durante = [this] { m_cliente.cancela(); };
    const Fallo cancelada = conecta();
    ASSERT_TRUE(cancelada.has_value());
    EXPECT_EQ(cancelada->numero, NumeroFtp::CANCELADA);
}

TEST_F(FtpUnaConexionPorDireccion, unAccesoNegadoNoSeReintenta)
{
    // Goes to the client directly, because the fixture's conecta() uses the right password.
    const Fallo f = m_cliente.conecta(LOCAL, BROKER, QStringLiteral("Clave-Equivocada-7"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::ACCESO_NEGADO);
    // The comparison is with the whole list: a second attempt would add another "rechazado" and
    // fail here. Repeating a wrong password can lock an account on many servers.
    EXPECT_EQ(m_servidor.accesos(), QStringList{QStringLiteral("ag1234 rechazado")});
}

TEST_F(FtpSinModoPasivo, lasTransferenciasVanEnModoActivo)
{
    // 1,048,579 bytes: the three odd ones leave a last block that is not full, so a lost or padded
    // tail would show in the comparison.
    const QByteArray contenido = aleatorio(1024 * 1024 + 3);
    BdPrueba::escribeArchivo(local(QStringLiteral("M1234001.123")), contenido);
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), "respuesta\r\n");
    ASSERT_EQ(conecta(), std::nullopt);
    ASSERT_EQ(envia(QStringLiteral("/valin"), QStringLiteral("M1234001.123")), std::nullopt);
    EXPECT_EQ(m_servidor.archivo(QStringLiteral("/valin/M1234001.123")), contenido);
    ASSERT_EQ(recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err")), std::nullopt);
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("M1234001.err"))), "respuesta\r\n");

    // A missing file is still a missing file in active mode.
    const Fallo f = recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234002.err"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::NO_EXISTE) << f->descripcion.toStdString();
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
}

TEST_F(FtpSinModoPasivoNiActivo, cadaTransferenciaDiceQueElServidorNoAceptoElModoPasivo)
{
    // pyftpdlib takes PORT but cannot connect back (a NAT); proftpd refuses PORT.
    m_ajustes.ponSegundosConexion(2);
    BdPrueba::escribeArchivo(local(QStringLiteral("M1234001.123")), "datos");
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), "respuesta");
    // An earlier copy under the name to be received, so that the test can tell whether a failed
    // download touches it.
    BdPrueba::escribeArchivo(local(QStringLiteral("M1234001.err")), "anterior");
    ASSERT_EQ(conecta(), std::nullopt);
    // The first upload is repeated after the download: the earlier failures must not change what
    // the client tries or how it reports the refusal.
    esperaSinModoPasivo({
        envia(QStringLiteral("/valin"), QStringLiteral("M1234001.123")),
        recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err")),
        envia(QStringLiteral("/valin"), QStringLiteral("M1234001.123")),
    });
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("M1234001.err"))), "anterior");
    // The two entries are the file to send and the earlier copy; a third would be a partial
    // download left behind.
    EXPECT_EQ(entradas(local(QString())).size(), 2);
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
}

// Both directions are tried, as a wrong peer could read an upload as well as supply a download. To
// the user both look like a server without passive mode.
TEST_F(FtpDatosDeOtraDireccion, enModoActivoSoloSeAceptaAlServidor)
{
    // Whoever connects first to the port given in PORT would get the file, or give one.
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), "respuesta");
    BdPrueba::escribeArchivo(local(QStringLiteral("M1234001.123")), "datos");
    ASSERT_EQ(conecta(), std::nullopt);
    esperaSinModoPasivo({
        recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err")),
        envia(QStringLiteral("/valin"), QStringLiteral("M1234001.123")),
    });
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("M1234001.err"))));
    // An empty result also covers a file that was created without content: what counts is that
    // none of the bytes arrived.
    EXPECT_TRUE(m_servidor.archivo(QStringLiteral("/valin/M1234001.123")).isEmpty());
}

TEST_P(FtpSubidaInterrumpida, noDejaEnElServidorUnArchivoTruncado)
{
    // One second without progress ends the upload to the server that stalls. The one that drops
    // the session does not need the limit.
    m_ajustes.ponSegundosInactividad(1);
    // Four MiB are meant to exceed what the socket buffers usually take, so that the client is
    // still sending when the fault comes.
    const QByteArray contenido = aleatorio(4 * 1024 * 1024);
    BdPrueba::escribeArchivo(local(QStringLiteral("E1234001.045")), contenido);
    ASSERT_EQ(conecta(), std::nullopt);
    const Fallo f = envia(QStringLiteral("/valin"), QStringLiteral("E1234001.045"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::SIN_COMUNICACION) << f->descripcion.toStdString();
    EXPECT_TRUE(f->descripcion.contains(QStringLiteral("/valin/E1234001.045")));
    // The message is built in two parts, the cause with the remote path and then what became of
    // the partial file; only the second part is fixed text.
    EXPECT_TRUE(f->descripcion.endsWith(QStringLiteral(". El archivo no se envió completo; se borró del servidor "
                                                       "la parte que llegó.")))
        << f->descripcion.toStdString();
    // The listing includes hidden files, so a partial upload under a hidden temporary name would
    // be noticed too.
    EXPECT_TRUE(entradas(m_servidor.ruta(QStringLiteral("/valin"))).isEmpty());
    // The local file is as it was.
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("E1234001.045"))), contenido);
}

INSTANTIATE_TEST_SUITE_P(Fallas, FtpSubidaInterrumpida,
                         testing::Values(FallaServidorFtp::CortaSubida, FallaServidorFtp::EstancaSubida),
                         [](const testing::TestParamInfo<FallaServidorFtp>& info) {
                             // GoogleTest appends this text to the test names, where it must be
                             // unique and made of letters, digits or underscores.
                             return info.param == FallaServidorFtp::CortaSubida ? "servidorQueCorta"
                                                                               : "servidorQueSeEstanca";
                         });

// The broken upload is followed by a deletion that the server refuses. The error number must stay
// that of the upload, as the refusal is a consequence and not the cause.
TEST_F(FtpSubidaCortadaSinBorrado, unBorradoRechazadoSoloCambiaElMensaje)
{
    BdPrueba::escribeArchivo(local(QStringLiteral("E1234001.045")), aleatorio(1024 * 1024));
    ASSERT_EQ(conecta(), std::nullopt);
    const Fallo f = envia(QStringLiteral("/valin"), QStringLiteral("E1234001.045"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::SIN_COMUNICACION) << f->descripcion.toStdString();
    EXPECT_TRUE(f->descripcion.endsWith(QStringLiteral(". El archivo no se envió completo; la parte que llegó "
                                                       "puede haber quedado en el servidor.")))
        << f->descripcion.toStdString();
    // Anything short of the full 1,048,576 bytes passes, even nothing, because how much arrived
    // before the cut depends on timing.
    EXPECT_LT(m_servidor.archivo(QStringLiteral("/valin/E1234001.045")).size(), 1024 * 1024);
    EXPECT_FALSE(m_cliente.ocupado());
    // The next operation goes on as after any broken upload.
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), "respuesta");
    // No conecta() comes before this call: after a broken upload the client has to carry on by
    // itself. After a cancellation it does not, and answers with sinSesion().
    EXPECT_EQ(recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err")), std::nullopt);
}

TEST_F(FtpConServidor, unaSubidaQueNoEmpezoNoBorraNada)
{
    // Refused before any byte went out: whatever the server holds under that name stays.
    BdPrueba::escribeArchivo(local(QStringLiteral("E1234001.045")), "datos");
    ASSERT_EQ(conecta(), std::nullopt);
    // The folder is missing on the server, so the upload is refused before its data starts.
    const Fallo f = envia(QStringLiteral("/noexiste"), QStringLiteral("E1234001.045"));
    ASSERT_TRUE(f.has_value());
    // Both messages about a broken upload contain this word, so its absence rules out the deletion
    // and the warning about a leftover part alike.
    EXPECT_FALSE(f->descripcion.contains(QStringLiteral("completo"))) << f->descripcion.toStdString();
    // One login means that no second session was opened, as a clean-up after a broken upload might
    // need.
    EXPECT_EQ(m_servidor.accesos(), QStringList{QStringLiteral("ag1234 ok")});
}

TEST_F(FtpSubidaEstancada, cancelarUnaSubidaEnCursoDa1000YCierraLaSesion)
{
    // A minute of allowed silence, so that the stalled transfer cannot end by itself before the
    // hook cancels it.
    m_ajustes.ponSegundosInactividad(60);
    const QByteArray contenido = aleatorio(4 * 1024 * 1024);
    BdPrueba::escribeArchivo(local(QStringLiteral("E1234001.045")), contenido);
    ASSERT_EQ(conecta(), std::nullopt);
    // Cancelled while part of the file is on the server and the rest waits.
    m_durante = [this] {
        // Waiting for the first bytes on the server makes this a cancellation in mid-transfer;
        // cancelling at once could stop the upload before it began.
        if (!m_servidor.archivo(QStringLiteral("/valin/E1234001.045")).isEmpty())
            m_cliente.cancela();
    };
    const Fallo f = envia(QStringLiteral("/valin"), QStringLiteral("E1234001.045"));
    // The partial file may still be on the server, in which case the hook would go on cancelling
    // the calls below.
    m_durante = nullptr;
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::CANCELADA) << f->descripcion.toStdString();
    EXPECT_FALSE(m_cliente.ocupado());
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("E1234001.045"))), contenido);
    // The session went with the cancellation; a new one opens.
    const Fallo despues = envia(QStringLiteral("/valin"), QStringLiteral("E1234001.045"));
    // Unlike a broken upload, a cancelled one is not followed by a silent new session: the caller
    // has to connect again.
    ASSERT_TRUE(despues.has_value());
    EXPECT_EQ(despues->numero, ErrorFtp::sinSesion().numero);
    EXPECT_EQ(conecta(), std::nullopt);
}

TEST_F(FtpDescargaSinFin, seDetieneEnElTopeYNoDejaNada)
{
    m_ajustes.ponTopeDescargaMb(2);
    BdPrueba::escribeArchivo(local(QStringLiteral("ACTE0003.mdb.mz")), "anterior");
    // One stored byte cannot reach the cap of 2 MiB, so what passes it comes from the server's
    // fault.
    m_servidor.ponArchivo(QStringLiteral("/update/ACTE0003.mdb.mz"), "x");
    ASSERT_EQ(conecta(), std::nullopt);
    const Fallo f = recibe(QStringLiteral("/update"), QStringLiteral("ACTE0003.mdb.mz"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::FALLA);
    EXPECT_EQ(f->descripcion, QStringLiteral("La descarga se detuvo porque pasó del tamaño máximo de 2 MiB: "
                                             "/update/ACTE0003.mdb.mz"));
    // The earlier copy is the sole entry, which shows both that it was kept and that no partial
    // file stayed beside it.
    EXPECT_EQ(entradas(local(QString())), QStringList{QStringLiteral("ACTE0003.mdb.mz")});
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("ACTE0003.mdb.mz"))), "anterior");
}

TEST_F(FtpConServidor, topeDeDescarga)
{
    constexpr qsizetype MIB = 1024 * 1024;
    struct Caso
    {
        qsizetype tamano;
        bool pasa;
        const char* nota;
    };
    // The cap is inclusive: with 1 MiB allowed, 1,048,576 bytes pass and 1,048,577 do not.
    const Caso casos[] = {
        {MIB, true, "exactly the cap"},
        {MIB + 1, false, "one byte past it"},
        {3 * MIB, false, "far past it"},
    };
    m_ajustes.ponTopeDescargaMb(1);
    ASSERT_EQ(conecta(), std::nullopt);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const QByteArray contenido = aleatorio(caso.tamano);
        m_servidor.ponArchivo(QStringLiteral("/ag1234/E1234001.045"), contenido);
        // Removes the file that the passing case leaves; otherwise the failing cases, which expect
        // an empty folder, would find it there.
        QFile::remove(local(QStringLiteral("E1234001.045")));
        const Fallo f = recibe(QStringLiteral("/ag1234"), QStringLiteral("E1234001.045"));
        if (caso.pasa) {
            ASSERT_EQ(f, std::nullopt);
            EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("E1234001.045"))), contenido);
        } else {
            ASSERT_TRUE(f.has_value());
            EXPECT_TRUE(f->descripcion.contains(QStringLiteral("tamaño máximo de 1 MiB")))
                << f->descripcion.toStdString();
            // Here there was no earlier copy, so the folder must be empty: neither the target name
            // nor a partial file may appear.
            EXPECT_TRUE(entradas(local(QString())).isEmpty());
        }
    }
    // The session goes on after a download stopped at the cap.
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), "respuesta");
    EXPECT_EQ(recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err")), std::nullopt);
}

TEST_F(FtpConServidor, discoLlenoDa61ConLaRutaLocal)
{
    m_servidor.ponArchivo(QStringLiteral("/ag1234/E1234001.045"), aleatorio(1024 * 1024));
    BdPrueba::escribeArchivo(local(QStringLiteral("E1234001.045")), "anterior");
    ASSERT_EQ(conecta(), std::nullopt);
    // Declared outside the block below so that the result survives it and is checked with the
    // normal limit back in force.
    Fallo f;
    {
        // The limit is a quarter of the 1 MiB to be received, so writing fails midway. The block
        // ends it before the checks, and before the second download, which needs the room.
        const LimiteArchivos limite(256 * 1024);
        f = recibe(QStringLiteral("/ag1234"), QStringLiteral("E1234001.045"));
    }
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroError::DISCO_LLENO);
    // The path in the message must be the one the caller asked for, even if the client writes
    // under another name first.
    EXPECT_EQ(f->descripcion, errorDiscoLleno(local(QStringLiteral("E1234001.045"))).descripcion);
    EXPECT_EQ(entradas(local(QString())), QStringList{QStringLiteral("E1234001.045")});
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("E1234001.045"))), "anterior");

    // With room again the same download goes through on the same session.
    EXPECT_EQ(recibe(QStringLiteral("/ag1234"), QStringLiteral("E1234001.045")), std::nullopt);
}
