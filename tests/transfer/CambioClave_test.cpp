#include "EntornoTransferencia.h"
#include "ayudas/ClienteFtpFalso.h"
#include "ayudas/DiscoPequeno.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/ServidorFtp.h"
#include "platform/ftp/ClienteFtpCurl.h"
#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Ayudas.h"
#include "transfer/logica/CambioClave.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const QString ARCHIVO_REMOTO = QStringLiteral("/update/cfps1234.rgs");

// The client is built with the settings held by the environment, which is declared first and so
// destroyed last.
class CambioClaveTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_servidor = std::make_unique<ServidorFtp>();
        ASSERT_TRUE(m_servidor->inicia());
        m_ftp = std::make_unique<ClienteFtpCurl>(estado().ajustes, [] {});
        // The port is known only after the server has started, hence the order of these steps.
        m_ftp->ponPuerto(m_servidor->puerto());
    }

    EstadoCompartido& estado() { return *m_entorno.estado; }
    // The result is dereferenced without a check, so clave must be a text that can be scrambled.
    QString cifrada(const QString& clave) { return *Codifica_Cadena(clave, estado().sumando()); }
    // The exact line expected on the server: the flag, the scrambled password in the Windows code
    // page and CR LF.
    QByteArray linea(const char* exige, const QString& clave)
    {
        return exige + CodigoWindows::codifica(cifrada(clave)) + "\r\n";
    }
    QString passBanGuardado() { return m_entorno.columna(QStringLiteral("select PassBan from parametros")).value(0); }
    // What the change left in "C:\": nothing but the work folder.
    QStringList restosEnC() const
    {
        return QDir(m_entorno.raizC()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    EntornoTransferencia m_entorno;
    std::unique_ptr<ServidorFtp> m_servidor;
    std::unique_ptr<ClienteFtpCurl> m_ftp;
};
} // namespace

TEST(CambioClaveObjecion, primeroLaActualLuegoLaConfirmacion)
{
    // The comparison is exact: a change of case or a trailing space is enough for an objection.
    // The second row is wrong in both ways and gets only the message about the current password,
    // which shows that it is checked first. An empty new password is accepted if the confirmation
    // is empty too.
    const struct
    {
        const char* actual;
        const char* nueva;
        const char* confirmacion;
        std::optional<QString> esperado;
    } casos[] = {
        {"Pago1", "Nueva1", "Nueva1", std::nullopt},
        {"pago1", "Nueva1", "Nueva2", QStringLiteral("No coincide la contraseña actual")},
        {"Pago1 ", "Nueva1", "Nueva1", QStringLiteral("No coincide la contraseña actual")},
        {"Pago1", "Nueva1", "Nueva2", QStringLiteral("La contraseña nueva no coincide con la confirmación")},
        {"Pago1", "nueva1", "Nueva1", QStringLiteral("La contraseña nueva no coincide con la confirmación")},
        {"Pago1", "", "", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.actual) + "/" + c.nueva + "/" + c.confirmacion);
        EXPECT_EQ(CambioClave::objecion(QString::fromLatin1(c.actual), QString::fromLatin1(c.nueva),
                                        QString::fromLatin1(c.confirmacion), QStringLiteral("Pago1")),
                  c.esperado);
    }
}

TEST_F(CambioClaveTest, elArchivoNuevoLlegaAlServidorYLuegoSeGuarda)
{
    const auto informe = CambioClave::cambia(estado(), *m_ftp, QStringLiteral("N"), QStringLiteral("Nueva1"));
    EXPECT_EQ(informe.desenlace, CambioClave::Desenlace::Cambiada);
    EXPECT_EQ(informe.error, std::nullopt);
    // "Nueva1" scrambled with the addend 10, in the Windows code page.
    EXPECT_EQ(m_servidor->archivo(ARCHIVO_REMOTO), QByteArray("NY\x81r\x84pA\r\n"));
    // The row keeps the scrambled password, while PassBanActual holds the plain one.
    EXPECT_EQ(passBanGuardado(), cifrada(QStringLiteral("Nueva1")));
    EXPECT_EQ(estado().PassBanActual, QStringLiteral("Nueva1"));
    EXPECT_EQ(restosEnC(), QStringList({QStringLiteral("VazadeRud")}));
    // One login is enough for the whole change.
    EXPECT_EQ(m_servidor->accesos(), QStringList({QStringLiteral("ag1234 ok")}));
    // The control must be free again, or the next action that needs it would be turned away as if
    // another were running.
    EXPECT_FALSE(m_ftp->reservado());
}

TEST_F(CambioClaveTest, laBanderaEsLaUltimaLeidaDelServidor)
{
    // A send run raised the flag in memory because a payment file was pending; the server said "N".
    estado().ExigePassBan = QStringLiteral("S");
    CambioClave::cambia(estado(), *m_ftp, QStringLiteral("N"), QStringLiteral("Otra"));
    // The flag written is the one passed to cambia, here N, although memory says S.
    EXPECT_TRUE(m_servidor->archivo(ARCHIVO_REMOTO).startsWith('N'));

    CambioClave::cambia(estado(), *m_ftp, QStringLiteral("S"), QStringLiteral("Otra"));
    EXPECT_EQ(m_servidor->archivo(ARCHIVO_REMOTO), linea("S", QStringLiteral("Otra")));

    // A new password may be empty: the line is the flag alone.
    CambioClave::cambia(estado(), *m_ftp, QStringLiteral("S"), QString());
    EXPECT_EQ(m_servidor->archivo(ARCHIVO_REMOTO), QByteArray("S\r\n"));
    EXPECT_EQ(estado().PassBanActual, QString());
    EXPECT_EQ(passBanGuardado(), QString());
}

TEST_F(CambioClaveTest, unFalloDelServidorNoCambiaNada)
{
    // An earlier file is put on the server, so the test can tell an untouched file from one that
    // was never there.
    m_servidor->ponArchivo(ARCHIVO_REMOTO, "Nanterior\r\n");
    const QString guardado = passBanGuardado();
    // Run after each failure. The loaded record must have no pending changes either, so the new
    // password may not be put in it and left there unsaved.
    const auto sinCambios = [&](const char* nota) {
        SCOPED_TRACE(nota);
        EXPECT_EQ(passBanGuardado(), guardado);
        EXPECT_EQ(estado().rsParametros.texto(u"PassBan"), guardado);
        EXPECT_FALSE(estado().rsParametros.hayCambios());
        EXPECT_EQ(estado().PassBanActual, QStringLiteral("Pago1"));
        EXPECT_EQ(restosEnC(), QStringList({QStringLiteral("VazadeRud")}));
        EXPECT_FALSE(m_ftp->reservado());
    };

    // First failure: the login is refused, before any upload.
    estado().ClaveFTP = QStringLiteral("equivocada");
    auto informe = CambioClave::cambia(estado(), *m_ftp, QStringLiteral("N"), QStringLiteral("Nueva1"));
    EXPECT_EQ(informe.desenlace, CambioClave::Desenlace::NoEnviada);
    EXPECT_EQ(CambioClave::mensaje(informe, 1),
              QStringLiteral("No se pudo enviar la contraseña nueva al servidor de QUEMBRAL; la contraseña de pago "
                             "electrónico no cambió.\n\nUsuario o Contraseña no aceptado"));
    EXPECT_EQ(m_servidor->archivo(ARCHIVO_REMOTO), QByteArray("Nanterior\r\n"));
    sinCambios("acceso rechazado");

    // The upload itself fails: the server has no "/update" folder.
    estado().ClaveFTP = QStringLiteral("demo");
    // With the right password back, the login passes and the failure moves on to the upload.
    // Removing the folder also removes the earlier file.
    ASSERT_TRUE(QDir(m_servidor->ruta(QStringLiteral("/update"))).removeRecursively());
    informe = CambioClave::cambia(estado(), *m_ftp, QStringLiteral("N"), QStringLiteral("Nueva1"));
    EXPECT_EQ(informe.desenlace, CambioClave::Desenlace::NoEnviada);
    ASSERT_TRUE(informe.error);
    EXPECT_TRUE(CambioClave::mensaje(informe, 1).contains(QStringLiteral("Error No. ")))
        << CambioClave::mensaje(informe, 1).toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_servidor->ruta(ARCHIVO_REMOTO)));
    sinCambios("envio fallido");

    // Third failure: nobody listens on this port, so there is no connection at all and the message
    // differs from that of a refused login.
    m_ftp->ponPuerto(ServidorFtp::puertoSinServidor());
    informe = CambioClave::cambia(estado(), *m_ftp, QStringLiteral("N"), QStringLiteral("Nueva1"));
    EXPECT_EQ(CambioClave::mensaje(informe, 0),
              QStringLiteral("No se pudo enviar la contraseña nueva al servidor de QUEMBRAL; la contraseña de pago "
                             "electrónico no cambió.\n\nNo hay conexión al servidor de QUEMBRAL\n\nRevisa tu Zuvuzo "
                             "Telefónico o tu Contraseña de Acceso"));
    sinCambios("sin servidor");
}

TEST_F(CambioClaveTest, unaContrasenaQueNoSePuedeCifrarNoSeEnvia)
{
    // The fake client records its calls. An empty list proves that the password is scrambled
    // before the server is contacted.
    ClienteFtpFalso falso;
    const auto informe = CambioClave::cambia(estado(), falso, QStringLiteral("N"), QStringLiteral("clave\u4e2d"));
    EXPECT_EQ(informe.desenlace, CambioClave::Desenlace::NoEnviada);
    ASSERT_TRUE(informe.error);
    EXPECT_EQ(informe.error->numero, NumeroError::ARGUMENTO_INVALIDO);
    EXPECT_TRUE(falso.llamadas().isEmpty());
    EXPECT_EQ(estado().PassBanActual, QStringLiteral("Pago1"));
}

TEST_F(CambioClaveTest, elControlOcupadoPorOtraAccionNoSeToca)
{
    ClienteFtpFalso falso;
    // Declared outside the block so the report can be read after the reservation has ended.
    std::optional<CambioClave::Informe> anidado;
    // The news refresh holds the main window's control; the change runs from an event meanwhile.
    {
        // Holds the control until the end of the block. cambia has to notice it and give up
        // without making a call.
        const ReservaControl otra(falso);
        anidado = CambioClave::cambia(estado(), falso, QStringLiteral("N"), QStringLiteral("Nueva1"));
    }
    ASSERT_TRUE(anidado);
    EXPECT_EQ(anidado->desenlace, CambioClave::Desenlace::NoEnviada);
    EXPECT_EQ(CambioClave::mensaje(*anidado, 1),
              QStringLiteral("Hay otra operación en curso con el servidor de QUEMBRAL; inténtalo de nuevo cuando termine."));
    EXPECT_TRUE(falso.llamadas().isEmpty());
    EXPECT_EQ(estado().PassBanActual, QStringLiteral("Pago1"));
}

TEST_F(CambioClaveTest, siNoSePuedeGuardarElServidorYaTieneLaNueva)
{
    // With the database closed the upload still works and only the save after it fails, the one
    // case where server and row end up different.
    estado().Conexion.cierra();
    const auto informe = CambioClave::cambia(estado(), *m_ftp, QStringLiteral("N"), QStringLiteral("Nueva1"));
    EXPECT_EQ(informe.desenlace, CambioClave::Desenlace::NoGuardada);
    EXPECT_TRUE(CambioClave::mensaje(informe, 1).startsWith(
        QStringLiteral("La contraseña nueva ya está en el servidor de QUEMBRAL, pero no se pudo guardar")));
    EXPECT_EQ(m_servidor->archivo(ARCHIVO_REMOTO), linea("N", QStringLiteral("Nueva1")));
    // Memory follows the server, which the next send run reads anyway.
    EXPECT_EQ(estado().PassBanActual, QStringLiteral("Nueva1"));
    EXPECT_EQ(restosEnC(), QStringList({QStringLiteral("VazadeRud")}));
}

TEST_F(CambioClaveTest, conElDiscoLlenoNoSeEnviaNadaYSeDiceQueEstaLleno)
{
    DiscoPequeno disco(m_entorno.raizC());
    ZV_MONTA_DISCO(disco);
    ASSERT_TRUE(disco.llena());
    m_servidor->ponArchivo(ARCHIVO_REMOTO, "Nanterior\r\n");
    const auto informe = CambioClave::cambia(estado(), *m_ftp, QStringLiteral("N"), QStringLiteral("Nueva1"));
    EXPECT_EQ(informe.desenlace, CambioClave::Desenlace::NoEnviada);
    ASSERT_TRUE(informe.error);
    EXPECT_EQ(informe.error->numero, 61);
    EXPECT_TRUE(informe.error->descripcion.startsWith(QStringLiteral("Disco lleno: no cabe el archivo '") +
                                                       m_entorno.raizC()))
        << informe.error->descripcion.toStdString();
    EXPECT_TRUE(informe.error->descripcion.endsWith(QStringLiteral("/cfps1234.rgs'")));
    EXPECT_EQ(m_servidor->archivo(ARCHIVO_REMOTO), QByteArray("Nanterior\r\n"));
    EXPECT_EQ(estado().PassBanActual, QStringLiteral("Pago1"));
    EXPECT_EQ(restosEnC(), QStringList{QStringLiteral("relleno")});
}
