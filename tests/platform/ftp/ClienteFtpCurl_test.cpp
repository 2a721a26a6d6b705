/*
 * Drives the FTP client against local test servers, checking what reaches the server's folders,
 * what stays on the local disk and which number each failure gives. The fixture holds the client
 * m_cliente, the server m_servidor and the settings m_ajustes; its subclasses choose a fault for
 * the server. Transfers need an open session, so conecta comes first; files then travel through
 * the client directly or through the fixture's envia and recibe, which use one name on both sides.
 * m_durante is code run in the middle of a transfer, used to try a second operation or a cancel.
 */
#include "FtpConServidor.h"

#include "ayudas/BdPrueba.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The fault is handed to the base constructor, so it is chosen before SetUp and the test body run.
class FtpServidorEstancado : public FtpConServidor
{
protected:
    FtpServidorEstancado() : FtpConServidor(FallaServidorFtp::EstancaDescarga) {}
};

// A download that breaks off: the server drops the session, or closes the data connection with 426
// and keeps the session.
class FtpDescargaInterrumpida : public FtpConServidor, public testing::WithParamInterface<FallaServidorFtp>
{
protected:
    FtpDescargaInterrumpida() : FtpConServidor(GetParam()) {}
};

class FtpServidorQueRechaza : public FtpConServidor
{
protected:
    FtpServidorQueRechaza() : FtpConServidor(FallaServidorFtp::RechazaAcceso) {}
};
} // namespace

TEST_F(FtpConServidor, subidaYBajadaDanLosMismosBytes)
{
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos.append(char(i));
    struct Caso
    {
        QString nombre;
        QByteArray contenido;
        const char* nota;
    };
    // The large case adds 17 bytes to 3 MiB so that it does not end on a round block, and the
    // empty one must still create a file at both ends.
    const Caso casos[] = {
        {QStringLiteral("M1234001.123"), QByteArray(), "empty file"},
        {QStringLiteral("k1234001.123"), todos + "\r\n\n\r\x1a fin\r", "every byte value, line ends kept"},
        {QStringLiteral("E1234002.045"), aleatorio(3 * 1024 * 1024 + 17), "several megabytes"},
        {QStringLiteral("Cpas1234.rgs"), QByteArray("S[mt}@\r\n"), "mixed case name"},
    };
    ASSERT_EQ(conecta(), std::nullopt);
    QDir().mkpath(local(QStringLiteral("envio")));
    QDir().mkpath(local(QStringLiteral("recepcion")));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const QString origen = local(QStringLiteral("envio/") + caso.nombre);
        const QString destino = local(QStringLiteral("recepcion/") + caso.nombre);
        BdPrueba::escribeArchivo(origen, caso.contenido);
        ASSERT_EQ(m_cliente.envia(origen, QStringLiteral("/valin"), caso.nombre), std::nullopt);
        // Compared on the server as well as after the fetch: a conversion done on sending and
        // undone on receiving would leave the round trip equal.
        EXPECT_EQ(m_servidor.archivo(QStringLiteral("/valin/") + caso.nombre), caso.contenido);
        ASSERT_EQ(m_cliente.recibe(destino, QStringLiteral("/valin"), caso.nombre), std::nullopt);
        ASSERT_TRUE(QFile::exists(destino));
        EXPECT_EQ(BdPrueba::leeArchivo(destino), caso.contenido);
    }
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
    // One login for the whole action: the session is held from connect to disconnect.
    EXPECT_EQ(m_servidor.accesos(), QStringList{QStringLiteral("ag1234 ok")});
}

TEST_F(FtpConServidor, carpetasRemotasDesdeLaRaizDelServidor)
{
    // The broker logs in at /ag1234; a folder resolved under it would find the decoy.
    m_servidor.ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "verdadero");
    m_servidor.ponArchivo(QStringLiteral("/ag1234/update/InfoQOR.txt"), "señuelo");
    ASSERT_EQ(conecta(), std::nullopt);
    ASSERT_EQ(recibe(QStringLiteral("/update"), QStringLiteral("InfoQOR.txt")), std::nullopt);
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("InfoQOR.txt"))), "verdadero");

    BdPrueba::escribeArchivo(local(QStringLiteral("PASS1234.TXT")), "Password de la patente 1234:  Pago1");
    ASSERT_EQ(envia(QStringLiteral("/update"), QStringLiteral("PASS1234.TXT")), std::nullopt);
    // The decoy above also needs /ag1234/update on the server, so an upload resolved under the
    // login folder could succeed too; these two checks tell the places apart.
    EXPECT_TRUE(QFile::exists(m_servidor.ruta(QStringLiteral("/update/PASS1234.TXT"))));
    EXPECT_FALSE(QFile::exists(m_servidor.ruta(QStringLiteral("/ag1234/update/PASS1234.TXT"))));
}

TEST_F(FtpConServidor, fallasAlConectar)
{
    struct Caso
    {
        int puerto;
        QString usuario;
        QString clave;
        int numero;
        const char* nota;
    };
    // The last two cases put a CR LF, which ends an FTP command, inside the password or the user
    // name. They must end as a refused login, and the folder inyectada must not appear on the
    // server; a client that sent the text as it is would have issued MKD as a command of its own.
    const Caso casos[] = {
        {m_servidor.puerto(), BROKER, QStringLiteral("Clave-Equivocada-7"), NumeroFtp::ACCESO_NEGADO, "wrong password"},
        {m_servidor.puerto(), QStringLiteral("ag9999"), CLAVE, NumeroFtp::ACCESO_NEGADO, "unknown user"},
        {ServidorFtp::puertoSinServidor(), BROKER, QStringLiteral("Clave-Equivocada-7"), NumeroFtp::SIN_CONEXION,
         "nobody listening"},
        {m_servidor.puerto(), BROKER, CLAVE + QStringLiteral("\r\nMKD /update/inyectada"), NumeroFtp::ACCESO_NEGADO,
         "a command hidden in the password"},
        {m_servidor.puerto(), BROKER + QStringLiteral("\r\nDELE /update/x"), CLAVE, NumeroFtp::ACCESO_NEGADO,
         "a command hidden in the user name"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nota);
        m_cliente.ponPuerto(caso.puerto);
        const Fallo f = m_cliente.conecta(LOCAL, caso.usuario, caso.clave);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numero, caso.numero) << f->descripcion.toStdString();
        // The error text must not carry the password that was tried, whatever the cause of the
        // failure.
        EXPECT_FALSE(f->descripcion.contains(caso.clave));
        EXPECT_FALSE(m_cliente.ocupado());
        // No session was opened, so nothing can be fetched on it.
        const Fallo despues = m_cliente.recibe(local(QStringLiteral("x")), QStringLiteral("/update"),
                                               QStringLiteral("InfoQOR.txt"));
        ASSERT_TRUE(despues.has_value());
        EXPECT_EQ(despues->numero, NumeroFtp::SIN_COMUNICACION);
    }
    EXPECT_TRUE(entradas(local(QString())).isEmpty());
    EXPECT_FALSE(QFile::exists(m_servidor.ruta(QStringLiteral("/update/inyectada"))));
}

TEST_F(FtpServidorQueRechaza, unAccesoCorrectoRechazadoDa1013)
{
    // The user and password are the right ones; the refusal comes from the server's fault, and the
    // client gives the same number as for a wrong password.
    const Fallo f = conecta();
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::ACCESO_NEGADO);
    EXPECT_EQ(m_servidor.accesos(), QStringList{QStringLiteral("ag1234 rechazado")});
}

TEST_F(FtpConServidor, descargaDeUnArchivoQueNoEstaDa1003YNoDejaArchivo)
{
    ASSERT_EQ(conecta(), std::nullopt);
    const Fallo f = recibe(QStringLiteral("/ag1234"), QStringLiteral("k1234001.123"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::NO_EXISTE);
    EXPECT_TRUE(entradas(local(QString())).isEmpty()) << entradas(local(QString())).join(' ').toStdString();

    // The session goes on after it: the polling tries the next answer.
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), "respuesta");
    EXPECT_EQ(recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err")), std::nullopt);

    // A missing folder is a general failure, not a missing file.
    const Fallo carpeta = m_cliente.recibe(local(QStringLiteral("q")), QStringLiteral("/noexiste"),
                                           QStringLiteral("q1234001.123"));
    ASSERT_TRUE(carpeta.has_value());
    EXPECT_EQ(carpeta->numero, NumeroFtp::FALLA);
}

TEST_F(FtpConServidor, fallasAlEnviar)
{
    BdPrueba::escribeArchivo(local(QStringLiteral("M1234001.123")), "datos");
    struct Caso
    {
        QString rutaLocal;
        QString carpeta;
        QString nombre;
        int numero;
        QString enDescripcion;
        const char* nota;
    };
    // The cases fail for different reasons: curl's code 9 is the server denying access to the
    // folder, the second names a local file that was not written above, and the last two are
    // refused for the remote name, since a slash or a line end in it could leave /valin or start
    // another command.
    const Caso casos[] = {
        {local(QStringLiteral("M1234001.123")), QStringLiteral("/noexiste"), QStringLiteral("M1234001.123"),
         NumeroFtp::FALLA, QStringLiteral("/noexiste/M1234001.123 (código curl 9)"), "missing remote folder"},
        {local(QStringLiteral("M1234002.123")), QStringLiteral("/valin"), QStringLiteral("M1234002.123"),
         NumeroError::ARCHIVO_NO_ENCONTRADO, QStringLiteral("M1234002.123"), "missing local file"},
        {local(QStringLiteral("M1234001.123")), QStringLiteral("/valin"), QStringLiteral("../M1234001.123"),
         NumeroFtp::NOMBRE_INVALIDO, QStringLiteral("../M1234001.123"), "a name that leaves the folder"},
        {local(QStringLiteral("M1234001.123")), QStringLiteral("/valin"), QStringLiteral("M1\r\nDELE x"),
         NumeroFtp::NOMBRE_INVALIDO, QString(), "a name that adds a command"},
    };
    ASSERT_EQ(conecta(), std::nullopt);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Fallo f = m_cliente.envia(caso.rutaLocal, caso.carpeta, caso.nombre);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->numero, caso.numero) << f->descripcion.toStdString();
        EXPECT_TRUE(f->descripcion.contains(caso.enDescripcion)) << f->descripcion.toStdString();
    }
    // curl can be told to create missing remote folders; here a wrong folder must stay an error
    // and not appear on the server.
    EXPECT_FALSE(QFileInfo::exists(m_servidor.ruta(QStringLiteral("/noexiste"))));
    EXPECT_TRUE(entradas(m_servidor.ruta(QStringLiteral("/valin"))).isEmpty());
}

TEST_F(FtpServidorEstancado, descargaEstancadaDa1002DentroDelPlazo)
{
    m_ajustes.ponSegundosInactividad(1);
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), aleatorio(1024 * 1024));
    ASSERT_EQ(conecta(), std::nullopt);
    // The one-second setting ends it; the test's own time-out would catch a hang.
    const Fallo f = recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::SIN_COMUNICACION) << f->descripcion.toStdString();
    EXPECT_TRUE(entradas(local(QString())).isEmpty());

    // The next connect on the same control opens a new session.
    ASSERT_EQ(conecta(), std::nullopt);
    // The server's fault stalls downloads, so an upload is what shows that the new session works.
    BdPrueba::escribeArchivo(local(QStringLiteral("M1234002.123")), "datos");
    EXPECT_EQ(envia(QStringLiteral("/valin"), QStringLiteral("M1234002.123")), std::nullopt);
}

TEST_P(FtpDescargaInterrumpida, noDejaArchivoTruncado)
{
    // The file's size is not asked first: the server's end of the transfer is what tells.
    const QByteArray contenido = aleatorio(2 * 1024 * 1024);
    m_servidor.ponArchivo(QStringLiteral("/ag1234/M1234001.err"), contenido);
    // An older copy is placed under the same name: the broken download must leave it whole, so the
    // new bytes cannot be written straight over it.
    BdPrueba::escribeArchivo(local(QStringLiteral("M1234001.err")), "anterior");
    ASSERT_EQ(conecta(), std::nullopt);
    const Fallo f = recibe(QStringLiteral("/ag1234"), QStringLiteral("M1234001.err"));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::SIN_COMUNICACION) << f->descripcion.toStdString();
    EXPECT_EQ(entradas(local(QString())), QStringList{QStringLiteral("M1234001.err")});
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("M1234001.err"))), "anterior");

    ASSERT_EQ(conecta(), std::nullopt);
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
}

// Runs the test once for each fault. The lambda gives the test names, which googletest requires to
// be unique; any value but CortaDescarga is called servidorQueAborta, so a third fault needs a
// name of its own there.
INSTANTIATE_TEST_SUITE_P(Fallas, FtpDescargaInterrumpida,
                         testing::Values(FallaServidorFtp::CortaDescarga, FallaServidorFtp::AbortaDescarga),
                         [](const testing::TestParamInfo<FallaServidorFtp>& info) {
                             return info.param == FallaServidorFtp::CortaDescarga ? "servidorQueCorta"
                                                                                  : "servidorQueAborta";
                         });

TEST_F(FtpConServidor, otraOperacionMientrasUnaEsperaSeRechazaYLaPrimeraTermina)
{
    // Large enough for m_durante to be called while the bytes are still arriving.
    const QByteArray contenido = aleatorio(3 * 1024 * 1024);
    m_servidor.ponArchivo(QStringLiteral("/ag1234/E1234001.045"), contenido);
    m_servidor.ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "noticias");
    BdPrueba::escribeArchivo(local(QStringLiteral("P1234001.123")), "datos");
    ASSERT_EQ(conecta(), std::nullopt);

    // The second control of a window runs its own session in the middle of this one.
    ClienteFtpCurl otro(m_ajustes);
    otro.ponPuerto(m_servidor.puerto());
    bool probado = false;
    // The function may be called more than once during the transfer; probado makes the attempts
    // run a single time and shows at the end that they ran at all.
    m_durante = [&] {
        if (probado)
            return;
        probado = true;
        EXPECT_TRUE(m_cliente.ocupado());
        // The initializers run in order, so all four calls are made before any result is looked
        // at. Each must come back with OCUPADA instead of waiting or disturbing the running
        // transfer.
        const Fallo intentos[] = {
            m_cliente.recibe(local(QStringLiteral("otro")), QStringLiteral("/update"), QStringLiteral("InfoQOR.txt")),
            envia(QStringLiteral("/valin"), QStringLiteral("P1234001.123")),
            m_cliente.conecta(LOCAL, QStringLiteral("actualizador"), QStringLiteral("actualiza")),
            m_cliente.desconecta(),
        };
        for (const Fallo& f : intentos) {
            // ASSERT leaves only this lambda, not the test; the transfer outside goes on.
            ASSERT_TRUE(f.has_value());
            EXPECT_EQ(f->numero, NumeroFtp::OCUPADA);
            EXPECT_EQ(f->descripcion, QStringLiteral("La conexión FTP está ocupada con otra operación; "
                                                     "inténtalo de nuevo cuando termine"));
        }
        // Being busy belongs to one client and is not shared: otro has its own session and
        // completes a whole connect, fetch and disconnect while m_cliente is still receiving.
        EXPECT_EQ(otro.conecta(LOCAL, QStringLiteral("actualizador"), QStringLiteral("actualiza")), std::nullopt);
        EXPECT_EQ(otro.recibe(local(QStringLiteral("InfoQOR.txt")), QStringLiteral("/update"),
                              QStringLiteral("InfoQOR.txt")),
                  std::nullopt);
        EXPECT_EQ(otro.desconecta(), std::nullopt);
    };
    ASSERT_EQ(recibe(QStringLiteral("/ag1234"), QStringLiteral("E1234001.045")), std::nullopt);
    // Cleared as soon as the transfer ends, because the function holds references to otro and
    // probado, which are locals of this test.
    m_durante = nullptr;
    EXPECT_TRUE(probado);
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("E1234001.045"))), contenido);
    EXPECT_EQ(BdPrueba::leeArchivo(local(QStringLiteral("InfoQOR.txt"))), "noticias");
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("otro"))));
    EXPECT_FALSE(QFile::exists(m_servidor.ruta(QStringLiteral("/valin/P1234001.123"))));

    // The refused disconnect left the session open.
    EXPECT_FALSE(m_cliente.ocupado());
    EXPECT_EQ(envia(QStringLiteral("/valin"), QStringLiteral("P1234001.123")), std::nullopt);
}

TEST_F(FtpConServidor, cancelarCierraLaSesionYLaOperacionDa1000)
{
    m_servidor.ponArchivo(QStringLiteral("/ag1234/E1234001.045"), aleatorio(3 * 1024 * 1024));
    ASSERT_EQ(conecta(), std::nullopt);
    m_cliente.cancela(); // idle: nothing to cancel, the session stays
    m_durante = [this] { m_cliente.cancela(); };
    const Fallo f = recibe(QStringLiteral("/ag1234"), QStringLiteral("E1234001.045"));
    // Cleared so that the next fetch is not cancelled as well: its failure must come from the
    // session that the cancel closed, which gives SIN_COMUNICACION and not CANCELADA.
    m_durante = nullptr;
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, NumeroFtp::CANCELADA);
    EXPECT_TRUE(entradas(local(QString())).isEmpty());

    const Fallo despues = recibe(QStringLiteral("/ag1234"), QStringLiteral("E1234001.045"));
    ASSERT_TRUE(despues.has_value());
    EXPECT_EQ(despues->numero, NumeroFtp::SIN_COMUNICACION);
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
}

TEST_F(FtpConServidor, cicloDeSesion)
{
    // Closing a control that never opened, or twice, does nothing.
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
    ASSERT_EQ(conecta(), std::nullopt);
    // A connect on an open control replaces its session.
    ASSERT_EQ(m_cliente.conecta(LOCAL, QStringLiteral("actualizador"), QStringLiteral("actualiza")), std::nullopt);
    m_servidor.ponArchivo(QStringLiteral("/update/revact.txt"), "7");
    EXPECT_EQ(recibe(QStringLiteral("/update"), QStringLiteral("revact.txt")), std::nullopt);
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
    EXPECT_EQ(m_cliente.desconecta(), std::nullopt);
    // Two logins in order: the second connect made its own, and neither the fetch nor the repeated
    // disconnects added one.
    EXPECT_EQ(m_servidor.accesos(), (QStringList{QStringLiteral("ag1234 ok"), QStringLiteral("actualizador ok")}));
}

TEST(FtpServidorMudo, unServidorQueNuncaSaludaNoCuelgaLaConexion)
{
    // Accepts the connection and then says nothing, ever.
    QProcess mudo;
    // Port 0 lets the system pick a free port, which the script prints once it is listening. After
    // accepting, it waits on its standard input, so the connection stays open and silent.
    mudo.start(QStringLiteral(ZV_PYTHON3),
               {QStringLiteral("-c"),
                QStringLiteral("import socket, sys, time\n"
                               "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(1)\n"
                               "print(s.getsockname()[1], flush=True)\n"
                               "c = s.accept()\n"
                               "sys.stdin.read()\n")});
    ASSERT_TRUE(mudo.waitForReadyRead(10000));
    const int puerto = mudo.readLine().trimmed().toInt();
    ASSERT_GT(puerto, 0);

    QTemporaryDir dir;
    Ajustes ajustes(dir.path(), false);
    // Both limits are set to one second: the TCP connect succeeds and the greeting is what fails
    // to come, so the wait may count as connecting or as inactivity, and the check below accepts
    // either number.
    ajustes.ponSegundosConexion(1);
    ajustes.ponSegundosInactividad(1);
    ClienteFtpCurl cliente(ajustes, [] {});
    cliente.ponPuerto(puerto);
    const Fallo f = cliente.conecta(LOCAL, BROKER, CLAVE);
    ASSERT_TRUE(f.has_value());
    EXPECT_TRUE(f->numero == NumeroFtp::SIN_CONEXION || f->numero == NumeroFtp::SIN_COMUNICACION)
        << f->numero << " " << f->descripcion.toStdString();
    EXPECT_FALSE(cliente.ocupado());
    // Closing the input ends the script's read; kill and waitForFinished see that the process is
    // gone before mudo is destroyed.
    mudo.closeWriteChannel();
    mudo.kill();
    mudo.waitForFinished();
}
