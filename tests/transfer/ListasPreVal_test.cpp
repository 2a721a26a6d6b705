/*
 * Exercises the send and reception lists through double-click, typed name, removal, clearing and
 * review, with the message boxes replaced by a recorder that also supplies the answers. Files go
 * into the environment's folders first, because a name is accepted only when the send folder of
 * its letter holds that file. An answer is scripted before the call that asks for it. Rows are
 * addressed by identity instead of position, which lets a list change while a question is open.
 * The last test leaves the messages aside and checks those identities on a bare list.
 */
#include "AvisosConAccion.h"
#include "EntornoTransferencia.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/LocalePrueba.h"
#include "transfer/logica/ListasPreVal.h"

#include <QMap>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
using Respuesta = Avisos::Respuesta;

const QString NO_EXISTE = QStringLiteral("El archivo juliano no existe en las rutas configuradas.");
const QString YA_EN_LISTA = QStringLiteral("El archivo ya esta en la lista de envío!!!");

class ListasPreValTest : public testing::Test
{
protected:
    ListasPreValTest() : listas(*entorno.estado, entorno.campos, avisos, sondeo)
    {
        // The interval is set but the timer is not started, so a running timer in a test comes
        // from the test's own start or from the lists under test.
        sondeo.setInterval(5000);
        // The office files that the tests' lists show.
        for (const char* nombre : {"M1234001.351", "M1234002.351"})
            EntornoTransferencia::escribe(entorno.valEnv(), QString::fromLatin1(nombre));
    }

    // Texts come in row order, so comparing the result checks the order of the rows as well as
    // their names.
    QStringList textosEnvio()
    {
        QStringList textos;
        for (qsizetype i = 0; i < listas.envio().cuenta(); ++i)
            textos.append(listas.envio().fila(i).texto);
        return textos;
    }

    // Goes straight to the list with only the text set: no file is needed and the polling timer is
    // not touched, so a test that wants it running starts it itself.
    ListaRecepcion::Id agregaRecepcion(const QString& nombre)
    {
        FilaRecepcion fila;
        fila.texto = nombre;
        return listas.recepcion().agrega(fila);
    }

    // The state PRIMERA_LLEGADA is what separates this row from a pending one, whose state is "E".
    // The row skips the file checks of a double-click, so the answer need not exist on disk.
    ListaEnvio::Id agregaLlegada(const QString& nombre)
    {
        FilaEnvio fila;
        fila.texto = nombre;
        fila.Estado = FilaEnvio::PRIMERA_LLEGADA;
        fila.imagen = 1;
        return listas.envio().agrega(fila);
    }

    // Declaration order matters: members are built from top to bottom, and listas receives the
    // other three in its constructor. Moving it above any of them would hand it objects that are
    // not built yet.
    EntornoTransferencia entorno;
    AvisosConAccion avisos;
    QTimer sondeo;
    ListasPreVal listas;
};
} // namespace

TEST_F(ListasPreValTest, elDobleClicAgregaUnaFilaPendienteUnaSolaVez)
{
    listas.agregaDobleClic(QStringLiteral("M1234001.351"));
    ASSERT_EQ(listas.envio().cuenta(), 1);
    const FilaEnvio& fila = listas.envio().fila(0);
    EXPECT_EQ(fila.texto, QStringLiteral("M1234001.351"));
    EXPECT_EQ(fila.Estado, QStringLiteral("E"));
    EXPECT_EQ(fila.Icono, QStringLiteral("2"));
    EXPECT_EQ(fila.imagen, 2);
    // The folder comes from the digits after the letter: M1234001.351 gives 1234, hence /ag1234
    // for both routes.
    EXPECT_EQ(fila.RutaPre, QStringLiteral("/ag1234"));
    EXPECT_EQ(fila.RutaVal, QStringLiteral("/ag1234"));
    EXPECT_TRUE(avisos.grabados().avisos().isEmpty());

    // The second double-click finds a row with the same text still in state "E", so it adds
    // nothing and shows one message.
    listas.agregaDobleClic(QStringLiteral("M1234001.351"));
    EXPECT_EQ(listas.envio().cuenta(), 1);
    ASSERT_EQ(avisos.grabados().avisos().size(), 1);
    EXPECT_EQ(avisos.grabados().avisos()[0].texto, YA_EN_LISTA);
    EXPECT_EQ(avisos.grabados().avisos()[0].icono, Avisos::Icono::Informacion);
    EXPECT_EQ(avisos.grabados().avisos()[0].titulo, QStringLiteral("VELTRANO"));

    // An arrived answer of the same name does not count as pending, and neither does another case.
    avisos.grabados().limpia();
    agregaLlegada(QStringLiteral("M1234002.351"));
    listas.agregaDobleClic(QStringLiteral("M1234002.351"));
    // Only the upper-case file was written, so this name is found without regard to case, while
    // the duplicate test does compare case and lets it in as a row of its own.
    listas.agregaDobleClic(QStringLiteral("m1234001.351"));
    EXPECT_EQ(textosEnvio(), QStringList({QStringLiteral("M1234001.351"), QStringLiteral("M1234002.351"),
                                          QStringLiteral("M1234002.351"), QStringLiteral("m1234001.351")}));
    EXPECT_TRUE(avisos.grabados().avisos().isEmpty());

    // Once the pending row is gone the same file goes on again.
    listas.envio().quita(listas.envio().id(0));
    listas.agregaDobleClic(QStringLiteral("M1234001.351"));
    // The count compares case, so the m1234001.351 row left from before is not included; the
    // single match is the row just added.
    EXPECT_EQ(textosEnvio().count(QStringLiteral("M1234001.351")), 1);
}

TEST_F(ListasPreValTest, elDobleClicEnUnPagoTomaLaImagenDeSuPrimeraLinea)
{
    // The file must be in the payment folder before the double-click, since the image is read from
    // its first line at that moment: 0003 gives 12.
    EntornoTransferencia::escribe(entorno.pagEnv(), QStringLiteral("E1234003.351"), "0003|datos\r\n");
    listas.agregaDobleClic(QStringLiteral("E1234003.351"));
    ASSERT_EQ(listas.envio().cuenta(), 1);
    const FilaEnvio& pago = listas.envio().fila(0);
    EXPECT_EQ(pago.imagen, 12);
    // Icono holds the same number as imagen, written as text, so the two must change together.
    EXPECT_EQ(pago.Icono, QStringLiteral("12"));
    EXPECT_EQ(pago.RutaPre, QString());
    // A payment's route is a fixed folder with no office number in it, and RutaPre stays empty,
    // unlike the M row where both routes are /ag1234.
    EXPECT_EQ(pago.RutaVal, QStringLiteral("/qorout"));
}

TEST_F(ListasPreValTest, unNombreListadoQueNoSePuedeEnviarSeRechazaComoUnoTecleado)
{
    // Names a folder listing can show (every day's pattern, a pattern typed in the box) that no send
    // run could take: each would stop every later send at it.
    EntornoTransferencia::escribe(entorno.valEnv(), QStringLiteral("M1234001.0ab"));
    EntornoTransferencia::escribe(entorno.valEnv(), QStringLiteral("T1234001.351"));
    // The file exists, but in the folder for M names. E names are looked up in the payment folder,
    // so it is not found there.
    EntornoTransferencia::escribe(entorno.valEnv(), QStringLiteral("E1234004.351"), "0003\r\n");
    const char* const casos[] = {
        "M1234001.0ab", // a day that is no number
        "T1234001.351", // no such type
        "E1234004.351", // not in the send folder of its letter
        "E1234009.351", // gone from its folder since it was listed
    };
    for (const char* nombre : casos) {
        SCOPED_TRACE(nombre);
        // The recorder is emptied on each pass, so the exact comparison below proves one message
        // per name and not a sum over the passes.
        avisos.grabados().limpia();
        listas.agregaDobleClic(QString::fromLatin1(nombre));
        EXPECT_EQ(avisos.grabados().textos(), QStringList({NO_EXISTE}));
        // The value call yields a default entry if nothing was recorded, so a missing message
        // fails the check instead of reading past the end of the list. This message carries no
        // icon, whereas the duplicate notice shows the information one.
        EXPECT_EQ(avisos.grabados().avisos().value(0).icono, Avisos::Icono::Ninguno);
    }
    // Checked after the loop, so one refused name that slipped into the list would fail the test
    // whichever it was.
    EXPECT_TRUE(listas.envio().vacia());
}

TEST_F(ListasPreValTest, elNombreTecleadoSeAgregaEnMayusculasCadaVez)
{
    EntornoTransferencia::escribe(entorno.valEnv(), QStringLiteral("M1234001.351"));
    // The file is stored with a lower-case letter and typed below with an upper-case one, to show
    // that the lookup ignores case in this direction too.
    EntornoTransferencia::escribe(entorno.sagEnv(), QStringLiteral("s1234002.350"));
    EntornoTransferencia::escribe(entorno.pagEnv(), QStringLiteral("E1234005.351"), "0011\r\n");
    EXPECT_TRUE(listas.agregaTecleado(QStringLiteral("m1234001.351")));
    // Typing the same name again is accepted and gives a second row: the duplicate check of the
    // double-click does not apply to typed names.
    EXPECT_TRUE(listas.agregaTecleado(QStringLiteral("m1234001.351")));
    EXPECT_TRUE(listas.agregaTecleado(QStringLiteral("S1234002.350")));
    EXPECT_TRUE(listas.agregaTecleado(QStringLiteral("e1234005.351")));
    EXPECT_TRUE(avisos.grabados().avisos().isEmpty());
    EXPECT_EQ(textosEnvio(), QStringList({QStringLiteral("M1234001.351"), QStringLiteral("M1234001.351"),
                                          QStringLiteral("S1234002.350"), QStringLiteral("E1234005.351")}));
    EXPECT_EQ(listas.envio().fila(0).imagen, 2);
    EXPECT_EQ(listas.envio().fila(0).RutaPre, QStringLiteral("/ag1234"));
    // S files take image 8 from the letter alone and use their own fixed route, without the office
    // number.
    EXPECT_EQ(listas.envio().fila(2).imagen, 8);
    EXPECT_EQ(listas.envio().fila(2).RutaVal, QStringLiteral("/sagarpaout"));
    EXPECT_EQ(listas.envio().fila(3).imagen, 5);
    EXPECT_EQ(listas.envio().fila(3).Icono, QStringLiteral("5"));

    // The typed row is upper case, so the listed lower-case name is another row.
    listas.agregaDobleClic(QStringLiteral("m1234001.351"));
    // Four typed rows plus this one. The double-click keeps the name as listed, so it differs in
    // case from the pending M1234001.351 and is not taken as a duplicate.
    EXPECT_EQ(listas.envio().cuenta(), 5);
}

TEST_F(ListasPreValTest, unNombreTecleadoQueNoEsUnArchivoDeLaCarpetaSeRechaza)
{
    // Files that exist, but not where the typed name may look.
    EntornoTransferencia::escribe(entorno.datos(QStringLiteral("saai")), QStringLiteral("M1234009.351"));
    EntornoTransferencia::escribe(entorno.pagEnv(), QStringLiteral("M1234008.351"));
    // A folder bearing a valid file name: finding that something of this name exists is not
    // enough, it has to be a file.
    QDir().mkpath(entorno.valEnv() + QStringLiteral("/M1234007.351"));
    const char* const casos[] = {
        "M1234005.351",      // not there
        "../M1234009.351",   // the folder above the send folder
        "M1234008.351",      // in another type's send folder
        "M1234007.351",      // a folder, not a file
        "7",                 // not a name
        "X1234001.351",      // no such type
        " M1234001.351",
    };
    for (const char* texto : casos) {
        SCOPED_TRACE(texto);
        avisos.grabados().limpia();
        EXPECT_FALSE(listas.agregaTecleado(QString::fromLatin1(texto)));
        // This assertion has to stop the test on an empty record, because the next two lines read
        // entry 0 directly.
        ASSERT_EQ(avisos.grabados().avisos().size(), 1);
        EXPECT_EQ(avisos.grabados().avisos()[0].texto, NO_EXISTE);
        EXPECT_EQ(avisos.grabados().avisos()[0].titulo, QStringLiteral("VELTRANO"));
    }
    EXPECT_TRUE(listas.envio().vacia());

    // A send folder left empty in the configuration finds nothing.
    EntornoTransferencia::escribe(entorno.valEnv(), QStringLiteral("M1234001.351"));
    // The field is emptied after the file was written, so the refusal comes from the field and not
    // from a missing file. It also shows that the field is read at the time of the call, not when
    // the lists were built.
    entorno.campos.ponCampo(5, QString());
    avisos.grabados().limpia();
    EXPECT_FALSE(listas.agregaTecleado(QStringLiteral("M1234001.351")));
    EXPECT_EQ(avisos.grabados().textos(), QStringList({NO_EXISTE}));
}

TEST_F(ListasPreValTest, quitarUnPendientePreguntaYSoloConSiLoQuita)
{
    listas.agregaDobleClic(QStringLiteral("M1234001.351"));
    const ListaEnvio::Id llegada = agregaLlegada(QStringLiteral("k1234000.351"));
    // The double-clicked row is at position 0 and the arrived one after it. The identity is taken
    // once and stays good for both questions below.
    const ListaEnvio::Id pendiente = listas.envio().id(0);

    avisos.grabados().responde(Respuesta::No);
    listas.quitaPendiente(pendiente);
    // Answering No keeps both rows; only the question itself has been recorded.
    EXPECT_EQ(listas.envio().cuenta(), 2);
    ASSERT_EQ(avisos.grabados().avisos().size(), 1);
    const auto& pregunta = avisos.grabados().avisos()[0];
    EXPECT_TRUE(pregunta.esPregunta);
    EXPECT_EQ(pregunta.icono, Avisos::Icono::Pregunta);
    EXPECT_EQ(pregunta.texto, QStringLiteral("¿Deseas eliminar el archivo M1234001.351 de la lista de envío?"));

    // An arrived answer, or no selection, is left without a question.
    listas.quitaPendiente(llegada);
    listas.quitaPendiente(std::nullopt);
    // The count is still the 1 of the first question, so neither the arrived row nor the empty
    // selection asked anything.
    EXPECT_EQ(avisos.grabados().avisos().size(), 1);

    avisos.grabados().responde(Respuesta::Si);
    listas.quitaPendiente(pendiente);
    // Only the pending row goes; the arrived answer beside it keeps its place in the list.
    EXPECT_EQ(textosEnvio(), QStringList({QStringLiteral("k1234000.351")}));
}

TEST_F(ListasPreValTest, limpiarLaListaDeEnvioPregunta)
{
    // With an empty list there is nothing to lose, so no question appears.
    listas.limpiaEnvio();
    EXPECT_TRUE(avisos.grabados().avisos().isEmpty());

    listas.agregaDobleClic(QStringLiteral("M1234001.351"));
    agregaLlegada(QStringLiteral("k1234001.351"));
    agregaRecepcion(QStringLiteral("M1234002.351"));
    avisos.grabados().responde(Respuesta::No);
    // The result tells the caller whether the list was cleared: false after No, true after Si.
    EXPECT_FALSE(listas.limpiaEnvio());
    EXPECT_EQ(listas.envio().cuenta(), 2);
    EXPECT_EQ(avisos.grabados().textos(),
              QStringList({QStringLiteral("¿Deseas eliminar todos los elementos de la lista de envío?")}));

    avisos.grabados().responde(Respuesta::Si);
    EXPECT_TRUE(listas.limpiaEnvio());
    // Clearing takes the arrived answer along with the pending row, whereas quitaPendiente leaves
    // arrived rows alone.
    EXPECT_TRUE(listas.envio().vacia());
    // The reception list and its polling are left as they are.
    EXPECT_EQ(listas.recepcion().cuenta(), 1);
}

TEST_F(ListasPreValTest, quitarUnaFilaDeRecepcionReiniciaOApagaElSondeo)
{
    const ListaRecepcion::Id primera = agregaRecepcion(QStringLiteral("M1234001.351"));
    const ListaRecepcion::Id segunda = agregaRecepcion(QStringLiteral("M1234002.351"));
    // Rows were put in directly, which does not start the polling, so the timer is started by hand
    // to see whether No leaves it running.
    sondeo.start();

    avisos.grabados().responde(Respuesta::No);
    listas.quitaRecepcion(primera);
    EXPECT_EQ(listas.recepcion().cuenta(), 2);
    EXPECT_TRUE(sondeo.isActive());
    EXPECT_EQ(avisos.grabados().textos(),
              QStringList({QStringLiteral("¿Deseas eliminar el archivo M1234001.351 de la lista de recepción?")}));

    // With a row left the timer runs again, also when it was off before.
    sondeo.stop();
    avisos.grabados().responde(Respuesta::Si);
    listas.quitaRecepcion(primera);
    EXPECT_EQ(listas.recepcion().cuenta(), 1);
    EXPECT_TRUE(sondeo.isActive());
    // Restarting keeps the interval the timer already had; it does not fall back to another value.
    EXPECT_EQ(sondeo.interval(), 5000);

    avisos.grabados().responde(Respuesta::Si);
    listas.quitaRecepcion(segunda);
    EXPECT_TRUE(listas.recepcion().vacia());
    // Removing the last row stops the timer, since no file is left to wait for.
    EXPECT_FALSE(sondeo.isActive());

    listas.quitaRecepcion(std::nullopt);
    // Three questions in total: the refused one and the two accepted ones. The call with no
    // selection adds none.
    EXPECT_EQ(avisos.grabados().avisos().size(), 3);
}

TEST_F(ListasPreValTest, unaPreguntaContestadaDespuesDeQueSuFilaSeFueNoQuitaOtra)
{
    listas.agregaDobleClic(QStringLiteral("M1234001.351"));
    listas.agregaDobleClic(QStringLiteral("M1234002.351"));
    const ListaEnvio::Id primera = listas.envio().id(0);
    // While the question is open the row goes (a send run handled it) and an answer arrives.
    avisos.duranteLaPregunta([&] {
        // With this row gone, M1234002.351 moves up to position 0. Code that had remembered the
        // position would now delete it; the identity simply finds nothing.
        listas.envio().quita(primera);
        agregaLlegada(QStringLiteral("k1234001.351"));
    });
    avisos.grabados().responde(Respuesta::Si);
    listas.quitaPendiente(primera);
    // Even with Si answered, the second file and the new arrival both remain.
    EXPECT_EQ(textosEnvio(), QStringList({QStringLiteral("M1234002.351"), QStringLiteral("k1234001.351")}));

    const ListaRecepcion::Id r1 = agregaRecepcion(QStringLiteral("M1234003.351"));
    agregaRecepcion(QStringLiteral("M1234004.351"));
    sondeo.start();
    // A polling tick removes the row whose answers all arrived while the question waits.
    avisos.duranteLaPregunta([&] { listas.recepcion().quita(r1); });
    avisos.grabados().responde(Respuesta::Si);
    listas.quitaRecepcion(r1);
    ASSERT_EQ(listas.recepcion().cuenta(), 1);
    EXPECT_EQ(listas.recepcion().fila(0).texto, QStringLiteral("M1234004.351"));
    // The row that remains is still waiting for its answers, so the late Si must not switch the
    // polling off.
    EXPECT_TRUE(sondeo.isActive());
}

TEST_F(ListasPreValTest, soloUnaRespuestaLlegadaSeRevisa)
{
    listas.agregaDobleClic(QStringLiteral("M1234001.351"));
    const ListaEnvio::Id llegada = agregaLlegada(QStringLiteral("k1234001.351"));
    // A pending row has no answer to open, so it yields nothing, just like no selection.
    EXPECT_EQ(listas.respuestaElegida(listas.envio().id(0)), std::nullopt);
    EXPECT_EQ(listas.respuestaElegida(std::nullopt), std::nullopt);
    EXPECT_EQ(listas.respuestaElegida(llegada), QStringLiteral("k1234001.351"));
    listas.envio().quita(llegada);
    // The identity outlives its row without harm: once the row is removed it yields nothing, and
    // does not lead to another row.
    EXPECT_EQ(listas.respuestaElegida(llegada), std::nullopt);
}

TEST_F(ListasPreValTest, laRevisionFechaEnElIdiomaDelPrograma)
{
    // Kept in a named local so that it lasts until the review below has formatted its date.
    const LocalePrueba mexico(QLocale(QLocale::Spanish, QLocale::Mexico));
    // An "err" answer of no known letter: the header alone, with the date and the time of the review.
    const ListaEnvio::Id llegada = agregaLlegada(QStringLiteral("z1234001.err"));
    const std::optional<TextoRevision> revision = listas.revision(llegada);
    ASSERT_TRUE(revision.has_value());
    // The pattern fixes the shape of the date and time but not their values, so the test does not
    // depend on the clock. The name must appear in upper case although the row holds z1234001.err,
    // and the day-half mark has a no-break space between its two letters, as this locale writes
    // it.
    EXPECT_TRUE(revision->texto.contains(QRegularExpression(
        QStringLiteral("^Veltrano  -  Revisión Archivo: Z1234001\\.ERR  -  \\d\\d/\\d\\d/\\d\\d  "
                       "\\d\\d:\\d\\d:\\d\\d [ap]\\.\u00a0m\\.\r\n\r\n$"))))
        << revision->texto.toStdString();
}

TEST(ListaFilas, cadaIdentidadHallaSuFilaTrasQuitarYLimpiar)
{
    ListaRecepcion lista;
    // Mirror of what the list should hold. QMap keeps its keys in ascending order, which the
    // comparison with ids() relies on.
    QMap<ListaRecepcion::Id, QString> vivas;
    QList<ListaRecepcion::Id> idas;
    const auto agrega = [&](int n) {
        FilaRecepcion fila;
        fila.texto = QStringLiteral("M1234%1.351").arg(n, 3, 10, QLatin1Char('0'));
        const ListaRecepcion::Id id = lista.agrega(fila);
        // Checks against removed identities as well as living ones: a reused number would let a
        // late caller reach a row it never meant.
        EXPECT_FALSE(vivas.contains(id) || idas.contains(id)) << "identidad repetida " << id;
        vivas.insert(id, fila.texto);
    };
    const auto quita = [&](ListaRecepcion::Id id) {
        EXPECT_TRUE(lista.quita(id));
        vivas.remove(id);
        idas.append(id);
    };
    for (int n = 1; n <= 40; ++n)
        agrega(n);
    // The first, the last, and every third between.
    quita(vivas.firstKey());
    quita(vivas.lastKey());
    // The keys are copied before the loop, so quita can remove from vivas while it runs; mid(1)
    // spares the first one left. If identities ran from 1 to 40, 1 and 40 are already gone, 2 is
    // spared and 3, 6 up to 39 go: 13 more removed, 25 left.
    for (const ListaRecepcion::Id id : QList<ListaRecepcion::Id>(vivas.keys()).mid(1)) {
        if (id % 3 == 0)
            quita(id);
    }
    // An assertion that fails in here leaves only this lambda, not the test, so the steps after
    // the call still run.
    const auto comprueba = [&] {
        ASSERT_EQ(lista.cuenta(), vivas.size());
        for (auto v = vivas.cbegin(); v != vivas.cend(); ++v) {
            const FilaRecepcion* fila = lista.busca(v.key());
            ASSERT_NE(fila, nullptr) << v.key();
            EXPECT_EQ(fila->texto, v.value());
        }
        for (const ListaRecepcion::Id id : std::as_const(idas)) {
            EXPECT_EQ(lista.busca(id), nullptr) << id;
            EXPECT_FALSE(lista.quita(id));
            // Searching, removing and modifying must all report failure for an identity that is
            // gone, and the modifying function has no row to work on.
            EXPECT_FALSE(lista.modifica(id, [](FilaRecepcion&) {}));
        }
        // The list gives its identities in row order and the map in ascending order. Their
        // equality means later rows get higher numbers and removal does not reorder the rest.
        EXPECT_EQ(lista.ids(), QList<ListaRecepcion::Id>(vivas.keys()));
    };
    comprueba();
    // Emptied and filled again: the new rows never take an old identity.
    idas += vivas.keys();
    // The living identities were moved to idas just before; clearing the mirror first would lose
    // them, and reuse after limpia would go unnoticed.
    vivas.clear();
    lista.limpia();
    for (int n = 41; n <= 45; ++n)
        agrega(n);
    comprueba();
    // No row answers to 0.
    EXPECT_EQ(lista.busca(0), nullptr);
}
