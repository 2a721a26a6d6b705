/*
 * Calls the polling timer's handler by hand over a test FTP server, so a tick happens where a test
 * asks for one. A test registers files as reception rows, puts answers on the server, ticks, and
 * then compares the two lists, the answer and work folders, the recorded messages and the count of
 * server accesses. In these tests an M file waits for two answers, k….351 and ….err, while a C
 * file waits for its .err alone, and a row leaves the reception list once nothing more is awaited.
 * Hooks run code in the middle of a tick or of a message to check re-entry and stopping.
 */
#include "PreValConServidor.h"
#include "ayudas/DiscoPequeno.h"
#include "ayudas/ImprimeQString.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
// A file that cannot be opened gives "(no existe)" instead of an empty array, so a comparison
// tells a missing answer from an empty one.
QByteArray leeArchivo(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
}

// Visible plain files alone. Tests that must also rule out hidden files or folders list the work
// folder themselves with QDir::Hidden.
QStringList enTrabajo(PreValConServidor& p)
{
    return QDir(p.estado().rutas.carpetaTrabajo()).entryList(QDir::Files);
}

// Registers the files without touching the server, as "Recibir" does.
void registra(PreValConServidor& p, const QStringList& nombres)
{
    for (const QString& n : nombres)
        p.agrega(n);
    p.envio.recibir();
    // One row per name, which supposes that the reception list was empty before. A fatal assertion
    // needs a function returning void; its failure ends this helper and not the calling test.
    ASSERT_EQ(p.listas.recepcion().cuenta(), nombres.size());
}
} // namespace

TEST(SondeoPreVal, elCaminoDeUnArchivoHastaSuRevision)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // Sending also registers the row in the reception list, so this test needs no registra.
    p.agrega(QStringLiteral("M1234007.351"));
    p.envio.enviar();
    ASSERT_EQ(p.listas.recepcion().cuenta(), 1);

    // Nothing there yet: the row stays and the interval becomes five seconds.
    p.sondeo.tmrPreVal_Timer();
    EXPECT_EQ(p.tmrPreVal.interval(), SondeoPreVal::INTERVALO);
    EXPECT_EQ(p.listas.recepcion().cuenta(), 1);
    EXPECT_TRUE(p.listas.envio().vacia());

    // The association answers both in one go.
    p.respuesta(QStringLiteral("/ag1234/k1234007.351"), "1234 007 PREVALIDACION CORRECTA\r\n");
    // How the answer names derive from the sent one: M1234007.351 gives k1234007.351, where the
    // first letter changes, and M1234007.err, where the extension does. Both lie in the folder
    // that carries the 1234 of the name.
    p.respuesta(QStringLiteral("/ag1234/M1234007.err"), "M1234007.err sin errores\r\n");
    p.sondeo.tmrPreVal_Timer();

    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    // Compared byte by byte, so the CRLF must come through the download and the copy unchanged.
    EXPECT_EQ(leeArchivo(p.entorno.valRec() + QStringLiteral("/k1234007.351")), "1234 007 PREVALIDACION CORRECTA\r\n");
    EXPECT_EQ(leeArchivo(p.entorno.valRec() + QStringLiteral("/M1234007.err")), "M1234007.err sin errores\r\n");
    // The k answer is filed before the .err one when both arrive in the same tick. The part after
    // the slash tells them apart: K for the first answer, R for the second.
    EXPECT_EQ(p.textosEnvio(), QStringList({QStringLiteral("k1234007.351/K"), QStringLiteral("M1234007.err/R")}));
    EXPECT_EQ(p.listas.envio().fila(0).imagen, 1);
    EXPECT_TRUE(p.listas.recepcion().vacia());
    // The tick that empties the reception list also stops the timer, since no row is left to ask
    // for.
    EXPECT_FALSE(p.tmrPreVal.isActive());
    EXPECT_TRUE(enTrabajo(p).isEmpty()) << enTrabajo(p).join(u' ').toStdString();
    // The server is only read.
    EXPECT_FALSE(p.servidor.archivo(QStringLiteral("/ag1234/k1234007.351")).isEmpty());
    EXPECT_FALSE(p.servidor.archivo(QStringLiteral("/ag1234/M1234007.err")).isEmpty());
    // One session per tick: the send and two ticks.
    EXPECT_EQ(p.accesos(), 3);

    // The review is looked up by the row's id, not by its position in the list.
    const std::optional<TextoRevision> revision = p.listas.revision(p.listas.envio().id(0));
    // Fatal, because the next line dereferences the optional, which is undefined when it holds
    // nothing.
    ASSERT_TRUE(revision.has_value());
    EXPECT_FALSE(revision->texto.isEmpty());
}

// The two answers of a row are tracked apart and may come in either order. The M row gets its
// second answer first and must stay; the C row has no first answer and is finished by its .err.
TEST(SondeoPreVal, laSegundaAntesQueLaPrimeraYUnaFilaSinPrimera)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    registra(p, {QStringLiteral("M1234001.351"), QStringLiteral("C1234002.351")});
    p.respuesta(QStringLiteral("/ag1234/M1234001.err"));
    p.respuesta(QStringLiteral("/ag1234/C1234002.err"));

    p.sondeo.tmrPreVal_Timer();

    EXPECT_EQ(p.textosEnvio(), QStringList({QStringLiteral("M1234001.err/R"), QStringLiteral("C1234002.err/R")}));
    EXPECT_EQ(p.textosRecepcion(), QStringList(QStringLiteral("M1234001.351")));
    // The row remembers that its second answer has come and goes on waiting for the k one.
    EXPECT_EQ(p.listas.recepcion().fila(0).EstadoVal, FilaRecepcion::LLEGADA);
    EXPECT_TRUE(p.tmrPreVal.isActive());

    p.respuesta(QStringLiteral("/ag1234/k1234001.351"));
    p.sondeo.tmrPreVal_Timer();
    // Three rows and not four: M1234001.err is still on the server at this tick, but its row
    // already counts it as arrived, so it is not filed again.
    EXPECT_EQ(p.textosEnvio().size(), 3);
    EXPECT_EQ(p.textosEnvio().back(), QStringLiteral("k1234001.351/K"));
    EXPECT_TRUE(p.listas.recepcion().vacia());
    EXPECT_FALSE(p.tmrPreVal.isActive());
    EXPECT_TRUE(p.avisos.textos().isEmpty());
}

TEST(SondeoPreVal, unaRespuestaVaciaSigueEsperada)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    registra(p, {QStringLiteral("C1234002.351")});
    // A file of zero bytes: it exists on the server but counts as not answered yet.
    p.respuesta(QStringLiteral("/ag1234/C1234002.err"), QByteArray());

    p.sondeo.tmrPreVal_Timer();
    EXPECT_TRUE(p.listas.envio().vacia());
    EXPECT_EQ(p.listas.recepcion().cuenta(), 1);
    // The attempt must not leave an empty download in the work folder either.
    EXPECT_TRUE(enTrabajo(p).isEmpty());

    // The same name now has four bytes, and the next tick takes it as the answer.
    p.respuesta(QStringLiteral("/ag1234/C1234002.err"), "ya\r\n");
    p.sondeo.tmrPreVal_Timer();
    EXPECT_EQ(p.textosEnvio(), QStringList(QStringLiteral("C1234002.err/R")));
    EXPECT_TRUE(p.listas.recepcion().vacia());
}

TEST(SondeoPreVal, unaCopiaQueFallaSigueEsperadaYSeAvisaUnaVez)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // Two rows, so that the failure of the first can be seen not to hold up the second.
    registra(p, {QStringLiteral("M1234001.351"), QStringLiteral("C1234002.351")});
    p.respuesta(QStringLiteral("/ag1234/k1234001.351"));
    p.respuesta(QStringLiteral("/ag1234/C1234002.err"));
    // The validation answer field now names a folder that is not there; it is read at each copy.
    const QString valRec = p.entorno.valRec();
    p.entorno.campos.ponCampo(Enrutamiento::Campo::VAL_REC, p.entorno.datos(QStringLiteral("no-existe")));

    p.sondeo.tmrPreVal_Timer();
    // The copy fails again here, yet the failure was already announced at the first tick and must
    // add no second message.
    p.sondeo.tmrPreVal_Timer();

    // Fatal, since front() on an empty list is undefined.
    ASSERT_EQ(p.avisos.textos().size(), 1);
    EXPECT_TRUE(p.avisos.textos().front().startsWith(QStringLiteral("La respuesta k1234001.351 llegó pero no se pudo")));
    // The other row's answer was filed all the same.
    EXPECT_EQ(p.textosEnvio(), QStringList(QStringLiteral("C1234002.err/R")));
    EXPECT_EQ(p.textosRecepcion(), QStringList(QStringLiteral("M1234001.351")));
    // An answer is marked as arrived after it has been stored, not when it has been downloaded.
    // With the state still empty the next tick fetches it again.
    EXPECT_EQ(p.listas.recepcion().fila(0).EstadoPrev, QString());

    // With the folder back, the third tick files the answer that failed twice, and the message
    // count stays at one.
    p.entorno.campos.ponCampo(Enrutamiento::Campo::VAL_REC, valRec);
    p.sondeo.tmrPreVal_Timer();
    EXPECT_EQ(p.avisos.textos().size(), 1);
    EXPECT_EQ(p.textosEnvio().back(), QStringLiteral("k1234001.351/K"));
    EXPECT_TRUE(QFile::exists(valRec + QStringLiteral("/k1234001.351")));
}

TEST(SondeoPreVal, unAccesoRechazadoDaUnMensajePorTickYNoQuitaNada)
{
    OpcionesServidorFtp opciones;
    // The fault is part of the options, so it has to be set before the fixture builds its server.
    opciones.falla = FallaServidorFtp::RechazaAcceso;
    PreValConServidor p(opciones);
    ASSERT_TRUE(p.iniciado);
    registra(p, {QStringLiteral("M1234001.351"), QStringLiteral("C1234002.351")});

    p.sondeo.tmrPreVal_Timer();

    EXPECT_EQ(p.avisos.textos(), QStringList(QStringLiteral("Usuario o Contraseña no válido")));
    EXPECT_EQ(p.avisos.avisos().front().icono, Avisos::Icono::Critico);
    EXPECT_EQ(p.listas.recepcion().cuenta(), 2);
    EXPECT_TRUE(p.tmrPreVal.isActive());
    // The rows share the tick's one session: two rows waiting, but one refused login and one
    // message. The rows and the timer stay, so the next tick tries again.
    EXPECT_EQ(p.accesos(), 1);
}

TEST(SondeoPreVal, unTickMientrasOtroCorreNoHaceNada)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    registra(p, {QStringLiteral("C1234002.351")});
    p.respuesta(QStringLiteral("/ag1234/C1234002.err"));
    // Runs while the outer tick waits on the server and calls the handler again from inside it.
    p.duranteSondeo = [&p] { p.sondeo.tmrPreVal_Timer(); };

    p.sondeo.tmrPreVal_Timer();

    // The inner call returned without opening a session. Had it run, the one answer could have
    // been filed twice.
    EXPECT_EQ(p.accesos(), 1);
    EXPECT_EQ(p.textosEnvio(), QStringList(QStringLiteral("C1234002.err/R")));
    EXPECT_TRUE(p.avisos.textos().isEmpty());
}

TEST(SondeoPreVal, unTickQueTocaMientrasSuMensajeDeFalloEstaAbiertoNoHaceNada)
{
    OpcionesServidorFtp opciones;
    opciones.falla = FallaServidorFtp::RechazaAcceso;
    PreValConServidor p(opciones);
    ASSERT_TRUE(p.iniciado);
    registra(p, {QStringLiteral("C1234002.351")});
    // The message box lets the timer's next tick run.
    p.conAccion.duranteElAviso([&p] { p.sondeo.tmrPreVal_Timer(); });

    p.sondeo.tmrPreVal_Timer();

    EXPECT_EQ(p.avisos.textos(), QStringList(QStringLiteral("Usuario o Contraseña no válido")));
    // The tick still counts as running while its message is open, so the nested one does not reach
    // the server.
    EXPECT_EQ(p.accesos(), 1);
    // The running mark is cleared once the message has been closed; left set, it would make the
    // later ticks do nothing.
    EXPECT_FALSE(p.sondeo.enCurso());
    EXPECT_TRUE(p.tmrPreVal.isActive());
    EXPECT_EQ(p.textosRecepcion(), QStringList(QStringLiteral("C1234002.351")));

    // Once the message is closed the next tick runs again.
    p.sondeo.tmrPreVal_Timer();
    // A refused access is announced at each tick that meets it, unlike a failed copy, which is
    // announced once for its row.
    EXPECT_EQ(p.avisos.textos().size(), 2);
    EXPECT_EQ(p.accesos(), 2);
}

TEST(SondeoPreVal, detenerDuranteUnTickLoTerminaYVaciaLaRecepcion)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    registra(p, {QStringLiteral("M1234001.351"), QStringLiteral("C1234002.351")});
    p.respuesta(QStringLiteral("/ag1234/C1234002.err"));
    // Queued before the tick, because the question is asked from inside it.
    p.avisos.responde(Avisos::Respuesta::Si);
    // Stops the polling while the tick is still talking to the server.
    p.duranteSondeo = [&p] { p.sondeo.detener(); };

    p.sondeo.tmrPreVal_Timer();

    // The question is the one message: the transfer cut short by the stop is not reported as a
    // failure.
    EXPECT_EQ(p.avisos.textos(), QStringList(QStringLiteral("¿Deseas detener la recepción de archivos en proceso?")));
    EXPECT_TRUE(p.listas.recepcion().vacia());
    EXPECT_FALSE(p.tmrPreVal.isActive());
    EXPECT_FALSE(p.sondeo.enCurso());

    // With the polling off there is nothing to ask.
    p.avisos.limpia();
    p.sondeo.detener();
    EXPECT_TRUE(p.avisos.textos().isEmpty());
}

TEST(SondeoPreVal, unaCarpetaDeRespuestasQueEsLaDeTrabajoConservaLaRespuesta)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // The download and its destination now share a folder, so clearing up the work folder after
    // the copy could take the stored answer with it.
    p.entorno.campos.ponCampo(Enrutamiento::Campo::VAL_REC, p.estado().rutas.carpetaTrabajo());
    registra(p, {QStringLiteral("C1234008.351")});
    p.respuesta(QStringLiteral("/ag1234/C1234008.err"), "C1234008 respuesta\r\n");
    p.sondeo.tmrPreVal_Timer();
    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(p.textosEnvio(), QStringList{QStringLiteral("C1234008.err/R")});
    // Still there after the tick, with its content whole.
    EXPECT_EQ(leeArchivo(p.estado().rutas.carpetaTrabajo() + QStringLiteral("/C1234008.err")), "C1234008 respuesta\r\n");
}

TEST(SondeoPreVal, unNombreDePasoTomadoEnLaCarpetaNoImpideGuardarLaRespuesta)
{
    // In a shared answer folder someone else may hold any name: even the ones an answer on its way
    // used to pass through.
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    registra(p, {QStringLiteral("M1234004.351")});
    const QString valRec = p.entorno.valRec();
    for (const QString& ajeno : {QStringLiteral("k1234004.351.zvtmp"), QStringLiteral("M1234004.err.zvtmp")}) {
        // The names are taken by folders, which a file of the same name cannot replace.
        ASSERT_TRUE(QDir().mkpath(valRec + u'/' + ajeno));
        // The file inside keeps the folder from being removed as an empty one, and its content
        // shows later that nobody touched it.
        BdPrueba::escribeArchivo(valRec + u'/' + ajeno + QStringLiteral("/ajeno"), "no se toca");
    }
    p.respuesta(QStringLiteral("/ag1234/k1234004.351"), "primera\r\n");
    p.respuesta(QStringLiteral("/ag1234/M1234004.err"), "segunda\r\n");

    p.sondeo.tmrPreVal_Timer();

    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(leeArchivo(valRec + QStringLiteral("/k1234004.351")), "primera\r\n");
    EXPECT_EQ(leeArchivo(valRec + QStringLiteral("/M1234004.err")), "segunda\r\n");
    EXPECT_TRUE(p.listas.recepcion().vacia());
    EXPECT_EQ(leeArchivo(valRec + QStringLiteral("/k1234004.351.zvtmp/ajeno")), "no se toca");
    // Nothing of the answers' way stays behind, hidden or not.
    const QStringList quedan = QDir(valRec).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The expected order is that of QDir, which sorts without regard to case by default: k1234004
    // comes before M1234004, though M precedes k in ASCII.
    EXPECT_EQ(quedan, (QStringList{QStringLiteral("k1234004.351"), QStringLiteral("k1234004.351.zvtmp"),
                                   QStringLiteral("M1234004.err"), QStringLiteral("M1234004.err.zvtmp")}))
        << quedan.join(u' ').toStdString();
    // Nothing may stay in the work folder, hidden files and folders included, which enTrabajo
    // would not show.
    EXPECT_TRUE(QDir(p.estado().rutas.carpetaTrabajo()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(SondeoPreVal, unaRespuestaQueNoCabeEnSuCarpetaEsElError61YSeGuardaAlHaberLugar)
{
    PreValConServidor p;
    ASSERT_TRUE(p.iniciado);
    // The answer folder on a disk of its own, full; the work folder elsewhere.
    DiscoPequeno disco(p.entorno.valRec());
    ZV_MONTA_DISCO(disco);
    ASSERT_TRUE(disco.llena(4096));
    registra(p, {QStringLiteral("M1234005.351")});
    // 65536 bytes, more than the room left on the small disk, so the copy into the answer folder
    // cannot end.
    const QByteArray respuesta(64 * 1024, 'k');
    p.respuesta(QStringLiteral("/ag1234/k1234005.351"), respuesta);

    p.sondeo.tmrPreVal_Timer();
    const QString destino = disco.carpeta() + QStringLiteral("/k1234005.351");
    // The message joins the row's own sentence with the number and description of the error. The
    // file it names is the destination in the answer folder, not the download in the work folder.
    EXPECT_EQ(p.avisos.textos(),
              QStringList{QStringLiteral("La respuesta k1234005.351 llegó pero no se pudo guardar en su carpeta; se "
                                         "volverá a recibir.\n\nError No. 61\nDescripcion: Disco lleno: no cabe el "
                                         "archivo '%1'")
                              .arg(destino)});
    // The filler alone remains: the part of the answer already written has been removed, so nobody
    // can take a cut file for a whole one.
    EXPECT_EQ(QDir(disco.carpeta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("relleno")});
    // Not marked as arrived, which is what lets the next tick fetch it again.
    EXPECT_EQ(p.listas.recepcion().fila(0).EstadoPrev, QString());

    // Room made: the next tick stores it whole.
    ASSERT_TRUE(QFile::remove(disco.carpeta() + QStringLiteral("/relleno")));
    p.sondeo.tmrPreVal_Timer();
    EXPECT_EQ(p.avisos.textos().size(), 1);
    EXPECT_EQ(leeArchivo(destino), respuesta);
    EXPECT_EQ(p.textosEnvio().back(), QStringLiteral("k1234005.351/K"));
}

TEST(SondeoPreVal, otraInstanciaQueEsperaLaMismaRespuestaNoLeQuitaLaSuya)
{
    PreValConServidor p;
    PreValConServidor otra;
    ASSERT_TRUE(p.iniciado);
    ASSERT_TRUE(otra.iniciado);
    // The other instance works in the same "C:\", against a server of its own.
    otra.estado().rutas = p.estado().rutas;
    registra(p, {QStringLiteral("M1234001.351")});
    // Both instances wait for the same name and download into the same work folder. A download
    // kept there under a name fixed by the answer alone would be overwritten or deleted by the
    // other instance.
    registra(otra, {QStringLiteral("M1234001.351")});
    p.respuesta(QStringLiteral("/ag1234/M1234001.err"), "de esta\r\n");
    // Different contents, so the final comparison shows whose download ended in which answer
    // folder.
    otra.respuesta(QStringLiteral("/ag1234/M1234001.err"), "de la otra\r\n");
    // While this one stores its download, the other's whole tick runs.
    p.archivos.antesDeCopiar = [&otra] { otra.sondeo.tmrPreVal_Timer(); };

    // The order inside this call: this instance downloads, the other one downloads, stores and
    // clears up, and then this one copies its own download.
    p.sondeo.tmrPreVal_Timer();

    EXPECT_TRUE(p.avisos.textos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_TRUE(otra.avisos.textos().isEmpty()) << otra.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(leeArchivo(p.entorno.valRec() + QStringLiteral("/M1234001.err")), "de esta\r\n");
    EXPECT_EQ(leeArchivo(otra.entorno.valRec() + QStringLiteral("/M1234001.err")), "de la otra\r\n");
    EXPECT_EQ(p.textosEnvio(), QStringList(QStringLiteral("M1234001.err/R")));
    EXPECT_EQ(otra.textosEnvio(), QStringList(QStringLiteral("M1234001.err/R")));
    // Each instance has removed its own download, so the shared folder ends empty.
    EXPECT_TRUE(QDir(p.estado().rutas.carpetaTrabajo()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
