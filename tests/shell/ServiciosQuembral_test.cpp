/*
 * Runs the fetching of the news bulletin and the sending of the payment password against a local
 * FTP server. SetUp() builds the shared state over a fresh environment; a test then calls
 * iniciaServidor() or sinServidor(), which make the client, and only after that refresca() or
 * Envia_Password(). Results come back in three places: the recorded messages, the caption and play
 * values that the bulletin's function hands over, and the files on the server and in the private
 * "C:\". Where a test must act in the middle of a transfer, a fake client calls it back.
 */
#include "EntornoArranque.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/ClienteFtpFalso.h"
#include "ayudas/DiscoPequeno.h"
#include "ayudas/Permisos.h"
#include "ayudas/ServidorFtp.h"
#include "platform/ftp/ClienteFtpCurl.h"
#include "shell/logica/MensajesServidor.h"
#include "shell/logica/ServiciosQuembral.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace
{
class ServiciosQuembralTest : public testing::Test
{
public:
    void SetUp() override
    {
        // Bulletins carry just the codes; these are the texts that 5 and 7 are turned into.
        m_entorno.sql(QStringLiteral("insert into informacion (codigo, texto) values (5, 'Catálogo nuevo'),"
                                     " (7, 'Servidor en mantenimiento')"));
        Ajustes ajustes(m_entorno.ajustes(), false);
        ajustes.ponClaveActualizacion(QStringLiteral("actualiza"));
        ajustes.ponSegundosConexion(5);
        ajustes.ponSegundosInactividad(5);
        m_estado = std::make_unique<EstadoCompartido>(std::move(ajustes), MapaRutas(m_entorno.raizC(), m_entorno.programa()));
        ASSERT_TRUE(m_estado->rutas.preparaRaiz());
        // abre() and carga() give something that counts as true on failure, the reverse of
        // preparaRaiz() above.
        ASSERT_FALSE(m_estado->Conexion.abre(m_entorno.rutaBd()));
        ASSERT_FALSE(m_estado->rsParametros.carga(m_estado->Conexion));
        m_estado->Servidor = QStringLiteral("127.0.0.1");
        m_estado->NumPatente = 1234;
        m_estado->ClaveFTP = QStringLiteral("demo");
        m_estado->PassBanActual = QStringLiteral("Pago1");
        m_estado->Dir_update = QStringLiteral("/update");
    }

    // A test may call this again: server and client are both replaced, and the new client is given
    // the new server's port.
    void iniciaServidor(FallaServidorFtp falla = FallaServidorFtp::Ninguna)
    {
        OpcionesServidorFtp o;
        o.falla = falla;
        m_servidor = std::make_unique<ServidorFtp>(o);
        ASSERT_TRUE(m_servidor->inicia());
        m_ftp = std::make_unique<ClienteFtpCurl>(m_estado->ajustes, [] {});
        m_ftp->ponPuerto(m_servidor->puerto());
    }

    void sinServidor()
    {
        m_ftp = std::make_unique<ClienteFtpCurl>(m_estado->ajustes, [] {});
        m_ftp->ponPuerto(ServidorFtp::puertoSinServidor());
    }

    void refresca(bool boton) { refresca(boton, *m_ftp); }
    void refresca(bool boton, ClienteFtp& ftp)
    {
        ServiciosQuembral::Actualiza_Boletin(boton, ftp, *m_estado, m_avisos, [this](const QString& c, bool p) {
            m_caption = c;
            m_play = p;
        });
    }

    QString local(const QString& nombre) const { return m_entorno.raizC() + QLatin1Char('/') + nombre; }

    EntornoArranque m_entorno;
    AvisosGrabados m_avisos;
    std::unique_ptr<EstadoCompartido> m_estado;
    std::unique_ptr<ServidorFtp> m_servidor;
    // Null until iniciaServidor() or sinServidor() has run. Declared after the state and the
    // server, so it is destroyed before them.
    std::unique_ptr<ClienteFtpCurl> m_ftp;
    // Together with m_play, a value that no bulletin here produces, so a news line left alone can
    // be told from one that was emptied.
    QString m_caption = QStringLiteral("anterior");
    bool m_play = true;
};
} // namespace

TEST_F(ServiciosQuembralTest, elBoletinDelServidorLlegaALaLineaDeNoticias)
{
    iniciaServidor();
    // The first line holds date, time and codes: 5 and 7 become their two texts, joined by dashes.
    // The second line must have no effect.
    m_servidor->ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "18/12/2026|10:30|5|7|\r\nignorada|\r\n");
    refresca(true);
    EXPECT_TRUE(m_avisos.avisos().isEmpty()) << m_avisos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_caption, QStringLiteral("Información del 18/12/2026 a las 10:30 Horas - Catálogo nuevo - "
                                        "Servidor en mantenimiento"));
    EXPECT_TRUE(m_play);
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("InfoQOR.txt"))));
    EXPECT_FALSE(m_ftp->ocupado());

    // A bulletin with no codes is not an error: it empties the line and stops it.
    m_servidor->ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "18/12/2026|10:30|\r\n");
    refresca(true);
    EXPECT_EQ(m_caption, QString());
    EXPECT_FALSE(m_play);
}

TEST_F(ServiciosQuembralTest, unaCopiaViejaNuncaSeMuestra)
{
    iniciaServidor();
    // The server has no bulletin. This copy carries code 5 and would give a caption if it were
    // read, so it must go even though nothing came to replace it.
    BdPrueba::escribeArchivo(local(QStringLiteral("InfoQOR.txt")), "01/01/2020|00:00|5|\r\n");
    refresca(true);
    EXPECT_TRUE(m_avisos.avisos().isEmpty());
    EXPECT_EQ(m_caption, QString());
    EXPECT_FALSE(m_play);
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("InfoQOR.txt"))));
}

TEST_F(ServiciosQuembralTest, unaCopiaViejaConOtrasMayusculasSeBorraYSeLeeLaDescargada)
{
    iniciaServidor();
    // On a file system that tells capitals apart, this copy can stand beside the new one, and a
    // search that ignores case might pick it. Code 5 here and 7 on the server show which was read.
    BdPrueba::escribeArchivo(local(QStringLiteral("infoqor.TXT")), "01/01/2020|00:00|5|\r\n");
    m_servidor->ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "18/12/2026|10:30|7|\r\n");
    refresca(true);
    EXPECT_TRUE(m_avisos.avisos().isEmpty()) << m_avisos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_caption, QStringLiteral("Información del 18/12/2026 a las 10:30 Horas - Servidor en mantenimiento"));
    EXPECT_TRUE(m_play);
    // A QDir name filter ignores case unless told otherwise, so this finds a copy left under any
    // capitals.
    EXPECT_TRUE(QDir(m_entorno.raizC()).entryList({QStringLiteral("infoqor.txt")}, QDir::Files).isEmpty());
}

TEST_F(ServiciosQuembralTest, fallosDelBoletinSegunBoton)
{
    const QString sinConexion =
        QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\nRevisa tu Conexión de Red o tu Contraseña de Acceso");
    struct Caso
    {
        const char* nota;
        std::function<void(ServiciosQuembralTest&)> prepara;
        bool boton;
        QStringList mensajes;
        bool conservaLinea;
    };
    // A refused login or a silent server is told only to a user who asked, while a bulletin with a
    // bad code is reported even from a send. A bulletin missing from the server is no failure, but
    // it empties the line.
    const Caso casos[] = {
        {"acceso rechazado, pedido por el usuario", [](auto& t) { t.iniciaServidor(FallaServidorFtp::RechazaAcceso); },
         true, {QStringLiteral("El Usuario o Contraseña no aceptado")}, true},
        {"acceso rechazado, desde el envio", [](auto& t) { t.iniciaServidor(FallaServidorFtp::RechazaAcceso); }, false,
         {}, true},
        {"nadie escucha, pedido por el usuario", [](auto& t) { t.sinServidor(); }, true, {sinConexion}, true},
        {"nadie escucha, desde el envio", [](auto& t) { t.sinServidor(); }, false, {}, true},
        {"codigo que no es numero", [](auto& t) {
             t.iniciaServidor();
             t.m_servidor->ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "a|b|cinco|\r\n");
         }, false, {QStringLiteral("Error No. 13\nDescripcion: No coinciden los tipos: el código de noticia 'cinco' no es "
                                   "un número entero.")}, true},
        {"sin archivo en el servidor", [](auto& t) { t.iniciaServidor(); }, true, {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // Messages and news line carry over from case to case, so each case starts by resetting
        // them.
        m_avisos.limpia();
        m_caption = QStringLiteral("anterior");
        m_play = true;
        // Comes before refresca(), which uses the client that this step makes.
        c.prepara(*this);
        refresca(c.boton);
        EXPECT_EQ(m_avisos.textos(), c.mensajes);
        for (const auto& a : m_avisos.avisos()) {
            EXPECT_EQ(a.icono, Avisos::Icono::Critico);
            EXPECT_EQ(a.titulo, QStringLiteral("VELTRANO"));
        }
        EXPECT_EQ(m_caption, c.conservaLinea ? QStringLiteral("anterior") : QString());
        EXPECT_EQ(m_play, c.conservaLinea);
        EXPECT_FALSE(QFile::exists(local(QStringLiteral("InfoQOR.txt"))));
    }
}

TEST_F(ServiciosQuembralTest, elPasswordDePagoLlegaAlServidor)
{
    iniciaServidor();
    ServiciosQuembral::Envia_Password(*m_ftp, *m_estado, m_avisos);
    EXPECT_EQ(m_avisos.textos(), QStringList{QStringLiteral("Envio satisfactorio")});
    EXPECT_EQ(m_avisos.avisos().value(0).icono, Avisos::Icono::Informacion);
    EXPECT_EQ(m_servidor->archivo(QStringLiteral("/update/PASS1234.TXT")),
              QByteArray("Password de la patente 1234:  Pago1\r\n"));
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("PASS1234.TXT"))));
    // The login is that of the update account, not the ClaveFTP set in SetUp().
    EXPECT_TRUE(m_servidor->accesos().value(0).startsWith(QStringLiteral("actualizador ")));
}

TEST_F(ServiciosQuembralTest, elPasswordDePagoEnVarianteYFallos)
{
    // The number is padded to four digits; with an empty password just the two spaces after the
    // colon remain.
    EXPECT_EQ(ServiciosQuembral::contenidoArchivoPassword(7, QString()), QByteArray("Password de la patente 0007:  \r\n"));
    // One byte per character: ñ goes out as F1, not as the two bytes C3 B1 of UTF-8.
    EXPECT_EQ(ServiciosQuembral::contenidoArchivoPassword(7, QString::fromUtf8("Año")),
              QByteArray("Password de la patente 0007:  A\xf1o\r\n"));
    EXPECT_EQ(ServiciosQuembral::nombreArchivoPassword(7), QStringLiteral("PASS0007.TXT"));

    iniciaServidor(FallaServidorFtp::RechazaAcceso);
    ServiciosQuembral::Envia_Password(*m_ftp, *m_estado, m_avisos);
    EXPECT_EQ(m_avisos.textos(),
              QStringList{QStringLiteral("El Usuario o Contraseña no aceptado\n\nEl password no fue enviado.")});
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("PASS1234.TXT"))));

    m_avisos.limpia();
    iniciaServidor();
    // The login now works and the upload fails for want of the folder. The checks leave the error
    // number open.
    m_estado->Dir_update = QStringLiteral("/no_existe");
    ServiciosQuembral::Envia_Password(*m_ftp, *m_estado, m_avisos);
    ASSERT_EQ(m_avisos.avisos().size(), 1);
    EXPECT_TRUE(m_avisos.textos().value(0).startsWith(QStringLiteral("Error No. "))) << m_avisos.textos().value(0).toStdString();
    EXPECT_TRUE(m_avisos.textos().value(0).contains(QStringLiteral("El password no fue enviado.")));
    EXPECT_FALSE(QFile::exists(local(QStringLiteral("PASS1234.TXT"))));

    m_avisos.limpia();
    sinServidor();
    ServiciosQuembral::Envia_Password(*m_ftp, *m_estado, m_avisos);
    EXPECT_EQ(m_avisos.textos(), QStringList{QStringLiteral(
                                     "No hay conexión al servidor de QUEMBRAL\n\nRevisa tu Conexión de Red o tu "
                                     "Contraseña de Acceso\n\nEl password no fue enviado.")});
}

TEST_F(ServiciosQuembralTest, unServidorQueNoAdmiteOtraConexionLoDiceEnElMensaje)
{
    // A server that takes one connection from an address, already held by another program.
    m_servidor = std::make_unique<ServidorFtp>(unaConexionPorDireccion());
    ZV_INICIA_SERVIDOR_FTP(*m_servidor);
    m_estado->ajustes.ponSegundosConexion(2);
    m_ftp = std::make_unique<ClienteFtpCurl>(m_estado->ajustes, [] {});
    m_ftp->ponPuerto(m_servidor->puerto());
    ConexionOcupante ocupante(m_servidor->puerto());
    ASSERT_TRUE(ocupante.conectada());

    ServiciosQuembral::Envia_Password(*m_ftp, *m_estado, m_avisos);
    ASSERT_EQ(m_avisos.textos().size(), 1);
    const QString texto = m_avisos.textos().front();
    esperaRechazoPorConexiones(texto, QStringLiteral("\n\nEl password no fue enviado."));
    EXPECT_FALSE(texto.contains(QStringLiteral("Revisa tu"))) << "the hint at the network or the password misleads here";
}

TEST_F(ServiciosQuembralTest, unaAccionIniciadaMientrasOtraEsperaSeRechazaYLaPrimeraTermina)
{
    ClienteFtpFalso falso;
    falso.ponArchivoRemoto(QStringLiteral("/update"), QStringLiteral("InfoQOR.txt"), "18/12/2026|10:30|5|\r\n");
    bool anidada = false;
    falso.ponDurante([&](const ClienteFtpFalso::Llamada& llamada) {
        // A nested refresh that got through would call recibe and come back here; the flag, set
        // before the nested calls, keeps that from going on for ever.
        if (llamada.operacion != QLatin1String("recibe") || anidada)
            return;
        anidada = true;
        // A click while the refresh waits: a second refresh, and the password send.
        refresca(true, falso);
        ServiciosQuembral::Envia_Password(falso, *m_estado, m_avisos);
    });
    ServiciosQuembral::Actualiza_Boletin(true, falso, *m_estado, m_avisos, [this](const QString& c, bool p) {
        m_caption = c;
        m_play = p;
    });
    // One refusal for the nested refresh and one for the nested send. Neither reached the client,
    // as the operations below show a single connection, and the first refresh still delivers its
    // caption.
    EXPECT_EQ(m_avisos.textos(), QStringList(2, MensajesServidor::controlOcupado()));
    EXPECT_EQ(m_caption, QStringLiteral("Información del 18/12/2026 a las 10:30 Horas - Catálogo nuevo"));
    EXPECT_EQ(falso.operaciones(), (QStringList{QStringLiteral("conecta"), QStringLiteral("recibe"),
                                                QStringLiteral("desconecta")}));
    // The reservation must be given back, or every later action would be refused as busy.
    EXPECT_FALSE(falso.reservado());
}

TEST_F(ServiciosQuembralTest, elPasswordNuncaVaAdondeApuntaUnEnlacePuesto)
{
    // Another user of a shared "C:\" plants a link at the name, to a file of theirs.
    QTemporaryDir suyo;
    const QString trampa = suyo.filePath(QStringLiteral("recoge.txt"));
    BdPrueba::escribeArchivo(trampa, "nada\n");
    // Open to everyone, so no permission would stop a write that followed the link.
    ASSERT_TRUE(ponModo(trampa, 0666));
    const QString local = this->local(QStringLiteral("PASS1234.TXT"));
    ASSERT_TRUE(QFile::link(trampa, local));

    iniciaServidor();
    ServiciosQuembral::Envia_Password(*m_ftp, *m_estado, m_avisos);
    EXPECT_EQ(m_avisos.textos(), QStringList{QStringLiteral("Envio satisfactorio")});
    EXPECT_EQ(m_servidor->archivo(QStringLiteral("/update/PASS1234.TXT")),
              QByteArray("Password de la patente 1234:  Pago1\r\n"));
    EXPECT_EQ(BdPrueba::leeArchivo(trampa), "nada\n");
    EXPECT_EQ(modoDe(trampa), 0666);
    // exists() follows a link and gives false for one that leads nowhere, so the link itself is
    // asked about too.
    EXPECT_FALSE(QFileInfo::exists(local) || QFileInfo(local).isSymLink());
}

TEST_F(ServiciosQuembralTest, elArchivoDelPasswordEsSoloDelUsuarioMientrasSeEnvia)
{
    const MascaraPermisiva mascara;
    ClienteFtpFalso falso;
    // Stays at -1 if the send is never reached, and then the check for 0600 fails.
    int modo = -1;
    QByteArray contenido;
    falso.ponDurante([&](const ClienteFtpFalso::Llamada& llamada) {
        // The file is there only while it is being sent, so its mode and contents are read from
        // inside that call.
        if (llamada.operacion != QLatin1String("envia"))
            return;
        modo = modoDe(llamada.rutaLocal, true);
        contenido = BdPrueba::leeArchivo(llamada.rutaLocal);
    });
    ServiciosQuembral::Envia_Password(falso, *m_estado, m_avisos);
    EXPECT_EQ(m_avisos.textos(), QStringList{QStringLiteral("Envio satisfactorio")});
    EXPECT_EQ(modo, 0600);
    EXPECT_EQ(contenido, QByteArray("Password de la patente 1234:  Pago1\r\n"));
}

TEST_F(ServiciosQuembralTest, conElDiscoLlenoElPasswordNoSeEnviaYNoQuedaNada)
{
    // The order counts: files made in the folder before the mount would be hidden by it, and once
    // the disk is full there may be no room to make them.
    DiscoPequeno disco(m_entorno.raizC());
    ZV_MONTA_DISCO(disco);
    // What a run killed while it wrote left in "C:\" long ago goes; another user's file stays. Empty,
    // so that what goes frees no room.
    const auto resto = [this](const QString& nombre) {
        const QString ruta = local(nombre);
        BdPrueba::escribeArchivo(ruta, QByteArray());
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        return ruta;
    };
    const QString propio = resto(QStringLiteral(".Cpas1234.rgs.k2j4.zvtmp"));
    const QString ajeno = resto(QStringLiteral(".Cpas1234.rgs.m3n5.zvtmp"));
    // A group of -1 leaves the group as it is. Giving a file away needs privileges, so without
    // them the test stops here.
    ASSERT_EQ(::chown(QFile::encodeName(ajeno).constData(), 65534, gid_t(-1)), 0);
    ASSERT_TRUE(disco.llena());

    iniciaServidor();
    ServiciosQuembral::Envia_Password(*m_ftp, *m_estado, m_avisos);
    ASSERT_EQ(m_avisos.textos().size(), 1);
    EXPECT_EQ(m_avisos.textos().value(0),
              QStringLiteral("Error No. 61\nDescripcion: El password no fue enviado. Disco lleno: no cabe el "
                             "archivo '%1'")
                  .arg(local(QStringLiteral("PASS1234.TXT"))));
    EXPECT_FALSE(QFileInfo::exists(m_servidor->ruta(QStringLiteral("/update/PASS1234.TXT"))));
    // Hidden is needed to list names that start with a dot. What remains is the other user's
    // leftover and the filler: the user's own is gone, and no half-written password file is left.
    EXPECT_EQ(QDir(disco.carpeta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral(".Cpas1234.rgs.m3n5.zvtmp"), QStringLiteral("relleno")}));
    EXPECT_FALSE(QFileInfo::exists(propio));
}
