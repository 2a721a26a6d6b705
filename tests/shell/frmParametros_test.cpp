/*
 * Drives the parameters window against a database file prepared for each test, with recorded
 * messages in place of message boxes. The values travel from the parametros row to the record in
 * the shared state, from there to the fields, and back to the row on a save. Opciones_Parametros
 * moves the window between consulting and editing with "modificar", "guardar" and "cancelar". The
 * tests compare what the fields show with the row, the loaded record and the server address kept
 * in memory, since a save must change them together and a refused one must change none.
 */
#include "ayudas/CasillaCierre.h"
#include "EntornoArranque.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/ClienteFtpFalso.h"
#include "ayudas/RecortesTexto.h"
#include "shell/logica/SesionFtp.h"
#include "shell/ventanas/frmParametros.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The members are public because the case table of the refused saves has lambdas that reach them
// through a frmParametrosTest&, which C++ does not allow for protected members of a base.
class frmParametrosTest : public testing::Test
{
public:
    // Also called by hand, once for each refused save, to begin again with a new state and a new
    // window.
    void SetUp() override
    {
        // The three host columns get different values, so the text of field 2 tells which column
        // it came from. This has to run before the record is loaded, because the window paints the
        // loaded record.
        m_entorno.sql(QStringLiteral("update parametros set tipo_acceso = 1, acc_tel = 0, Host_Ras = 'ras.local',"
                                     " Host_Internet = 'internet.local', Host = 'radio.local', proxy = 0,"
                                     " ip_proxy = 'proxy.local'"));
        m_estado = std::make_unique<EstadoCompartido>(Ajustes(m_entorno.ajustes(), false),
                                                      MapaRutas(m_entorno.raizC(), m_entorno.programa()));
        // Both calls give a result that tests false when they succeed.
        ASSERT_FALSE(m_estado->Conexion.abre(m_entorno.rutaBd()));
        ASSERT_FALSE(m_estado->rsParametros.carga(m_estado->Conexion));
        m_ventana = std::make_unique<frmParametros>(*m_estado, m_avisos);
        // Fills the fields from the loaded record. A test that changes the row later has to load
        // the record and call this again before the window shows the change.
        m_ventana->Imprime_Datos();
    }

    const frmParametros::Controles& ui() const { return m_ventana->controles(); }
    QLineEdit* campo(int i) const { return ui().txtParametros[i]; }
    // Sends real key presses, so the limits on typing apply. The field is emptied first, and an
    // empty texto just leaves it empty.
    void escribe(int i, const QString& texto) const
    {
        campo(i)->clear();
        QTest::keyClicks(campo(i), texto);
    }
    // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the signal
    // is emitted by hand to make the window react. The position is also the number stored in
    // tipo_acceso: 0 is MODEM, 1 INTERNET and 2 RADIO MODEM.
    void eligeTipo(int posicion) const
    {
        ui().cboParametros->setCurrentIndex(posicion);
        emit ui().cboParametros->activated(posicion);
    }
    // Asks the database itself and not the record in memory, so it shows only what was really
    // written.
    QString enBd(const QString& columna) const
    {
        return m_entorno.columna(QStringLiteral("select %1 from parametros").arg(columna)).value(0);
    }

    // Members are destroyed in reverse order: the window goes first, then the state and the
    // messages it was built with, and last the environment that provides the database file.
    EntornoArranque m_entorno;
    AvisosGrabados m_avisos;
    std::unique_ptr<EstadoCompartido> m_estado;
    std::unique_ptr<frmParametros> m_ventana;
};
} // namespace

TEST_F(frmParametrosTest, abreEnModoConsulta)
{
    EXPECT_EQ(m_ventana->windowTitle(), QStringLiteral("Parámetros del Sistema"));
    EXPECT_EQ(campo(0)->text(), QStringLiteral("1234"));
    // The row has tipo_acceso = 1, so the address shown is Host_Internet.
    EXPECT_EQ(campo(2)->text(), QStringLiteral("internet.local"));
    EXPECT_EQ(campo(5)->text(), m_entorno.columna(QStringLiteral("select val_env from parametros")).value(0));
    EXPECT_EQ(campo(16)->text(), QStringLiteral("1"));
    EXPECT_TRUE(ui().modificar->isVisible());
    EXPECT_TRUE(ui().salir->isVisible());
    EXPECT_FALSE(ui().guardar->isVisible());
    EXPECT_FALSE(ui().cancelar->isVisible());
    for (QLineEdit* c : ui().txtParametros)
        EXPECT_FALSE(c->isEnabled());
    EXPECT_FALSE(ui().cboParametros->isEnabled());
    // isHidden reads the field's own flag, which works although the test has not shown the window;
    // isVisible would be false for any field of a window that is not shown. Field 4 is the proxy
    // address, hidden here because the row has proxy = 0.
    EXPECT_TRUE(campo(4)->isHidden());
}

TEST_F(frmParametrosTest, modificarHabilitaTodoMenosPatenteYAgente)
{
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    EXPECT_FALSE(campo(0)->isEnabled());
    EXPECT_FALSE(campo(1)->isEnabled());
    // Fields 2 to 20 are enabled whether or not they are on view: field 4 is among them.
    for (int i = 2; i < 21; ++i)
        EXPECT_TRUE(campo(i)->isEnabled()) << i;
    for (QToolButton* b : ui().cmdParametros)
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(ui().guardar->isVisible());
    EXPECT_TRUE(ui().cancelar->isVisible());
    EXPECT_FALSE(ui().modificar->isVisible());
    EXPECT_FALSE(ui().salir->isVisible());
}

TEST_F(frmParametrosTest, elegirUnTipoMuestraSusCamposYSuDireccionGuardada)
{
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    // Type 0 takes its address from Host_Ras and shows fields 3 and 13, while the proxy box goes
    // away.
    eligeTipo(0);
    EXPECT_EQ(campo(2)->text(), QStringLiteral("ras.local"));
    EXPECT_FALSE(campo(3)->isHidden());
    EXPECT_FALSE(campo(13)->isHidden());
    EXPECT_TRUE(ui().chkParametros->isHidden());

    escribe(2, QStringLiteral("tecleada"));
    eligeTipo(1);
    // The address typed for another type is lost.
    EXPECT_EQ(campo(2)->text(), QStringLiteral("internet.local"));
    EXPECT_TRUE(campo(3)->isHidden());
    EXPECT_TRUE(campo(13)->isHidden());
    // Label indexes are not field indexes: labels 12 and 2 disappear in the same choice as fields
    // 13 and 3.
    EXPECT_TRUE(ui().lblParametros[12]->isHidden());
    EXPECT_TRUE(ui().lblParametros[2]->isHidden());
    EXPECT_FALSE(ui().chkParametros->isHidden());
    // The proxy box is now on view but not ticked, so its address stays hidden until the click.
    EXPECT_TRUE(campo(4)->isHidden());
    ui().chkParametros->click();
    EXPECT_FALSE(campo(4)->isHidden());
}

TEST_F(frmParametrosTest, guardarEscribeLaFilaYElServidor)
{
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    // With type 2 the address belongs to the column Host. The other two host columns must come out
    // of the save as they were.
    eligeTipo(2);
    escribe(2, QStringLiteral("nuevo.radio"));
    escribe(18, QStringLiteral("RFC990101AAA"));
    escribe(6, QStringLiteral("/otra/recepcion"));
    // Written behind the back of the loaded record. Reading 1 after the save proves that the save
    // writes this column too; if it left the column out, the 7 would still be there.
    m_entorno.sql(QStringLiteral("update parametros set vererr = 7"));
    m_ventana->Opciones_Parametros(QStringLiteral("guardar"));
    EXPECT_TRUE(m_avisos.avisos().isEmpty());
    EXPECT_EQ(enBd(QStringLiteral("Host")), QStringLiteral("nuevo.radio"));
    EXPECT_EQ(enBd(QStringLiteral("Host_Ras")), QStringLiteral("ras.local"));
    EXPECT_EQ(enBd(QStringLiteral("Host_Internet")), QStringLiteral("internet.local"));
    EXPECT_EQ(enBd(QStringLiteral("tipo_acceso")), QStringLiteral("2"));
    // acc_tel is 0 for type 2; the password test, which saves type 0, gets -1.
    EXPECT_EQ(enBd(QStringLiteral("acc_tel")), QStringLiteral("0"));
    EXPECT_EQ(enBd(QStringLiteral("vererr")), QStringLiteral("1"));
    EXPECT_EQ(enBd(QStringLiteral("rfc")), QStringLiteral("RFC990101AAA"));
    EXPECT_EQ(enBd(QStringLiteral("val_rec")), QStringLiteral("/otra/recepcion"));
    EXPECT_EQ(enBd(QStringLiteral("Patente")), QStringLiteral("1234"));
    // The address in memory has to follow the row, because Conecta_Servidor takes its host from
    // the state.
    EXPECT_EQ(m_estado->Servidor, QStringLiteral("nuevo.radio"));
    // A successful save returns the window to consulting.
    EXPECT_FALSE(campo(2)->isEnabled());
    EXPECT_FALSE(ui().guardar->isVisible());
}

TEST_F(frmParametrosTest, elPasswordSeGuardaEnMayusculasYSeMuestraEnMinusculas)
{
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    eligeTipo(0);
    // Ten letters are typed and only the first eight stay, the limit for typing. text() gives the
    // real characters even though the field masks them on screen.
    escribe(13, QStringLiteral("AbCdEfGhIj"));
    EXPECT_EQ(campo(13)->text(), QStringLiteral("AbCdEfGh"));
    EXPECT_EQ(campo(13)->echoMode(), QLineEdit::Password);
    m_ventana->Opciones_Parametros(QStringLiteral("guardar"));
    ASSERT_TRUE(m_avisos.avisos().isEmpty()) << m_avisos.textos().join(QLatin1Char('|')).toStdString();
    // "ABCDEFGH" scrambled with the built-in addend.
    EXPECT_EQ(enBd(QStringLiteral("Password")), QStringLiteral("LNPRTVXZ"));
    EXPECT_EQ(enBd(QStringLiteral("acc_tel")), QStringLiteral("-1"));
    // Cancelling paints the stored row again, so the field changes from the mixed case that was
    // typed to the lower case used for display.
    m_ventana->Opciones_Parametros(QStringLiteral("cancelar"));
    EXPECT_EQ(campo(13)->text(), QStringLiteral("abcdefgh"));
}

TEST_F(frmParametrosTest, unPasswordLargoPuestoPorElProgramaSeMuestraYSeGuardaEntero)
{
    // "ABCDEFGHIJ" scrambled with the built-in addend: longer than anyone may type.
    m_entorno.sql(QStringLiteral("update parametros set Password = 'LNPRTVXZ\\^', tipo_acceso = 0, acc_tel = -1"));
    // The window reads the record, not the database, so the row written above must be loaded
    // before painting.
    ASSERT_FALSE(m_estado->rsParametros.carga(m_estado->Conexion));
    m_ventana->Imprime_Datos();
    EXPECT_EQ(campo(13)->text(), QStringLiteral("abcdefghij"));
    // Saved without touching the password. The ten characters must survive, so the limit of eight
    // cannot be applied to text that came from the row.
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    m_ventana->Opciones_Parametros(QStringLiteral("guardar"));
    ASSERT_TRUE(m_avisos.avisos().isEmpty()) << m_avisos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(enBd(QStringLiteral("Password")), QStringLiteral("LNPRTVXZ\\^"));

    // A pushed password put into the field, as the update run does.
    m_ventana->ponCampo(13, QStringLiteral("Empujada12345"));
    EXPECT_EQ(m_ventana->campo(13), QStringLiteral("Empujada12345"));

    // Typing never makes it longer: neither past eight nor past what the program put there.
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    // The cursor goes to the end with nothing selected. With a selection the X would replace text
    // instead of making it longer, and the limit would not be tested.
    campo(13)->setFocus();
    campo(13)->end(false);
    QTest::keyClick(campo(13), Qt::Key_X);
    EXPECT_EQ(campo(13)->text(), QStringLiteral("Empujada12345"));
    // The text falls from 13 characters to 12, and the X is refused again: the limit shrinks with
    // the text, so a deleted character cannot be typed back.
    QTest::keyClick(campo(13), Qt::Key_Backspace);
    QTest::keyClick(campo(13), Qt::Key_X);
    EXPECT_EQ(campo(13)->text(), QStringLiteral("Empujada1234"));
    // Emptying the field brings the limit back to eight, so the ninth character typed is dropped.
    escribe(13, QStringLiteral("nueve1234"));
    EXPECT_EQ(campo(13)->text(), QStringLiteral("nueve123"));
}

TEST_F(frmParametrosTest, unGuardadoQueLaFilaNoAdmiteSeRechazaSinEscribir)
{
    // One bad edit and the single message it must cause. edita receives the fixture as an argument
    // because the lambdas capture nothing.
    struct Caso
    {
        const char* nota;
        std::function<void(frmParametrosTest&)> edita;
        QString mensaje;
    };
    // The edits are applied after "modificar". 99999999999 is all digits but is above 2147483647,
    // the largest 32-bit integer, so it gets the same message as text that is no number. The last
    // two rows use setText, which does not go through the keyboard.
    const Caso casos[] = {
        {"sin tipo de acceso", [](frmParametrosTest& t) { t.ui().cboParametros->setCurrentIndex(-1); },
         QStringLiteral("Selecciona el Tipo de Zuvuzo (MODEM, INTERNET o RADIO MODEM) antes de guardar.")},
        {"folio que no es numero", [](frmParametrosTest& t) { t.escribe(16, QStringLiteral("12a")); },
         QStringLiteral("El Folio Inicial Muellaje debe ser un número entero.")},
        {"folio final vacio", [](frmParametrosTest& t) { t.escribe(17, QString()); },
         QStringLiteral("El Folio Final Muellaje debe ser un número entero.")},
        {"folio fuera de 32 bits", [](frmParametrosTest& t) { t.escribe(16, QStringLiteral("99999999999")); },
         QStringLiteral("El Folio Inicial Muellaje debe ser un número entero.")},
        {"password que no se cifra", [](frmParametrosTest& t) { t.campo(13)->setText(QString::fromUtf8("÷")); },
         QStringLiteral("El Password contiene caracteres que no se pueden guardar.")},
        {"texto mas largo que su columna", [](frmParametrosTest& t) { t.campo(18)->setText(QString(30, QLatin1Char('R'))); },
         QStringLiteral("No se guardaron los parámetros: el valor de rfc es más largo de lo que admite su campo.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // A refused save leaves the window in edit mode with the bad value in it, so each case
        // needs a fresh one.
        SetUp();
        // The whole content of the database is compared, so a write to any column would show. The
        // copy is taken after SetUp, which itself updates the row.
        const QByteArray antes = m_entorno.contenidoBd();
        const QString servidorAntes = m_estado->Servidor;
        m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
        // A good edit goes along with the bad one. If the save stored fields one by one before
        // checking them all, this address would end up in the row, the record or Servidor.
        escribe(2, QStringLiteral("no.se.guarda"));
        c.edita(*this);
        m_ventana->Opciones_Parametros(QStringLiteral("guardar"));
        ASSERT_EQ(m_avisos.textos(), QStringList{c.mensaje});
        // The recorded messages outlive SetUp, so without this the next case would find two texts
        // instead of one.
        m_avisos.limpia();
        EXPECT_EQ(m_entorno.contenidoBd(), antes);
        EXPECT_EQ(m_estado->Servidor, servidorAntes);
        EXPECT_EQ(m_estado->rsParametros.texto(u"Host_Internet"), QStringLiteral("internet.local"));
        // The window stays in edit mode and keeps what was typed, so the user can correct the bad
        // value and save again.
        EXPECT_TRUE(campo(2)->isEnabled());
        EXPECT_EQ(campo(2)->text(), QStringLiteral("no.se.guarda"));
    }
}

TEST_F(frmParametrosTest, cancelarDevuelveLaFila)
{
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    eligeTipo(2);
    escribe(5, QStringLiteral("/editado"));
    m_ventana->Opciones_Parametros(QStringLiteral("cancelar"));
    // Back to the stored type 1, not the type 2 that was chosen, and the address follows it.
    EXPECT_EQ(ui().cboParametros->currentIndex(), 1);
    EXPECT_EQ(campo(2)->text(), QStringLiteral("internet.local"));
    EXPECT_EQ(campo(5)->text(), enBd(QStringLiteral("val_env")));
    EXPECT_FALSE(campo(5)->isEnabled());
}

TEST_F(frmParametrosTest, losSelectoresDeCarpeta)
{
    // The replacement picker notes the folder each search starts from and returns respuesta, where
    // no value stands for a picker closed without a choice. Both variables are captured by
    // reference, so the test can change the answer between clicks.
    QStringList inicios;
    std::optional<QString> respuesta;
    m_ventana->ponSelectorCarpeta([&](const QString& inicio) {
        inicios.append(inicio);
        return respuesta;
    });
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    const QString antes = campo(5)->text();
    // Button 0 serves field 5, button 11 field 20 and button 8 field 14. With no answer the field
    // keeps its text.
    ui().cmdParametros[0]->click();
    EXPECT_EQ(campo(5)->text(), antes);
    respuesta = QStringLiteral("/elegida");
    campo(20)->clear();
    ui().cmdParametros[11]->click();
    EXPECT_EQ(campo(20)->text(), QStringLiteral("/elegida"));
    ui().cmdParametros[8]->click();
    EXPECT_EQ(campo(14)->text(), QStringLiteral("/elegida"));
    // Each search starts from the text in its field at the moment of the click: the unedited path,
    // nothing after the clear, and the stored api_env.
    EXPECT_EQ(inicios, (QStringList{antes, QString(), enBd(QStringLiteral("api_env"))}));
}

TEST_F(frmParametrosTest, cerrarEnEdicionSoloOcultaYConservaLaEdicion)
{
    m_ventana->show();
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    escribe(6, QStringLiteral("/sin/guardar"));
    // The user's close box is turned into "salir": the window hides and stays loaded.
    EXPECT_FALSE(pulsaCasillaDeCierre(*m_ventana));
    EXPECT_FALSE(m_ventana->isVisible());
    m_ventana->show();
    EXPECT_EQ(m_ventana->campo(6), QStringLiteral("/sin/guardar"));
    EXPECT_TRUE(ui().guardar->isVisible());

    // A close from the program itself (or the session ending) is not held back.
    EXPECT_TRUE(m_ventana->close());
    EXPECT_FALSE(m_ventana->isVisible());
    m_ventana->show();
    EXPECT_EQ(m_ventana->campo(6), QStringLiteral("/sin/guardar"));
}

TEST_F(frmParametrosTest, elProxyGuardadoValeDesdeLaSiguienteConexionYElTecleadoNo)
{
    // Conecta_Servidor works from these values of the state. The number 123 is padded to four
    // digits in the user name, which becomes ag0123.
    m_estado->Servidor = QStringLiteral("internet.local");
    m_estado->NumPatente = 123;
    m_estado->ClaveFTP = QStringLiteral("demo");
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    ui().chkParametros->click();
    escribe(4, QStringLiteral("proxy.oficina"));

    ClienteFtpFalso ftp;
    // The proxy is ticked and typed but not saved, so the connection still goes straight to the
    // server.
    ASSERT_FALSE(Conecta_Servidor(ftp, false, *m_estado));
    EXPECT_EQ(ftp.llamadas().back().host, QStringLiteral("internet.local"));
    EXPECT_EQ(ftp.llamadas().back().usuario, QStringLiteral("ag0123"));

    m_ventana->Opciones_Parametros(QStringLiteral("guardar"));
    ASSERT_TRUE(m_avisos.avisos().isEmpty());
    ASSERT_FALSE(Conecta_Servidor(ftp, false, *m_estado));
    // With a saved proxy the connection goes to the proxy, and the real server travels in the user
    // name after an "@".
    EXPECT_EQ(ftp.llamadas().back().host, QStringLiteral("proxy.oficina"));
    EXPECT_EQ(ftp.llamadas().back().usuario, QStringLiteral("ag0123@internet.local"));
    // A ticked box is stored as -1.
    EXPECT_EQ(enBd(QStringLiteral("proxy")), QStringLiteral("-1"));
}

TEST_F(frmParametrosTest, comoLaVeElUsuario)
{
    m_ventana->show();
    // Positions and sizes are reliable only once the platform has put the window on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_ventana.get()));
    // Opened in the middle of the screen, as the other windows are.
    const QRect pantalla = m_ventana->screen()->availableGeometry();
    // (The platform may put a frame's width between where a window is asked to go and where it goes.)
    const QPoint desvio = m_ventana->frameGeometry().center() - pantalla.center();
    EXPECT_LE(std::abs(desvio.x()), 4);
    EXPECT_LE(std::abs(desvio.y()), 4);

    // The agent's name whole; every other field from its start.
    EXPECT_TRUE(RecortesTexto::cabe(*campo(1))) << campo(1)->text().toStdString();
    EXPECT_EQ(campo(1)->text(), QStringLiteral("AGENTE ADUANAL DE DEMOSTRACIÓN"));
    m_ventana->Opciones_Parametros(QStringLiteral("modificar"));
    // Where the fields of every state stand, by access type and proxy; they must never move.
    QMap<int, QRect> lugares;
    // Checks both tabs for cut texts, then compares the places of six fields. The first state
    // checked records the places in lugares and the later ones must match them exactly.
    const auto compruebaEstado = [&](const char* nota) {
        SCOPED_TRACE(nota);
        for (int pestana = 0; pestana < 2; ++pestana) {
            ui().sstParametros->setCurrentIndex(pestana);
            // Pending layout and paint events have to run before measuring, or the sizes would be
            // those of the previous state.
            QCoreApplication::processEvents();
            EXPECT_EQ(RecortesTexto::recortados(*m_ventana), QStringList()) << "pestaña " << pestana;
        }
        // The places are always measured with the first tab in front, so the states are compared
        // under the same conditions.
        ui().sstParametros->setCurrentIndex(0);
        QCoreApplication::processEvents();
        for (int i : {0, 1, 2, 16, 17, 18}) {
            // Converted to window coordinates, so a move of a container inside the window counts
            // as a move of the field.
            const QRect lugar(campo(i)->mapTo(m_ventana.get(), QPoint()), campo(i)->size());
            if (!lugares.contains(i))
                lugares.insert(i, lugar);
            EXPECT_EQ(lugar, lugares.value(i)) << "campo " << i;
        }
    };
    for (int tipo : {0, 1, 2}) {
        eligeTipo(tipo);
        for (bool proxy : {false, true}) {
            // Clicks only when the box is on view and differs from the wanted state. Type 0 hides
            // the box, so both rounds of that type check the same state.
            if (ui().chkParametros->isChecked() != proxy && !ui().chkParametros->isHidden())
                ui().chkParametros->click();
            compruebaEstado(tipo == 0 ? "modem" : proxy ? "con proxy" : "sin proxy");
        }
    }
    // The telephone and the password show a "*" for each character.
    eligeTipo(0);
    // displayText gives what is drawn, mask included, so this also fixes which mask character is
    // used.
    EXPECT_EQ(campo(3)->displayText(), QString(campo(3)->text().size(), u'*'));
    EXPECT_EQ(campo(13)->displayText(), QString(campo(13)->text().size(), u'*'));
    // An empty password would satisfy the comparison above without showing a single "*".
    EXPECT_FALSE(campo(13)->text().isEmpty());
    for (int pestana = 0; pestana < 2; ++pestana) {
        ui().sstParametros->setCurrentIndex(pestana);
        RecortesTexto::guardaCaptura(*m_ventana, QStringLiteral("frmParametros_%1").arg(pestana));
    }
}
