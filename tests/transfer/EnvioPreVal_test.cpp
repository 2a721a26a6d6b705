#include "PreValConServidor.h"
#include "ayudas/BloqueoArchivo.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/LocalePrueba.h"
#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Ayudas.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace
{
// Its number 1234 and extension 351 match the fixture's PATENTE and DIA, so it counts as a file of
// the day.
const QString M_DEL_DIA = QStringLiteral("M1234007.351");

QString trabajo(PreValConServidor& p, const QString& nombre)
{
    return p.estado().rutas.carpetaTrabajo() + QLatin1Char('/') + nombre;
}

// Builds the server's password file: the flag, directly followed by the encoded password in
// Windows bytes, then a line end. The password is encoded with the same sumando that the program's
// state holds, so the send can decode it.
QByteArray archivoClave(PreValConServidor& p, const char* exige, const QString& clave)
{
    return exige + CodigoWindows::codifica(*Codifica_Cadena(clave, p.estado().sumando())) + "\r\n";
}
} // namespace

TEST(EnvioPreVal, elArchivoDelDiaSubeTalCualYSeEsperanSusDosRespuestas)
{
    const LocalePrueba mexico(QLocale(QLocale::Spanish, QLocale::Mexico));
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // A copy left by an earlier send of the same name would pass for the new answer.
    EntornoTransferencia::escribe(p.estado().rutas.carpetaTrabajo(), QStringLiteral("k1234007.351"), "vieja");
    // Bytes above 0x7F and the line ends would show a transfer that converted text. agrega returns
    // what it wrote, and the server's copy must equal it.
    const QByteArray bytes = p.agrega(M_DEL_DIA, QByteArray("linea 1\r\n\x80\xff linea 2\r\n"));

    p.envio.enviar();

    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(p.boletines, 1);
    EXPECT_EQ(p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA), bytes);
    EXPECT_TRUE(p.listas.envio().vacia());
    ASSERT_EQ(p.listas.recepcion().cuenta(), 1);
    const FilaRecepcion& fila = p.listas.recepcion().fila(0);
    EXPECT_EQ(fila.texto, M_DEL_DIA);
    // An empty state means that the answer is still awaited; both are empty because an M file has
    // two answers.
    EXPECT_EQ(fila.EstadoPrev, QString());
    EXPECT_EQ(fila.EstadoVal, QString());
    EXPECT_EQ(fila.ArchivoPrev, QStringLiteral("k1234007.351"));
    EXPECT_EQ(fila.ArchivoVal, QStringLiteral("M1234007.err"));
    EXPECT_EQ(fila.RutaPrev, QStringLiteral("/ag1234"));
    EXPECT_EQ(fila.RutaVal, QStringLiteral("/ag1234"));
    EXPECT_EQ(fila.RutaDest, p.entorno.valRec());
    // Twelve hours and the program's own designator.
    EXPECT_TRUE(fila.HoraEnvio.contains(QRegularExpression(QStringLiteral("^(0\\d|1[0-2]):\\d\\d [ap]\\.\u00a0m\\.$"))))
        << fila.HoraEnvio.toStdString();
    EXPECT_FALSE(QFile::exists(trabajo(p, QStringLiteral("k1234007.351"))));
    // The office's own file stays; the work copy has gone; nothing is left in "C:\".
    EXPECT_TRUE(QFile::exists(p.entorno.valEnv() + QLatin1Char('/') + M_DEL_DIA));
    EXPECT_FALSE(QFile::exists(trabajo(p, M_DEL_DIA)));
    EXPECT_FALSE(QFile::exists(p.entorno.raizC() + QStringLiteral("/cfps1234.rgs")));
    EXPECT_TRUE(p.tmrPreVal.isActive());
    EXPECT_EQ(p.tmrPreVal.interval(), SondeoPreVal::INTERVALO_INICIAL);
    // The server has no password file here, which counts as the flag "N".
    EXPECT_EQ(p.estado().ExigePassBan, QStringLiteral("N"));
    EXPECT_EQ(p.transferencia.ExigePassBanServidor, QStringLiteral("N"));
}

TEST(EnvioPreVal, unaListaMezcladaSubeCadaTipoASuCarpetaYDejaLoQueNoToca)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // rutaPrev is empty wherever prev is, so the C and P rows carry no folder for a first answer
    // although Ruta_Remota would give one for their letters.
    const struct
    {
        const char* nombre;
        const char* ingreso;
        const char* prev;
        const char* val;
        const char* rutaPrev;
        const char* rutaVal;
        int destino;
    } casos[] = {
        {"M1234001.351", "/valin", "k1234001.351", "M1234001.err", "/ag1234", "/ag1234", Enrutamiento::Campo::VAL_REC},
        {"C1234002.351", "/valin", "", "C1234002.err", "", "/ag1234", Enrutamiento::Campo::VAL_REC},
        {"D1234003.351", "/valin", "D1234003.erp", "D1234003.err", "/ag1234", "/ag1234", Enrutamiento::Campo::VAL_REC},
        {"E1234004.351", "/pagin", "", "a1234004.351", "", "/qorout", Enrutamiento::Campo::PAG_REC},
        {"S1234005.351", "/sagin", "", "x1234005.351", "", "/sagarpaout", Enrutamiento::Campo::SAG_REC},
        {"P1234006.351", "/valin", "", "q1234006.351", "", "/ag1234", Enrutamiento::Campo::PROF_REC},
    };
    // The order counts: the reception rows are compared with casos by position further down.
    for (const auto& c : casos)
        p.agrega(QString::fromLatin1(c.nombre));
    // Yesterday's extension, 350 against day 351: the file must be neither uploaded nor taken off
    // the list.
    p.agrega(QStringLiteral("M1234008.350"));
    // Two rows that are answers already received, not files to send. The send must pass over them
    // and leave their states as they are.
    FilaEnvio llegada;
    llegada.texto = QStringLiteral("k1234000.351");
    llegada.Estado = FilaEnvio::PRIMERA_LLEGADA;
    p.listas.envio().agrega(llegada);
    llegada.texto = QStringLiteral("M1234000.err");
    llegada.Estado = FilaEnvio::SEGUNDA_LLEGADA;
    p.listas.envio().agrega(llegada);
    // The payment file pending asks for the password.
    p.prompts = {true};

    p.envio.enviar();

    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(p.promptsMostrados, 1);
    // The two flags part here: the payment file raises the program's own to "S", while the one
    // read from the server stays "N".
    EXPECT_EQ(p.estado().ExigePassBan, QStringLiteral("S"));
    EXPECT_EQ(p.transferencia.ExigePassBanServidor, QStringLiteral("N"));
    ASSERT_EQ(p.listas.recepcion().cuenta(), std::size(casos));
    for (qsizetype i = 0; i < p.listas.recepcion().cuenta(); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(c.nombre);
        const QString nombre = QString::fromLatin1(c.nombre);
        EXPECT_FALSE(p.servidor.archivo(QString::fromLatin1(c.ingreso) + QLatin1Char('/') + nombre).isEmpty());
        const FilaRecepcion& r = p.listas.recepcion().fila(i);
        EXPECT_EQ(r.texto, nombre);
        EXPECT_EQ(r.ArchivoPrev, QString::fromLatin1(c.prev));
        EXPECT_EQ(r.ArchivoVal, QString::fromLatin1(c.val));
        EXPECT_EQ(r.RutaPrev, QString::fromLatin1(c.rutaPrev));
        EXPECT_EQ(r.RutaVal, QString::fromLatin1(c.rutaVal));
        EXPECT_EQ(r.RutaDest, p.entorno.campos.campo(c.destino));
        // A type with no first answer starts with that answer marked as arrived, so nothing waits
        // for a file that will not come. For the C row prev is "", its first character is zero,
        // and LLEGADA is expected.
        EXPECT_EQ(r.EstadoPrev, *c.prev ? QString() : FilaRecepcion::LLEGADA);
        EXPECT_EQ(r.EstadoVal, QString());
    }
    EXPECT_EQ(p.textosEnvio(), QStringList({QStringLiteral("M1234008.350/E"), QStringLiteral("k1234000.351/K"),
                                            QStringLiteral("M1234000.err/R")}));
    EXPECT_TRUE(p.servidor.archivo(QStringLiteral("/valin/M1234008.350")).isEmpty());
}

TEST(EnvioPreVal, laCompuertaDeLaClaveDecideSiSeSube)
{
    // The flag comes from the server's file, or is "N" without one, and a pending payment file
    // turns it into "S". "S" shows the prompt and uploads if it is accepted; "N" uploads with no
    // prompt. Other values, such as "s" or an empty flag, upload nothing and ask nothing, so the
    // comparison minds the case.
    const struct
    {
        std::optional<const char*> bandera; // nothing: no file on the server
        bool conPago;
        std::optional<bool> prompt;         // nothing: not shown
        bool sube;
        const char* exige;
    } casos[] = {
        {std::nullopt, false, std::nullopt, true, "N"},
        {std::nullopt, true, true, true, "S"},
        {"N", false, std::nullopt, true, "N"},
        {"N", true, true, true, "S"},
        {"N", true, false, false, "S"},
        {"S", false, true, true, "S"},
        {"S", false, false, false, "S"},
        {"s", false, std::nullopt, false, "s"},
        {"", false, std::nullopt, false, ""},
        {"", true, true, true, "S"},
    };
    // Taking the row "N", with payment, cancelled: the payment file raises the flag to "S", the
    // prompt is shown once and refused, and even the M file, which needs no password itself, stays
    // off the server.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.bandera ? *c.bandera : "(sin archivo)") + (c.conPago ? " con pago" : "") +
                     (c.prompt ? (*c.prompt ? " aceptado" : " cancelado") : ""));
        PreValConServidor p;
        ASSERT_TRUE(p.iniciado);
        // An empty flag is a line with nothing on it.
        const bool lineaVacia = c.bandera && !**c.bandera;
        // No flag means that the server has no file at all, which is not the same as a file with
        // an empty line: the first uploads, the second does not.
        if (c.bandera)
            p.respuesta(QStringLiteral("/update/cfps1234.rgs"),
                        lineaVacia ? QByteArray("\r\n") : archivoClave(p, *c.bandera, QStringLiteral("Pago2")));
        p.agrega(M_DEL_DIA);
        if (c.conPago)
            p.agrega(QStringLiteral("E1234009.351"));
        if (c.prompt)
            p.prompts = {*c.prompt};

        p.envio.enviar();

        EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
        EXPECT_EQ(p.promptsMostrados, c.prompt ? 1 : 0);
        EXPECT_EQ(!p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA).isEmpty(), c.sube);
        // The gate holds for the list as a whole: both files move or neither does.
        EXPECT_EQ(p.listas.recepcion().cuenta(), c.sube ? (c.conPago ? 2 : 1) : 0);
        EXPECT_EQ(p.estado().ExigePassBan, QString::fromLatin1(c.exige));
        // The server's own flag is kept as it was read, even when a payment file has raised the
        // program's to "S".
        EXPECT_EQ(p.transferencia.ExigePassBanServidor, QString::fromLatin1(c.bandera.value_or("N")));
        // The password in the server's file replaces the one in use, and an empty line leaves
        // none. Without a file the earlier one, "Pago1", stays.
        EXPECT_EQ(p.estado().PassBanActual,
                  lineaVacia ? QString() : c.bandera ? QStringLiteral("Pago2") : QStringLiteral("Pago1"));
        // The polling goes on also when the gate stopped the uploads.
        EXPECT_TRUE(p.tmrPreVal.isActive());
        EXPECT_FALSE(QFile::exists(p.entorno.raizC() + QStringLiteral("/cfps1234.rgs")));
    }
}

TEST(EnvioPreVal, unaCopiaViejaDelArchivoDeClaveNoPasaPorLaDelServidor)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // The copy says "S", so believing it would show the prompt and raise the flag. The server has
    // no such file, and the result must be "N" with no prompt.
    EntornoTransferencia::escribe(p.entorno.raizC(), QStringLiteral("cfps1234.rgs"), archivoClave(p, "S", QStringLiteral("Vieja")));
    p.agrega(M_DEL_DIA);
    p.envio.enviar();
    EXPECT_EQ(p.promptsMostrados, 0);
    EXPECT_EQ(p.estado().ExigePassBan, QStringLiteral("N"));
    EXPECT_EQ(p.listas.recepcion().cuenta(), 1);
}

TEST(EnvioPreVal, fallasDelServidorDanSuMensajeYNoTocanLasListas)
{
    const struct
    {
        FallaServidorFtp falla;
        bool sinServidor;
        // Read from the parameters row to word the message when no connection can be made: 1
        // speaks of the network, 0 of the telephone link.
        int tipoAcceso;
        const char* mensaje;
    } casos[] = {
        {FallaServidorFtp::RechazaAcceso, false, 1, "Usuario o Contraseña no aceptado"},
        {FallaServidorFtp::Ninguna, true, 1,
         "No hay conexión al servidor de QUEMBRAL\n\nRevisa tu Conexión de Red o tu Contraseña de Acceso"},
        {FallaServidorFtp::Ninguna, true, 0,
         "No hay conexión al servidor de QUEMBRAL\n\nRevisa tu Zuvuzo Telefónico o tu Contraseña de Acceso"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        OpcionesServidorFtp opciones;
        opciones.falla = c.falla;
        PreValConServidor p(opciones);
        ASSERT_TRUE(p.iniciado);
        if (c.sinServidor) {
            // A port where no server listens, so the connection itself fails rather than the
            // access.
            p.eftpEnvio.ponPuerto(ServidorFtp::puertoSinServidor());
        }
        p.estado().rsParametros.asigna(u"tipo_acceso", c.tipoAcceso);
        p.agrega(M_DEL_DIA);

        p.envio.enviar();

        EXPECT_EQ(p.avisos.textos(), QStringList(QString::fromUtf8(c.mensaje)));
        EXPECT_EQ(p.avisos.avisos().value(0).icono, Avisos::Icono::Critico);
        // The file is still pending and no prompt was shown: a failed connection or access ends
        // the send before the password gate.
        EXPECT_EQ(p.textosEnvio(), QStringList(M_DEL_DIA + QStringLiteral("/E")));
        EXPECT_TRUE(p.listas.recepcion().vacia());
        EXPECT_FALSE(p.tmrPreVal.isActive());
        EXPECT_EQ(p.promptsMostrados, 0);
    }
}

TEST(EnvioPreVal, unServidorQueNoAdmiteOtraConexionDiceElMotivoYNoTocaLasListas)
{
    // A server that takes one connection from an address, held by another program all along.
    PreValConServidor p(unaConexionPorDireccion());
    ASSERT_TRUE(p.iniciado);
    p.estado().ajustes.ponSegundosConexion(2);
    p.agrega(M_DEL_DIA);
    ConexionOcupante ocupante(p.servidor.puerto());
    ASSERT_TRUE(ocupante.conectada());

    p.envio.enviar();

    ASSERT_EQ(p.avisos.textos().size(), 1) << p.avisos.textos().join(u'|').toStdString();
    esperaRechazoPorConexiones(p.avisos.textos().front());
    EXPECT_EQ(p.avisos.avisos().value(0).icono, Avisos::Icono::Critico);
    EXPECT_TRUE(p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA).isEmpty());
    EXPECT_EQ(p.textosEnvio(), QStringList(M_DEL_DIA + QStringLiteral("/E")));
    EXPECT_TRUE(p.listas.recepcion().vacia());
}

TEST(EnvioPreVal, unServidorEstancadoTerminaElEnvioConSuMensaje)
{
    OpcionesServidorFtp opciones;
    opciones.falla = FallaServidorFtp::EstancaDescarga;
    ZV_SALTA_SI_NO_ADMITE(opciones);
    PreValConServidor p(opciones);
    ASSERT_TRUE(p.iniciado);
    p.estado().ajustes.ponSegundosInactividad(1);
    p.respuesta(QStringLiteral("/update/cfps1234.rgs"), QByteArray(4096, 'N'));
    p.agrega(M_DEL_DIA);

    p.envio.enviar();

    ASSERT_EQ(p.avisos.textos().size(), 1);
    EXPECT_TRUE(p.avisos.textos().front().startsWith(QStringLiteral("Error No. 1002\nDescripcion: ")));
    EXPECT_EQ(p.textosEnvio(), QStringList(M_DEL_DIA + QStringLiteral("/E")));
    EXPECT_FALSE(p.tmrPreVal.isActive());
    EXPECT_FALSE(QFile::exists(p.entorno.raizC() + QStringLiteral("/cfps1234.rgs")));
}

TEST(EnvioPreVal, conServidoresDeProduccionElEnvioTerminaBien)
{
    struct Caso
    {
        const char* nota;
        int conexiones;
        bool sinPasivo;
    };
    const Caso casos[] = {
        {"one connection per address, the last session still counted", 1, false},
        {"passive mode refused", 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        OpcionesServidorFtp opciones;
        opciones.conexionesPorDireccion = c.conexiones;
        opciones.sinPasivo = c.sinPasivo;
        PreValConServidor p(opciones);
        ASSERT_TRUE(p.iniciado);
        const QByteArray bytes = p.agrega(M_DEL_DIA);
        // A session that ended a moment ago, which the server still counts for a while.
        auto anterior = std::make_unique<ConexionOcupante>(p.servidor.puerto());
        ASSERT_TRUE(anterior->conectada());
        QElapsedTimer reloj;
        reloj.start();
        std::function<void()> libera = [&] {
            if (reloj.elapsed() >= 600)
                anterior.reset();
            else
                p.duranteEnvio = libera;
        };
        p.duranteEnvio = libera;

        p.envio.enviar();

        EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
        EXPECT_EQ(p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA), bytes);
        EXPECT_EQ(p.textosRecepcion(), QStringList(M_DEL_DIA));
        EXPECT_EQ(p.accesos(), 1);
    }
}

TEST(EnvioPreVal, unaSubidaCortadaNoQuedaEnElServidorYElMensajeLoDice)
{
    OpcionesServidorFtp opciones;
    opciones.falla = FallaServidorFtp::CortaSubida;
    ZV_SALTA_SI_NO_ADMITE(opciones);
    PreValConServidor p(opciones);
    ASSERT_TRUE(p.iniciado);
    p.agrega(M_DEL_DIA, QByteArray(2 * 1024 * 1024, 'M'));

    p.envio.enviar();

    ASSERT_EQ(p.avisos.textos().size(), 1);
    EXPECT_TRUE(p.avisos.textos().front().startsWith(QStringLiteral("Error No. 1002\nDescripcion: ")));
    EXPECT_TRUE(p.avisos.textos().front().endsWith(
        QStringLiteral("El archivo no se envió completo; se borró del servidor la parte que llegó.")))
        << p.avisos.textos().front().toStdString();
    EXPECT_FALSE(QFile::exists(p.servidor.ruta(QStringLiteral("/valin/") + M_DEL_DIA)));
    EXPECT_EQ(p.textosEnvio(), QStringList(M_DEL_DIA + QStringLiteral("/E")));
    EXPECT_TRUE(p.listas.recepcion().vacia());
}

TEST(EnvioPreVal, unArchivoQueDesaparecioTerminaElEnvioYLosYaSubidosSalenDeLaLista)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    p.agrega(QStringLiteral("M1234001.351"));
    p.agrega(QStringLiteral("M1234002.351"));
    p.agrega(QStringLiteral("M1234003.351"));
    // The middle file goes after it was listed. The first is uploaded and changes list, the second
    // ends the send with error 53, and the third is not tried although its file exists. Unlike 68
    // and 70 below, this error offers no retry.
    QFile::remove(p.entorno.valEnv() + QStringLiteral("/M1234002.351"));

    p.envio.enviar();

    ASSERT_EQ(p.avisos.textos().size(), 1);
    EXPECT_TRUE(p.avisos.textos().front().startsWith(QStringLiteral("Error No. 53\nDescripcion: ")));
    EXPECT_EQ(p.textosEnvio(), QStringList({QStringLiteral("M1234002.351/E"), QStringLiteral("M1234003.351/E")}));
    EXPECT_EQ(p.textosRecepcion(), QStringList(QStringLiteral("M1234001.351")));
    EXPECT_FALSE(p.tmrPreVal.isActive());

    // The file is back: a later send takes the rest.
    p.avisos.limpia();
    EntornoTransferencia::escribe(p.entorno.valEnv(), QStringLiteral("M1234002.351"));
    p.envio.enviar();
    EXPECT_TRUE(p.avisos.textos().isEmpty());
    EXPECT_TRUE(p.listas.envio().vacia());
    // The first file appears once: it had left the send list, so the second send does not take it
    // again.
    EXPECT_EQ(p.textosRecepcion(), QStringList({QStringLiteral("M1234001.351"), QStringLiteral("M1234002.351"),
                                                QStringLiteral("M1234003.351")}));
    EXPECT_TRUE(p.tmrPreVal.isActive());
}

TEST(EnvioPreVal, lasPreguntasDeReintentoDe68Y70AlEnviarYAlRegistrar)
{
    using Paso = std::function<void(PreValConServidor&)>;
    const QString ruta68 =
        QStringLiteral("La ruta o directorio del archivo : M1234001.351 no se encuentra, ¿deseas reintentar el envío?");
    const QString bloqueado = QStringLiteral("Archivo : M1234001.351 se encuentra bloqueado, ¿deseas reintentar el envío?");
    // Folders taken away as an unmounted share or a moved folder would be, and put back while the
    // question is open.
    const Paso sinEnvio = [](PreValConServidor& p) {
        ASSERT_TRUE(QDir().rename(p.entorno.valEnv(), p.entorno.valEnv() + QStringLiteral(".fuera")));
    };
    const Paso devuelveEnvio = [](PreValConServidor& p) {
        QDir().rename(p.entorno.valEnv() + QStringLiteral(".fuera"), p.entorno.valEnv());
    };
    const Paso sinTrabajo = [](PreValConServidor& p) {
        ASSERT_TRUE(QDir(p.estado().rutas.carpetaTrabajo()).removeRecursively());
    };
    const Paso devuelveTrabajo = [](PreValConServidor& p) { QDir().mkpath(p.estado().rutas.carpetaTrabajo()); };
    // A file of the work folder held by another program, let go while the question is open. Where such
    // a lock cannot be made (not root, or a file system without the flag), the number is given once.
    std::unique_ptr<BloqueoArchivo> bloqueo;
    const auto bloquea = [&bloqueo](PreValConServidor& p, const QString& nombre) {
        const QString ruta = p.estado().rutas.carpetaTrabajo() + QLatin1Char('/') + nombre;
        BdPrueba::escribeArchivo(ruta, "anterior");
        bloqueo = std::make_unique<BloqueoArchivo>(ruta);
        return bloqueo->bloquea();
    };
    // Each send makes its work copy under a name of its own: what stops it is a work folder in which
    // no file can be made.
    const Paso copiaBloqueada = [&bloqueo](PreValConServidor& p) {
        bloqueo = std::make_unique<BloqueoArchivo>(p.estado().rutas.carpetaTrabajo());
        if (!bloqueo->bloquea())
            p.archivos.fallaCopia(QStringLiteral("M1234001.351"), {70});
    };
    const Paso respuestaViejaBloqueada = [&bloquea](PreValConServidor& p) {
        if (!bloquea(p, QStringLiteral("M1234001.err")))
            p.archivos.fallaBorrado(QStringLiteral("M1234001.err"), {70});
    };
    const Paso suelta = [&bloqueo](PreValConServidor&) {
        if (bloqueo)
            bloqueo->libera();
    };
    const struct
    {
        const char* nota;
        bool registro;
        Paso falla;
        Paso repara;
        QString pregunta;
    } casos[] = {
        {"envío sin su carpeta", false, sinEnvio, devuelveEnvio, ruta68},
        {"envío sin la carpeta de trabajo", false, sinTrabajo, devuelveTrabajo, ruta68},
        {"envío de un archivo bloqueado", false, copiaBloqueada, suelta, bloqueado},
        {"registro sin la carpeta de trabajo", true, sinTrabajo, devuelveTrabajo, ruta68},
        {"registro con una respuesta vieja bloqueada", true, respuestaViejaBloqueada, suelta, bloqueado},
    };
    for (const auto& c : casos) {
        for (const bool si : {true, false}) {
            SCOPED_TRACE(std::string(c.nota) + (si ? ", sí" : ", no"));
            PreValConServidor p;
            // The lock goes before the test's folders.
            const struct Libera
            {
                std::unique_ptr<BloqueoArchivo>& b;
                ~Libera() { b.reset(); }
            } libera{bloqueo};
            ASSERT_TRUE(p.iniciado);
            p.agrega(QStringLiteral("M1234001.351"));
            // Another type's file, in a folder that the fault leaves alone.
            p.agrega(QStringLiteral("P1234002.351"));
            c.falla(p);
            p.avisos.responde(si ? Avisos::Respuesta::Si : Avisos::Respuesta::No);
            p.conAccion.duranteLaPregunta([&] { c.repara(p); });

            c.registro ? p.envio.recibir() : p.envio.enviar();

            EXPECT_EQ(p.avisos.textos(), QStringList(c.pregunta));
            EXPECT_EQ(p.avisos.avisos().value(0).icono, Avisos::Icono::Ninguno);
            EXPECT_EQ(!p.servidor.archivo(QStringLiteral("/valin/M1234001.351")).isEmpty(), si && !c.registro);
            EXPECT_EQ(!p.servidor.archivo(QStringLiteral("/valin/P1234002.351")).isEmpty(), !c.registro);
            // No: not sent (or its stale answer still there), so it stays pending and nothing waits for
            // its answers.
            EXPECT_EQ(p.textosEnvio(), si ? QStringList() : QStringList(QStringLiteral("M1234001.351/E")));
            EXPECT_EQ(p.textosRecepcion(), si ? QStringList({QStringLiteral("M1234001.351"), QStringLiteral("P1234002.351")})
                                              : QStringList(QStringLiteral("P1234002.351")));
            EXPECT_TRUE(p.tmrPreVal.isActive());
        }
    }
}

TEST(EnvioPreVal, unSegundoEnvioMientrasUnoCorreSeRechazaYNoCierraSuSesion)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    p.agrega(M_DEL_DIA);
    int veces = 0;
    // Runs while the send is under way. The counter limits the nested calls to the first time, so
    // the number of refusals does not depend on how often the hook is called.
    std::function<void()> durante = [&] {
        ++veces;
        if (veces == 1) {
            p.envio.enviar();
            p.envio.recibir();
            // The common close must do nothing while a send runs; otherwise it would end the
            // session that the upload is using.
            p.envio.cierreComun();
        }
    };
    p.duranteEnvio = durante;

    p.envio.enviar();

    // One refusal for enviar() and one for recibir(); cierreComun() adds no message.
    EXPECT_EQ(p.avisos.textos(), QStringList({QStringLiteral("Ya hay un envío en curso. Espera a que termine."),
                                              QStringLiteral("Ya hay un envío en curso. Espera a que termine.")}));
    EXPECT_FALSE(p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA).isEmpty());
    EXPECT_EQ(p.textosRecepcion(), QStringList(M_DEL_DIA));
    // A single access shows that neither nested call connected and that the first send did not
    // have to connect again.
    EXPECT_EQ(p.accesos(), 1);
}

TEST(EnvioPreVal, elRegistroEsperaLasRespuestasSinConectarYLaClaveSoloDetieneLosDePago)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    EntornoTransferencia::escribe(p.estado().rutas.carpetaTrabajo(), QStringLiteral("M1234001.err"), "vieja");
    // Extension 350 is not the day's, yet registering takes it: the rule of the day that holds
    // back a send does not apply here.
    p.agrega(QStringLiteral("M1234001.350"));
    p.agrega(QStringLiteral("E1234002.351"));
    // The prompt is refused. In a send that would stop the whole list, but here it keeps back the
    // payment file alone.
    p.prompts = {false};

    p.envio.recibir();

    EXPECT_TRUE(p.avisos.textos().isEmpty());
    EXPECT_EQ(p.accesos(), 0);
    EXPECT_EQ(p.textosEnvio(), QStringList(QStringLiteral("E1234002.351/E")));
    EXPECT_EQ(p.textosRecepcion(), QStringList(QStringLiteral("M1234001.350")));
    // The old answer in the work folder is deleted, or polling could take it for the new one.
    EXPECT_FALSE(QFile::exists(trabajo(p, QStringLiteral("M1234001.err"))));
    EXPECT_TRUE(p.tmrPreVal.isActive());
}

TEST(EnvioPreVal, listasVaciasDanSuAviso)
{
    PreValConServidor p;
    p.envio.enviar();
    // The lists are still empty, so each call gives its own notice and stops there, with no
    // polling started.
    p.envio.recibir();
    EXPECT_EQ(p.avisos.textos(), QStringList({QStringLiteral("Debes incluir al menos un archivo en la lista de envío!!!"),
                                              QStringLiteral("Debes incluir al menos un archivo en la lista de recepción!!!")}));
    EXPECT_EQ(p.boletines, 0);
    EXPECT_FALSE(p.tmrPreVal.isActive());
}

TEST(EnvioPreVal, unArchivoDeClaveVacioTerminaElEnvioYNoQuedaEnC)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // A file of zero bytes has no line to read and ends the send with error 62. One holding just a
    // line end reads as an empty flag, as in the gate test above.
    p.respuesta(QStringLiteral("/update/cfps1234.rgs"), QByteArray());
    p.agrega(M_DEL_DIA);

    p.envio.enviar();

    ASSERT_EQ(p.avisos.textos().size(), 1);
    EXPECT_TRUE(p.avisos.textos().front().startsWith(QStringLiteral("Error No. 62\nDescripcion: ")));
    EXPECT_TRUE(p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA).isEmpty());
    EXPECT_EQ(p.textosEnvio(), QStringList(M_DEL_DIA + QStringLiteral("/E")));
    // The downloaded file is removed on this error path too, not just after a good send.
    EXPECT_FALSE(QFile::exists(p.entorno.raizC() + QStringLiteral("/cfps1234.rgs")));
}

TEST(EnvioPreVal, unaCarpetaDeEnvioQueEsLaDeTrabajoConservaElArchivoDeLaOficina)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // The office's file and the work copy are now the same file. The clean-up that removes the
    // work copy after an upload must spare it, or the office would lose its original.
    p.entorno.campos.ponCampo(Enrutamiento::Campo::VAL_ENV, p.estado().rutas.carpetaTrabajo());
    const QByteArray bytes = p.agrega(M_DEL_DIA);
    p.envio.enviar();
    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA), bytes);
    EXPECT_TRUE(QFile::exists(trabajo(p, M_DEL_DIA)));
}

TEST(EnvioPreVal, otraInstanciaQueEnviaUnArchivoDelMismoNombreNoCambiaElQueSube)
{
    PreValConServidor p;
    PreValConServidor otra;
    ASSERT_TRUE(p.iniciado);
    ASSERT_TRUE(otra.iniciado);
    // The other instance works in the same "C:\", against a server of its own.
    otra.estado().rutas = p.estado().rutas;
    const QByteArray esta = p.agrega(M_DEL_DIA, "de esta oficina\r\n");
    const QByteArray deLaOtra = otra.agrega(M_DEL_DIA, "de la otra\r\n");
    // Between this one's work copy and its upload, the other's whole send runs.
    p.archivos.despuesDeCopiar = [&otra] { otra.envio.enviar(); };

    p.envio.enviar();

    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_TRUE(otra.avisos.textos().isEmpty()) << otra.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(p.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA), esta);
    EXPECT_EQ(otra.servidor.archivo(QStringLiteral("/valin/") + M_DEL_DIA), deLaOtra);
    EXPECT_EQ(p.listas.recepcion().cuenta(), 1);
    EXPECT_EQ(otra.listas.recepcion().cuenta(), 1);
    EXPECT_TRUE(QDir(p.estado().rutas.carpetaTrabajo()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
