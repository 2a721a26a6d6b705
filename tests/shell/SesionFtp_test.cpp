/*
 * Checks how an FTP session chooses its host, user and password from the shared state and the
 * saved proxy columns, and how program folders map to local ones. The real client runs against a
 * local server for logins and transfers, while a fake client records the exact arguments for a
 * table of proxy values. Both kinds of test go through the same order: prepare the state, save the
 * proxy if needed, then connect.
 */
#include "shell/logica/SesionFtp.h"

#include "ayudas/BdPrueba.h"
#include "ayudas/ClienteFtpFalso.h"
#include "ayudas/ServidorFtp.h"
#include "platform/ftp/ClienteFtpCurl.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Used for the client's settings and for the server's options, so that the update login matches on
// both sides.
const QString CLAVE_ACTUALIZACION = QStringLiteral("actualiza");

// The shared state of a running program for the patente 123, over a real database with the demo row.
class EstadoDePrueba
{
public:
    EstadoDePrueba()
    {
        const QString ruta = BdPrueba::creaBase(m_dir.filePath(QStringLiteral("bd")),
                                                {BdPrueba::filaParametrosDemo(m_dir.filePath(QStringLiteral("datos")))});
        // Built in the body because its paths come from m_dir, which is declared after estado and
        // so is not yet constructed when estado is initialised.
        estado = std::make_unique<EstadoCompartido>(Ajustes(m_dir.filePath(QStringLiteral("ajustes")), false),
                                                    MapaRutas(m_dir.filePath(QStringLiteral("C")),
                                                              m_dir.filePath(QStringLiteral("programa"))));
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_EQ(estado->Conexion.abre(ruta), std::nullopt);
        EXPECT_EQ(estado->rsParametros.carga(estado->Conexion), std::nullopt);
        estado->Servidor = QStringLiteral("127.0.0.1");
        // Three digits on purpose: the user name must come out padded, as ag0123.
        estado->NumPatente = 123;
        estado->ClaveFTP = QStringLiteral("demo");
        estado->ajustes.ponClaveActualizacion(CLAVE_ACTUALIZACION);
        estado->ajustes.ponSegundosConexion(5);
        estado->ajustes.ponSegundosInactividad(2);
        // The downloads into the work folder need it to exist.
        QDir().mkpath(estado->rutas.carpetaTrabajo());
    }

    // Saves the proxy columns as the configuration window does.
    void guardaProxy(const QVariant& proxy, const QString& ipProxy)
    {
        estado->rsParametros.asigna(u"proxy", proxy);
        estado->rsParametros.asigna(u"ip_proxy", ipProxy);
        // asigna leaves the values pending, and this stores them. A failure here returns from this
        // helper only; the calling test goes on.
        ASSERT_EQ(estado->rsParametros.actualiza(estado->Conexion), std::nullopt);
    }

    std::unique_ptr<EstadoCompartido> estado;

private:
    QTemporaryDir m_dir;
};

// Server options that match EstadoDePrueba. servidores lists the addresses accepted after an @ in
// the user name, and stays empty when no proxy is involved.
OpcionesServidorFtp opcionesPatente123(const QStringList& servidores = {})
{
    OpcionesServidorFtp opciones;
    opciones.patente = QStringLiteral("0123");
    opciones.claveActualizacion = CLAVE_ACTUALIZACION;
    opciones.servidores = servidores;
    return opciones;
}
} // namespace

TEST(SesionFtp, cuentasConYSinProxy)
{
    // The server stands in for the proxy: it takes the user names that carry the real server's address.
    ServidorFtp servidor(opcionesPatente123({QStringLiteral("qembral.invalid")}));
    ASSERT_TRUE(servidor.inicia());
    EstadoDePrueba prueba;
    EstadoCompartido& estado = *prueba.estado;
    ClienteFtpCurl ftp(estado.ajustes);
    ftp.ponPuerto(servidor.puerto());

    // The flag picks the account: false logs in as ag0123, true as actualizador.
    ASSERT_EQ(Conecta_Servidor(ftp, false, estado), std::nullopt);
    ASSERT_EQ(Desconecta_Servidor(ftp), std::nullopt);
    ASSERT_EQ(Conecta_Servidor(ftp, true, estado), std::nullopt);
    ASSERT_EQ(Desconecta_Servidor(ftp), std::nullopt);

    // With the proxy saved on, the session goes to ip_proxy; Servidor, which this machine cannot
    // resolve, travels only in the user name.
    estado.Servidor = QStringLiteral("qembral.invalid");
    // -1 turns the proxy on.
    prueba.guardaProxy(-1, QStringLiteral("127.0.0.1"));
    ASSERT_EQ(Conecta_Servidor(ftp, false, estado), std::nullopt);
    // Connects again with no disconnection in between; the second login must still go through with
    // the other account.
    ASSERT_EQ(Conecta_Servidor(ftp, true, estado), std::nullopt);
    ASSERT_EQ(Desconecta_Servidor(ftp), std::nullopt);

    // The log proves the four logins in order. The first two carry plain names and the last two
    // add @ and the real server.
    EXPECT_EQ(servidor.accesos(), (QStringList{QStringLiteral("ag0123 ok"), QStringLiteral("actualizador ok"),
                                               QStringLiteral("ag0123@qembral.invalid ok"),
                                               QStringLiteral("actualizador@qembral.invalid ok")}));
}

TEST(SesionFtp, cuentaYDestinoPorFilaGuardada)
{
    // The saved proxy value and account flag, with the host, user and password the client must
    // receive.
    struct Caso
    {
        QVariant proxy;
        bool actualiza;
        QString host;
        QString usuario;
        QString clave;
        const char* nota;
    };
    const QString servidor = QStringLiteral("qor.example");
    const QString ipProxy = QStringLiteral("10.1.1.9");
    const Caso casos[] = {
        {0, false, servidor, QStringLiteral("ag0123"), QStringLiteral("demo"), "broker, no proxy"},
        {0, true, servidor, QStringLiteral("actualizador"), CLAVE_ACTUALIZACION, "update account, no proxy"},
        {QVariant(), false, servidor, QStringLiteral("ag0123"), QStringLiteral("demo"), "a null proxy is no proxy"},
        {-1, false, ipProxy, QStringLiteral("ag0123@qor.example"), QStringLiteral("demo"), "broker through the proxy"},
        {1, true, ipProxy, QStringLiteral("actualizador@qor.example"), CLAVE_ACTUALIZACION,
         "update account through the proxy"},
    };
    EstadoDePrueba prueba;
    prueba.estado->Servidor = servidor;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nota);
        // Stored before connecting, since the choice depends on the saved row. The state is shared
        // by the cases, so each one overwrites the proxy values of the one before.
        prueba.guardaProxy(caso.proxy, ipProxy);
        ClienteFtpFalso ftp;
        ASSERT_EQ(Conecta_Servidor(ftp, caso.actualiza, *prueba.estado), std::nullopt);
        // Has to hold before the indexing below, and shows that connecting takes a single client
        // call.
        ASSERT_EQ(ftp.llamadas().size(), 1);
        EXPECT_EQ(ftp.llamadas()[0].host, caso.host);
        EXPECT_EQ(ftp.llamadas()[0].usuario, caso.usuario);
        EXPECT_EQ(ftp.llamadas()[0].clave, caso.clave);
    }
}

TEST(SesionFtp, carpetasLocalesDelPrograma)
{
    ServidorFtp servidor(opcionesPatente123());
    ASSERT_TRUE(servidor.inicia());
    EstadoDePrueba prueba;
    EstadoCompartido& estado = *prueba.estado;
    const MapaRutas& rutas = estado.rutas;
    ClienteFtpCurl ftp(estado.ajustes);
    ftp.ponPuerto(servidor.puerto());
    servidor.ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "19/12/2026|10:00|5|");
    servidor.ponArchivo(QStringLiteral("/ag0123/k0123001.353"), "prevalidacion");
    BdPrueba::escribeArchivo(rutas.raizC() + QStringLiteral("/PASS0123.TXT"), "Password de la patente 0123:  Pago1");
    // An older copy under another case is the same file to the office's programs.
    BdPrueba::escribeArchivo(rutas.raizC() + QStringLiteral("/infoqor.TXT"), "viejo");

    ASSERT_EQ(Conecta_Servidor(ftp, false, estado), std::nullopt);
    // "C:" stands for the folder given by raizC, so the file written there above is the one sent.
    EXPECT_EQ(Envia_Archivo(ftp, QStringLiteral("C:"), QStringLiteral("/update"), QStringLiteral("PASS0123.TXT"), estado),
              std::nullopt);
    EXPECT_EQ(servidor.archivo(QStringLiteral("/update/PASS0123.TXT")), "Password de la patente 0123:  Pago1");
    EXPECT_EQ(Recibe_Archivo(ftp, QStringLiteral("C:"), QStringLiteral("/update"), QStringLiteral("InfoQOR.txt"), estado),
              std::nullopt);
    // The download lands in the existing infoqor.TXT and keeps that spelling. On a case-sensitive
    // disk, writing to the requested name would leave two files, with the old text still in this
    // one.
    EXPECT_EQ(BdPrueba::leeArchivo(rutas.raizC() + QStringLiteral("/infoqor.TXT")), "19/12/2026|10:00|5|");
    EXPECT_FALSE(QFile::exists(rutas.raizC() + QStringLiteral("/InfoQOR.txt")));
    // This folder maps to carpetaTrabajo, not to a path below it.
    EXPECT_EQ(Recibe_Archivo(ftp, QStringLiteral("C:\\VazadeRud"), QStringLiteral("/ag0123"),
                             QStringLiteral("k0123001.353"), estado),
              std::nullopt);
    EXPECT_EQ(BdPrueba::leeArchivo(rutas.carpetaTrabajo() + QStringLiteral("/k0123001.353")), "prevalidacion");

    // A file absent from the server gives a specific error number and must not leave an empty or
    // partial local file, which could be taken for a received one.
    const Fallo falta = Recibe_Archivo(ftp, QStringLiteral("C:\\VazadeRud"), QStringLiteral("/ag0123"),
                                       QStringLiteral("M0123001.err"), estado);
    ASSERT_TRUE(falta.has_value());
    EXPECT_EQ(falta->numero, NumeroFtp::NO_EXISTE);
    EXPECT_FALSE(QFile::exists(rutas.carpetaTrabajo() + QStringLiteral("/M0123001.err")));
    EXPECT_EQ(Desconecta_Servidor(ftp), std::nullopt);
    // Disconnecting with no session open also counts as success, so callers may repeat it.
    EXPECT_EQ(Desconecta_Servidor(ftp), std::nullopt);
}
