/*
 * Drives complete catalogue update runs against a real FTP server and database and checks what
 * they leave behind. A test fills the server's folders, may change settings or the database, and
 * calls ejecuta(), which deals with the password and parameter pushes before the catalogue step.
 * The outcome is read from the step markers, the result line or the recorded messages, the
 * database with its in-memory row, and the files left in the "C:\" root. Helpers at the top build
 * the expected texts and take the snapshot used to show that nothing was installed.
 */
#include "EntornoActualizacion.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>

namespace
{
using M = SalidaActualizacion::Marcador;
// Markers are compared as plain ints because SalidaGrabada stores them that way, with 0 as the
// starting value of a step that was not marked. Position 0 of a list belongs to step 1, so {HECHO,
// EN_CURSO, NINGUNO, NINGUNO} reads as step 1 finished and step 2 begun.
constexpr int NINGUNO = 0;
constexpr int EN_CURSO = int(M::EnCurso);
constexpr int HECHO = int(M::Hecho);
constexpr int SIN_CAMBIOS = int(M::SinCambios);

// Joined straight onto the description with no line break between them, so the expected texts
// depend on its exact spelling.
const QString PROCESO = QStringLiteral("Proceso: Actualización del catálogo de errores");

// The first arg() fills %1 and the second %2. The description goes in last, so a percent marker
// inside it would stay as text. otroError(53, "X") ends in "Descripción: XProceso: Actualización
// del catálogo de errores".
QString otroError(int numero, const QString& descripcion)
{
    return QStringLiteral("Error Número: %1\nDescripción: %2").arg(numero).arg(descripcion) + PROCESO;
}

// Everything of the catalogue and the row's edition, to show that nothing was installed.
QStringList catalogo(ActualizacionConServidor& a)
{
    // tipo_errores is part of the snapshot although an edition does not bring that table: a
    // rejected run has to leave it alone too.
    QStringList t;
    for (const char* tabla : {"erroresm", "tipo_errores", "erroresb", "erroress", "erroresa", "erroresc", "erroresd",
                              "informacion"})
        t += a.filas(QString::fromLatin1(tabla));
    return t + a.columna(QStringLiteral("select vererr from parametros"));
}

// Expects exactly one message, and not a question. The ASSERT returns from this helper only,
// before first() could run on an empty list; the calling test carries on with its own checks.
void esperaUnMensaje(const ActualizacionConServidor& a, Avisos::Icono icono, const QString& texto, const QString& titulo)
{
    ASSERT_EQ(a.avisos.avisos().size(), 1) << a.avisos.textos().join(u'|').toStdString();
    const AvisosGrabados::Aviso& aviso = a.avisos.avisos().first();
    EXPECT_EQ(aviso.texto, texto);
    EXPECT_EQ(aviso.icono, icono);
    EXPECT_EQ(aviso.titulo, titulo);
    EXPECT_FALSE(aviso.esPregunta);
}
} // namespace

// With neither push files nor a version file on the server, the run opens its session, marks step
// 1 as under way and ends without a message.
TEST(ActualizacionCatalogo, unServidorSinNadaSoloDejaLaListaEnCurso)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    // Leftovers of an earlier run: the checks below hold only if ejecuta() clears both the result
    // line and the four markers before it starts.
    a.salida.resultado = QStringLiteral("de la vez anterior");
    a.salida.marcadores = {HECHO, HECHO, HECHO, HECHO};
    a.actualizacion.ejecuta();
    EXPECT_EQ(a.salida.marcadores, QList<int>({EN_CURSO, NINGUNO, NINGUNO, NINGUNO}));
    EXPECT_EQ(a.salida.resultado, QString());
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    // One entry in the access log means the run logged in once and was accepted.
    EXPECT_EQ(a.servidor.accesos(), QStringList({QStringLiteral("actualizador ok")}));
    EXPECT_TRUE(a.sesionCerrada());
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
    EXPECT_FALSE(a.actualizacion.enCurso());
}

TEST(ActualizacionCatalogo, unaEdicionQueNoEsNuevaNoTieneNadaQueHacer)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    const QStringList antes = catalogo(a);
    // "0001" reads as 1, which equals the vererr 1 of the demonstration row, so the edition is not
    // newer.
    a.ponEnServidor(QStringLiteral("revact.txt"), "0001\r\n");
    // The archive is on the server under the name edition 1 would have, with the content of the
    // complete edition. If the run fetched it by mistake, the snapshot would change instead of the
    // test passing for want of a file.
    a.publica(QStringLiteral("ACTE0002.mdb.mz"), QStringLiteral("ACTE0001.mdb.mz"));
    a.actualizacion.ejecuta();
    EXPECT_EQ(a.salida.marcadores, QList<int>({HECHO, SIN_CAMBIOS, NINGUNO, NINGUNO}));
    EXPECT_EQ(a.salida.resultado, QStringLiteral("No existen actualizaciones del catálogo!!!"));
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(catalogo(a), antes);
    EXPECT_TRUE(a.sesionCerrada());
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
}

TEST(ActualizacionCatalogo, unaEdicionNuevaSeInstalaEntera)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    // Taken before the run because the edition has no tipo_errores: the table must come out as it
    // went in, while the seven tables of the edition are replaced.
    const QStringList tipos = a.filas(QStringLiteral("tipo_errores"));
    // The number is followed by a text with an accent, and vererr still ends as 2, so only the
    // leading digits count.
    a.ponEnServidor(QStringLiteral("revact.txt"), "0002 catálogo de diciembre\r\n");
    a.publica(QStringLiteral("ACTE0002.mdb.mz"));
    a.actualizacion.ejecuta();

    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.salida.marcadores, QList<int>({HECHO, HECHO, HECHO, HECHO}));
    EXPECT_EQ(a.salida.resultado, QStringLiteral("Catálogo actualizado satisfactoriamente!!!"));
    // The edition number is checked twice, in the database and in the row held in memory, because
    // later runs compare the server's number with the row.
    EXPECT_EQ(a.columna(QStringLiteral("select vererr from parametros")), QStringList({QStringLiteral("2")}));
    EXPECT_EQ(a.estado().rsParametros.valor(u"vererr").toInt(), 2);
    for (const QString& tabla : FixturasCatalogo::tablas())
        EXPECT_EQ(a.filas(tabla), FixturasCatalogo::filasEdicion(tabla)) << tabla.toStdString();
    EXPECT_EQ(a.filas(QStringLiteral("tipo_errores")), tipos);
    // Version file and archive came over the same login.
    EXPECT_EQ(a.servidor.accesos().size(), 1);
    EXPECT_TRUE(a.sesionCerrada());
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
    // The server keeps its files.
    EXPECT_FALSE(a.servidor.archivo(QStringLiteral("/update/ACTE0002.mdb.mz")).isEmpty());
}

TEST(ActualizacionCatalogo, unaEdicionQueNoSePuedeInstalarNoCambiaNada)
{
    // Planted before each run as a leftover. Were the run to use it instead of the server's
    // archive, it would install without complaint and the snapshot check would fail.
    const QByteArray edicionBuena = FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb"));
    // Each case serves a different archive as ACTE0002.mdb.mz and names the error it must give.
    // The markers tell how far the run got: a truncated archive leaves step 3 under way, while the
    // other cases finish step 3 and fail before step 4 is marked.
    const struct
    {
        const char* nota;
        const char* fixtura; // nullptr: no archive on the server
        // Null and empty differ here: {} is a null array and puts no file on the server, while
        // QByteArray("") is empty but not null and puts a file of zero bytes there. Both must end
        // in error 53.
        QByteArray contenido; // when there is no fixture: what the server holds, if anything
        QList<int> marcadores;
        int numero;
        const char* descripcion;
    } casos[] = {
        {"sin la tabla INFORMACION", "ACTE0003.mdb.mz", {}, {HECHO, HECHO, HECHO, NINGUNO}, 3078,
         "La edición no tiene la tabla INFORMACION."},
        {"ERRORESB sin descripcion", "ACTE0004.mdb.mz", {}, {HECHO, HECHO, HECHO, NINGUNO}, 3265,
         "La tabla ERRORESB de la edición no tiene la columna descripcion."},
        {"un archivo truncado", "ACTE0005.mdb.mz", {}, {HECHO, HECHO, EN_CURSO, NINGUNO}, 3343,
         "El archivo ACTE0002.mdb.mz está incompleto: la edición comprimida termina antes de tiempo."},
        {"sin archivo en el servidor", nullptr, {}, {HECHO, HECHO, HECHO, NINGUNO}, 53,
         "No se encuentra la base de datos de la edición ACTE0002.mdb: el servidor no tiene el archivo "
         "ACTE0002.mdb.mz o está vacío; no se instaló nada."},
        {"un archivo vacio", nullptr, QByteArray(""), {HECHO, HECHO, HECHO, NINGUNO}, 53,
         "No se encuentra la base de datos de la edición ACTE0002.mdb: el servidor no tiene el archivo "
         "ACTE0002.mdb.mz o está vacío; no se instaló nada."},
    };
    // One environment serves all the cases, so the snapshot also shows that no case changes the
    // catalogue for the next one.
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    const QStringList antes = catalogo(a);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        // esperaUnMensaje() wants a single message, so those of the previous case have to go
        // first.
        a.avisos.limpia();
        // Without this the case with no archive would find the truncated one from the case before
        // it and give 3343 instead of 53.
        QFile::remove(a.servidor.ruta(QStringLiteral("/update/ACTE0002.mdb.mz")));
        a.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");
        // The fixture is served under the name of edition 2 whatever its own number is, because
        // the run derives the name from the version file.
        if (caso.fixtura)
            a.publica(QString::fromLatin1(caso.fixtura), QStringLiteral("ACTE0002.mdb.mz"));
        else if (!caso.contenido.isNull())
            a.ponEnServidor(QStringLiteral("ACTE0002.mdb.mz"), caso.contenido);
        // A complete edition that an earlier run left unpacked is never installed.
        BdPrueba::escribeArchivo(a.enRaizC(QStringLiteral("ACTE0002.mdb")), edicionBuena);

        a.actualizacion.ejecuta();
        esperaUnMensaje(a, Avisos::Icono::Ninguno, otroError(caso.numero, QString::fromUtf8(caso.descripcion)),
                        QStringLiteral("Zuvuzo"));
        EXPECT_EQ(a.salida.marcadores, caso.marcadores);
        EXPECT_EQ(a.salida.resultado, QString());
        EXPECT_EQ(catalogo(a), antes);
        // The in-memory row must stay at 1 as well; with 2 in it the next case would find nothing
        // newer to install.
        EXPECT_EQ(a.estado().rsParametros.valor(u"vererr").toInt(), 1);
        EXPECT_TRUE(a.sesionCerrada());
        // This covers the planted ACTE0002.mdb too: a failed run clears the leftover away along
        // with its own files.
        EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
    }
}

TEST(ActualizacionCatalogo, unaEdicionQueRompeAlLectorSeRechazaYElProgramaSigue)
{
    // The damaged database is compressed properly, so unpacking succeeds and the failure comes
    // from reading the database.
    const QByteArray danada = FixturasCatalogo::edicionQueRompeALibmdb();
    // compressBound() gives the largest size the compressed data can have. largo goes into
    // compress2() as the room available and comes back as the bytes written.
    QByteArray comprimida(qsizetype(compressBound(uLong(danada.size()))), '\0');
    uLongf largo = uLongf(comprimida.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(comprimida.data()), &largo,
                        reinterpret_cast<const Bytef*>(danada.constData()), uLong(danada.size()), Z_BEST_COMPRESSION),
              Z_OK);
    // Cuts the unused room, which would otherwise go to the server as zero bytes after the
    // compressed data.
    comprimida.truncate(qsizetype(largo));

    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    const QStringList antes = catalogo(a);
    a.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");
    a.ponEnServidor(QStringLiteral("ACTE0002.mdb.mz"), comprimida);
    a.actualizacion.ejecuta();

    // ASSERT rather than EXPECT, because first() on an empty list is not allowed.
    ASSERT_EQ(a.avisos.avisos().size(), 1) << a.avisos.textos().join(u'|').toStdString();
    const QString texto = a.avisos.avisos().first().texto;
    // Only the start of the text is compared; how the reader ended follows it and is not fixed by
    // this test.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Error Número: 3343\nDescripción: La base de datos de la edición "
                                                "ACTE0002.mdb no se puede leer: su lector ")))
        << texto.toStdString();
    // Step 3 is finished because the archive arrived and unpacked; step 4 was not reached.
    EXPECT_EQ(a.salida.marcadores, QList<int>({HECHO, HECHO, HECHO, NINGUNO}));
    EXPECT_EQ(catalogo(a), antes);
    EXPECT_EQ(a.estado().rsParametros.valor(u"vererr").toInt(), 1);
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();

    // The same run installs a sound edition afterwards.
    a.avisos.limpia();
    // revact.txt still says 0002 and the row still says 1, so the edition is due again and only
    // the archive has to be replaced.
    a.publica(QStringLiteral("ACTE0002.mdb.mz"));
    a.actualizacion.ejecuta();
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.estado().rsParametros.valor(u"vererr").toInt(), 2);
}

TEST(ActualizacionCatalogo, cadaFallaDelServidorConSuMensaje)
{
    // The %1 takes the advice line, which depends on the kind of access: the network connection
    // for tipo_acceso 1, the telephone one for 0.
    const QString sinConexion = QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\n%1 o tu Contraseña de Acceso");
    // A failure before the session opens gives a critical message and no marker. One after it,
    // during the first download, gives a message without icon and leaves step 1 under way.
    const struct
    {
        const char* nota;
        FallaServidorFtp falla;
        bool sinServidor;
        int tipoAcceso;
        Avisos::Icono icono;
        QString texto;
        const char* titulo;
        QList<int> marcadores;
    } casos[] = {
        {"acceso rechazado", FallaServidorFtp::RechazaAcceso, false, 1, Avisos::Icono::Critico,
         QStringLiteral("Usuario o Password no aceptado"), "VELTRANO", {NINGUNO, NINGUNO, NINGUNO, NINGUNO}},
        {"nadie escucha, por la red", FallaServidorFtp::Ninguna, true, 1, Avisos::Icono::Critico,
         sinConexion.arg(QStringLiteral("Revisa tu Conexión de Red")), "VELTRANO", {NINGUNO, NINGUNO, NINGUNO, NINGUNO}},
        {"nadie escucha, por modem", FallaServidorFtp::Ninguna, true, 0, Avisos::Icono::Critico,
         sinConexion.arg(QStringLiteral("Revisa tu Zuvuzo Telefónico")), "VELTRANO", {NINGUNO, NINGUNO, NINGUNO, NINGUNO}},
        {"el servidor se estanca", FallaServidorFtp::EstancaDescarga, false, 1, Avisos::Icono::Ninguno,
         QStringLiteral("No hay comunicación al servidor de validación"), "Zuvuzo", {EN_CURSO, NINGUNO, NINGUNO, NINGUNO}},
        {"el servidor corta la conexion", FallaServidorFtp::CortaDescarga, false, 1, Avisos::Icono::Ninguno,
         QStringLiteral("No hay comunicación al servidor de validación"), "Zuvuzo", {EN_CURSO, NINGUNO, NINGUNO, NINGUNO}},
    };
    // Cases this server cannot play are collected instead of skipped at once, since GTEST_SKIP
    // leaves the test and would drop the cases after it.
    QStringList saltados;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        OpcionesServidorFtp opciones;
        opciones.falla = caso.falla;
        // noAdmite() gives a reason when the server cannot play the options, and nothing when it
        // can.
        if (const std::optional<QString> motivo = ServidorFtp::noAdmite(opciones)) {
            saltados << QString::fromLatin1(caso.nota) + QStringLiteral(": ") + *motivo;
            continue;
        }
        // A new environment for each case, because the failure is an option given to the server
        // when it is built.
        ActualizacionConServidor a(opciones);
        ASSERT_TRUE(a.iniciado);
        // Keeps the stalled case short: the run gives up after one second without data.
        a.estado().ajustes.ponSegundosInactividad(1);
        a.estado().rsParametros.asigna(u"tipo_acceso", caso.tipoAcceso);
        // The constructor has already set the real port, so the change has to come after it. The
        // server keeps running; the client just calls a port where nobody listens.
        if (caso.sinServidor)
            a.ftp.ponPuerto(ServidorFtp::puertoSinServidor());
        // A due password push that no failure lets through.
        a.ponEnServidor(QStringLiteral("Cpas1234.rgs"),
                        lineaPush({cifra(QStringLiteral("nueva")), cifra(QStringLiteral("OTRA")),
                                   cifra(QStringLiteral("17/12/2026"))}) + "\r\n");
        a.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");

        a.actualizacion.ejecuta();
        esperaUnMensaje(a, caso.icono, caso.texto, QString::fromLatin1(caso.titulo));
        EXPECT_EQ(a.salida.marcadores, caso.marcadores);
        // The push is dated 17/12/2026, the day of the run, so it would be applied if it arrived.
        // Neither the stored password nor the one in memory may change.
        EXPECT_EQ(a.columna(QStringLiteral("select PassFTP from parametros")), QStringList({QStringLiteral("oqz}")}));
        EXPECT_EQ(a.estado().ClaveFTP, QStringLiteral("demo"));
        EXPECT_TRUE(a.sesionCerrada());
        EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
        EXPECT_FALSE(a.actualizacion.enCurso());
    }
    // The other cases ran; these the server cannot give.
    if (!saltados.isEmpty())
        GTEST_SKIP() << saltados.join(QStringLiteral("; ")).toStdString();
}

TEST(ActualizacionCatalogo, unServidorQueNoAdmiteOtraConexionDiceElMotivoYNoCambiaNada)
{
    // A server that takes one connection from an address, held by another program all along.
    ActualizacionConServidor a(unaConexionPorDireccion());
    ASSERT_TRUE(a.iniciado);
    // Limits the wait for a connection to two seconds.
    a.estado().ajustes.ponSegundosConexion(2);
    const QStringList antes = catalogo(a);
    a.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");
    a.publica(QStringLiteral("ACTE0002.mdb.mz"));
    // Has to be connected before ejecuta() and live until the test ends, so that the address's
    // only place stays taken during the whole run.
    ConexionOcupante ocupante(a.servidor.puerto());
    ASSERT_TRUE(ocupante.conectada());

    a.actualizacion.ejecuta();

    ASSERT_EQ(a.avisos.avisos().size(), 1) << a.avisos.textos().join(u'|').toStdString();
    const AvisosGrabados::Aviso& aviso = a.avisos.avisos().first();
    esperaRechazoPorConexiones(aviso.texto);
    EXPECT_EQ(aviso.icono, Avisos::Icono::Critico);
    // No session was opened, so not even step 1 is marked.
    EXPECT_EQ(a.salida.marcadores, QList<int>({NINGUNO, NINGUNO, NINGUNO, NINGUNO}));
    EXPECT_EQ(catalogo(a), antes);
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
    EXPECT_FALSE(a.actualizacion.enCurso());
}

TEST(ActualizacionCatalogo, elPushDeContrasenasSeAplicaYNuncaSeReusaUnaCopiaVieja)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    // The fields travel scrambled; the checks below expect the columns to hold them as sent and
    // the in-memory values to be in clear.
    const QString ftp = cifra(QStringLiteral("Nueva7"));
    const QString password = cifra(QStringLiteral("OTRA8"));
    // A copy that an earlier failure left behind, when the server offers none.
    BdPrueba::escribeArchivo(a.enRaizC(QStringLiteral("Cpas1234.rgs")),
                             lineaPush({ftp, password, cifra(QStringLiteral("1/1/2026"))}) + "\r\n");
    a.actualizacion.ejecuta();
    // Two columns are read as one text, PassFTP first. It still has its starting value, so the
    // copy in "C:\" was not applied although its date is past.
    EXPECT_EQ(a.columna(QStringLiteral("select PassFTP || Password from parametros")),
              QStringList({QStringLiteral("oqz}X[QS\\A")}));
    // The old copy is removed even though the server had no file to replace it.
    EXPECT_TRUE(a.enC().isEmpty());

    // The date equals the run's day, which counts as due. A second line follows, which would not
    // pass as a push line of three fields.
    a.ponEnServidor(QStringLiteral("Cpas1234.rgs"), lineaPush({ftp, password, cifra(QStringLiteral("17/12/2026"))}) +
                                                        "\r\nsegunda linea que no se lee|\r\n");
    a.actualizacion.ejecuta();
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.columna(QStringLiteral("select PassFTP || Password from parametros")), QStringList({ftp + password}));
    // The new FTP password is in use in memory at once, in clear, and the second field shows in
    // campo 13.
    EXPECT_EQ(a.estado().ClaveFTP, QStringLiteral("Nueva7"));
    EXPECT_EQ(a.entorno.campos.campo(13), QStringLiteral("OTRA8"));
    // The push goes before the catalogue step: with no version file marker 1 stays under way.
    EXPECT_EQ(a.salida.marcadores, QList<int>({EN_CURSO, NINGUNO, NINGUNO, NINGUNO}));
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();

    // An empty push file has no first line to read: the run ends before the catalogue step.
    a.ponEnServidor(QStringLiteral("Cpas1234.rgs"), QByteArray());
    // A newer edition is announced on purpose: if the run went on after the error, step 1 would
    // not stay under way.
    a.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");
    a.actualizacion.ejecuta();
    esperaUnMensaje(a, Avisos::Icono::Ninguno,
                    otroError(62, QStringLiteral("Se leyó más allá del final del archivo Cpas1234.rgs: está vacío.")),
                    QStringLiteral("Zuvuzo"));
    EXPECT_EQ(a.salida.marcadores, QList<int>({EN_CURSO, NINGUNO, NINGUNO, NINGUNO}));
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
}

TEST(ActualizacionCatalogo, elPushDeParametrosSoloSiEsNuevoYVerParAlTerminar)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    // Builds one line of a parameter push: a code, its value and the day it takes effect, all
    // three scrambled. In this test code 1 changes rasoc.
    const auto push = [&](const QString& codigo, const QString& valor, const QString& dia) {
        return lineaPush({cifra(codigo), cifra(valor), cifra(dia)}) + "\r\n";
    };
    BdPrueba::ejecutaSql(a.entorno.rutaBd(), QStringLiteral("update parametros set VerPar = 5"));
    // The update above went straight to the database file, so the row in memory still has VerPar 0
    // until it is loaded again.
    ASSERT_EQ(a.estado().rsParametros.carga(a.estado().Conexion), std::nullopt);

    // The number equal to VerPar: its file is not fetched.
    a.ponEnServidor(QStringLiteral("revactp.txt"), "5\r\n");
    // The file is there and its date is past, so fetching it would turn rasoc into "NO"; the next
    // check would show it.
    a.ponEnServidor(QStringLiteral("Actpm005.act"), push(QStringLiteral("1"), QStringLiteral("NO"), QStringLiteral("1/1/2026")));
    a.actualizacion.ejecuta();
    // rasoc and VerPar are read as one text: "DEMOSTRACIÓN, S.C." followed by "5".
    EXPECT_EQ(a.columna(QStringLiteral("select rasoc || VerPar from parametros")),
              QStringList({QStringLiteral("DEMOSTRACIÓN, S.C.5")}));

    // A newer number whose file is missing: VerPar stays.
    a.ponEnServidor(QStringLiteral("revactp.txt"), "6\r\n");
    // Number 6 calls for Actpm006.act, which is not on the server yet. The run ends without a
    // message and the number stays 5, so the push is tried again next time.
    a.actualizacion.ejecuta();
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.columna(QStringLiteral("select VerPar from parametros")), QStringList({QStringLiteral("5")}));

    // A failure mid-file keeps VerPar and the rows stored before it; the next run does the push again
    // from its first line without doubling them.
    const QByteArray primera = push(QStringLiteral("3"), QStringLiteral("/valout2"), QStringLiteral("20/12/2026"));
    // Dated the run's day, so it is due and changes rasoc, but only when the whole file goes
    // through.
    const QByteArray debida = push(QStringLiteral("1"), QStringLiteral("NUEVA RAZÓN, S.C."), QStringLiteral("17/12/2026"));
    // The third line has day 32, which is no date and gives error 13 after the first two lines
    // were dealt with.
    a.ponEnServidor(QStringLiteral("Actpm006.act"),
                    primera + debida + push(QStringLiteral("4"), QStringLiteral("/x"), QStringLiteral("32/12/2026")));
    a.actualizacion.ejecuta();
    ASSERT_EQ(a.avisos.avisos().size(), 1);
    EXPECT_TRUE(a.avisos.textos().first().startsWith(QStringLiteral("Error Número: 13\n")));
    EXPECT_EQ(a.columna(QStringLiteral("select rasoc || VerPar from parametros")),
              QStringList({QStringLiteral("DEMOSTRACIÓN, S.C.5")}));
    // The due change must not linger in the in-memory row either, or a later save would write it.
    EXPECT_EQ(a.estado().rsParametros.texto(u"rasoc"), QStringLiteral("DEMOSTRACIÓN, S.C."));
    // The stored row keeps its date in year-month-day order although the push wrote
    // day/month/year.
    EXPECT_EQ(a.filas(QStringLiteral("actualizaciones")), QStringList({QStringLiteral("3|/valout2|2026-12-20")}));
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();

    a.avisos.limpia();
    // The same two first lines with a valid third one. The first is already stored, so the table
    // must end with two rows and not three.
    a.ponEnServidor(QStringLiteral("Actpm006.act"),
                    primera + debida + push(QStringLiteral("4"), QStringLiteral("/valresp2"), QStringLiteral("31/12/2026")));
    a.actualizacion.ejecuta();
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.columna(QStringLiteral("select rasoc || VerPar from parametros")),
              QStringList({QStringLiteral("NUEVA RAZÓN, S.C.6")}));
    EXPECT_EQ(a.filas(QStringLiteral("actualizaciones")),
              QStringList({QStringLiteral("3|/valout2|2026-12-20"), QStringLiteral("4|/valresp2|2026-12-31")}));
    // No edit is left pending in the row: what the push changed has been saved.
    EXPECT_FALSE(a.estado().rsParametros.hayCambios());
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();

    // An empty push file only moves VerPar on.
    a.ponEnServidor(QStringLiteral("revactp.txt"), "7\r\n");
    a.ponEnServidor(QStringLiteral("Actpm007.act"), QByteArray());
    a.actualizacion.ejecuta();
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.columna(QStringLiteral("select rasoc || VerPar from parametros")),
              QStringList({QStringLiteral("NUEVA RAZÓN, S.C.7")}));
    // The two rows from the previous push are still there and nothing was added.
    EXPECT_EQ(a.filas(QStringLiteral("actualizaciones")).size(), 2);
}

TEST(ActualizacionCatalogo, unaCarpetaDeActualizacionNuevaValeParaElRestoDeLaCorrida)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    // Step by step: number 1 is above VerPar 0, so Actpm001.act is fetched; its code 11 changes
    // the update folder; the version file is then read from /nueva. Its line has no line end,
    // which must not matter.
    a.ponEnServidor(QStringLiteral("revactp.txt"), "1\r\n");
    a.ponEnServidor(QStringLiteral("Actpm001.act"), lineaPush({cifra(QStringLiteral("11")), cifra(QStringLiteral("/nueva")),
                                                               cifra(QStringLiteral("16/12/2026"))}));
    // The old folder's version is not newer; the new folder's is.
    a.ponEnServidor(QStringLiteral("revact.txt"), "0001\r\n");
    // Only /nueva announces edition 2. Had the run kept to /update, it would have read 0001 and
    // installed nothing.
    a.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n", QStringLiteral("/nueva"));
    a.publica(QStringLiteral("ACTE0002.mdb.mz"), {}, QStringLiteral("/nueva"));

    a.actualizacion.ejecuta();
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.estado().Dir_update, QStringLiteral("/nueva"));
    // Three columns in one text: the folder, VerPar 1 and vererr 2, so both pushes of the number
    // were saved in the same run.
    EXPECT_EQ(a.columna(QStringLiteral("select qor_update || ' ' || VerPar || ' ' || vererr from parametros")),
              QStringList({QStringLiteral("/nueva 1 2")}));
    EXPECT_EQ(a.salida.resultado, QStringLiteral("Catálogo actualizado satisfactoriamente!!!"));
    // The change of folder does not need a second login.
    EXPECT_EQ(a.sesiones(), 1);
}

TEST(ActualizacionCatalogo, unaTablaQueNoExisteTerminaLaCorridaSinMensaje)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    BdPrueba::ejecutaSql(a.entorno.rutaBd(), QStringLiteral("drop table actualizaciones"));
    // Dated a day after the run's day, so the push is not due and has to be kept for later, which
    // needs the table just dropped.
    a.ponEnServidor(QStringLiteral("Cpas1234.rgs"),
                    lineaPush({cifra(QStringLiteral("nueva")), cifra(QStringLiteral("OTRA")),
                               cifra(QStringLiteral("18/12/2026"))}));
    a.ponEnServidor(QStringLiteral("revact.txt"), "0002\r\n");
    a.actualizacion.ejecuta();
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    // Edition 2 was waiting, yet step 1 is still under way: the run stopped before the catalogue
    // step.
    EXPECT_EQ(a.salida.marcadores, QList<int>({EN_CURSO, NINGUNO, NINGUNO, NINGUNO}));
    EXPECT_TRUE(a.sesionCerrada());
    EXPECT_TRUE(a.enC().isEmpty());
}

TEST(ActualizacionCatalogo, cancelarLaOperacionQueEsperaAlServidorTerminaLaCorridaSinMensaje)
{
    OpcionesServidorFtp opciones;
    opciones.falla = FallaServidorFtp::EstancaDescarga;
    ZV_SALTA_SI_NO_ADMITE(opciones);
    ActualizacionConServidor a(opciones);
    ASSERT_TRUE(a.iniciado);
    // Gives the server something to stall on; the content is not a valid push and is not meant to
    // be read.
    a.ponEnServidor(QStringLiteral("Cpas1234.rgs"), QByteArray(4096, 'x'));
    // Once the session is open, the download of the password push waits on the server.
    int llamadas = 0;
    // Called repeatedly while the client waits. It returns false until step 1 is under way and an
    // operation is running, acts once, and returns true so that it is dropped.
    a.durante = [&] {
        if (a.salida.marcadores[0] != EN_CURSO || !a.ftp.ocupado())
            return false;
        ++llamadas;
        // A second ejecuta() from inside a running one must do nothing; the single session checked
        // below shows it. The cancel that follows then ends the outer run.
        a.actualizacion.ejecuta();
        a.actualizacion.cancela();
        return true;
    };
    a.actualizacion.ejecuta();
    // Proves the hook really acted; otherwise a run that ended by itself could pass the checks
    // below.
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.salida.marcadores, QList<int>({EN_CURSO, NINGUNO, NINGUNO, NINGUNO}));
    EXPECT_EQ(a.sesiones(), 1);
    EXPECT_TRUE(a.sesionCerrada());
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
    EXPECT_FALSE(a.actualizacion.enCurso());
}

TEST(ActualizacionCatalogo, unEnlacePuestoMientrasSeDescargaLaEdicionNoSeSigue)
{
    ActualizacionConServidor a;
    ASSERT_TRUE(a.iniciado);
    a.ponEnServidor(QStringLiteral("revact.txt"), "0002 catálogo de diciembre\r\n");
    a.publica(QStringLiteral("ACTE0002.mdb.mz"));
    // Another user of "C:\" plants a link at the unpacked edition's name while the archive downloads.
    QTemporaryDir suyo;
    const QString objetivo = suyo.filePath(QStringLiteral("suyo.mdb"));
    BdPrueba::escribeArchivo(objetivo, "del otro");
    bool puesto = false;
    // Step 3 under way with the client busy means the archive is being downloaded, before its
    // unpacked file is written.
    a.durante = [&] {
        if (a.salida.marcadores[2] != EN_CURSO || !a.ftp.ocupado())
            return false;
        // link() fails when the name is already taken, so a true result also shows that the name
        // was free at this point.
        puesto = QFile::link(objetivo, a.enRaizC(QStringLiteral("ACTE0002.mdb")));
        // Ends the hook even if the link could not be made; the ASSERT after the run reports that.
        return true;
    };
    a.actualizacion.ejecuta();
    ASSERT_TRUE(puesto);

    EXPECT_TRUE(a.avisos.avisos().isEmpty()) << a.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(a.salida.resultado, QStringLiteral("Catálogo actualizado satisfactoriamente!!!"));
    // The other user's file keeps its content: the edition was written to a file of its own and
    // not through the link.
    EXPECT_EQ(BdPrueba::leeArchivo(objetivo), "del otro");
    for (const QString& tabla : FixturasCatalogo::tablas())
        EXPECT_EQ(a.filas(tabla), FixturasCatalogo::filasEdicion(tabla)) << tabla.toStdString();
    // The link points to an existing file, so it would be listed here if it had stayed.
    EXPECT_TRUE(a.enC().isEmpty()) << a.enC().join(u' ').toStdString();
}
