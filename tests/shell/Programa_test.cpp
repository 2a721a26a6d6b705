/*
 * Starts the whole program on a temporary environment and checks what its user meets, from the
 * title and the toolbar to the question on leaving. A test first changes the database or the ini
 * file, then calls arranca(), which reads them, and from there reaches windows and controls
 * through principal(). Messages are recorded, and a test sets the answer before the action that
 * asks. The last test opens no window: it runs the command line several times on one Ajustes in a
 * temporary folder.
 */
#include "EntornoArranque.h"
#include "OrdenEjecutada.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/CasillaCierre.h"
#include "ayudas/LocalePrueba.h"
#include "ayudas/RecortesTexto.h"
#include "platform/widgets/TickerNoticias.h"
#include "app/LineaDeOrdenes.h"
#include "platform/ajustes/AjustesConocidos.h"
#include "app/Programa.h"
#include "shell/ventanas/frmParametros.h"
#include "shell/ventanas/frmPrincipal.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{
Programa::Opciones opcionesDe(const EntornoArranque& e, QDate hoy)
{
    Programa::Opciones o;
    o.carpetaPrograma = e.programa();
    o.carpetaAjustes = e.ajustes();
    o.usaLlavero = false;
    // The day is captured by value, because the function is called after this one has returned and
    // its parameter is gone.
    o.hoy = [hoy] { return hoy; };
    return o;
}

// A program over a fresh environment; the environment can still be changed before arranca().
struct ProgramaDePrueba
{
    explicit ProgramaDePrueba(QDate hoy) : programa(avisos, opcionesDe(entorno, hoy)) {}

    // Members are built in this order whatever the constructor lists: the options of programa read
    // entorno, and it is handed avisos, so both must stand before it. They are destroyed in
    // reverse, so the program goes while its database folder still exists.
    EntornoArranque entorno;
    AvisosGrabados avisos;
    Programa programa;
};
} // namespace

TEST(Programa, abreLaVentanaPrincipalConTituloYDiaJuliano)
{
    const LocalePrueba mexico(QLocale(QLocale::Spanish, QLocale::Mexico));
    // The last day of a leap year, so the day of the year below is 366, not 365.
    ProgramaDePrueba p(QDate(2024, 12, 31));
    // Written before arranca(), which reads the row. The number 7 is stored bare: the title pads
    // it to four digits, 0007, while field 0 of the configuration shows it as it is.
    p.entorno.sql(QStringLiteral("update parametros set Patente = 7, Agente = 'JUAN PÉREZ'"));
    ASSERT_EQ(p.programa.arranca(), 0);
    EXPECT_TRUE(p.avisos.avisos().isEmpty());
    frmPrincipal* principal = p.programa.principal();
    ASSERT_TRUE(principal);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("VELTRANO - VERSIÓN 2.8.1  |  PATENTE 0007 - JUAN PÉREZ"));
    EXPECT_EQ(principal->controles().stbPrincipal[3]->text(), QStringLiteral("Día Juliano:  366"));
    EXPECT_EQ(principal->controles().stbPrincipal[3]->toolTip(), QStringLiteral("Dia Juliano"));
    // The date and the time in the program's own short formats.
    EXPECT_TRUE(principal->controles().stbPrincipal[2]->text().contains(
        QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d$"))))
        << principal->controles().stbPrincipal[2]->text().toStdString();
    EXPECT_TRUE(principal->controles().stbPrincipal[4]->text().contains(
        QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$"))))
        << principal->controles().stbPrincipal[4]->text().toStdString();
    EXPECT_FALSE(principal->controles().imgPrincipal->pixmap().isNull());
    EXPECT_EQ(principal->controles().nwstBoletines->Caption(), QString());
    EXPECT_FALSE(principal->controles().nwstBoletines->Play());
    // The configuration window is loaded hidden, its fields holding the row.
    frmParametros& cfg = principal->configuracion();
    EXPECT_FALSE(cfg.isVisible());
    EXPECT_EQ(cfg.campo(0), QStringLiteral("7"));
    EXPECT_EQ(cfg.campo(1), QStringLiteral("JUAN PÉREZ"));
    EXPECT_EQ(cfg.campo(13), QStringLiteral("modem1"));
}

TEST(Programa, unFalloDeArranqueSeAvisaYTerminaConEstadoDistintoDeCero)
{
    ProgramaDePrueba p(QDate(2026, 12, 19));
    // Replaces the whole ini file, so the BDDATOS entry that points to the database is gone.
    p.entorno.escribeIni("corto");
    EXPECT_NE(p.programa.arranca(), 0);
    ASSERT_EQ(p.avisos.avisos().size(), 1);
    const auto& aviso = p.avisos.avisos().front();
    EXPECT_EQ(aviso.titulo, QStringLiteral("VELTRANO"));
    EXPECT_EQ(aviso.icono, Avisos::Icono::Critico);
    EXPECT_TRUE(aviso.texto.startsWith(QStringLiteral("Error No. 5\n"))) << aviso.texto.toStdString();
    // No main window exists after a failed start: principal() gives null, so a test must assert on
    // arranca() before it uses the window.
    EXPECT_EQ(p.programa.principal(), nullptr);
}

TEST(Programa, laCopiaDeConfiguracionMuestraLosCambiosAplicados)
{
    ProgramaDePrueba p(QDate(2026, 12, 19));
    // Code 13, Password: "OTRA" upper-cased and scrambled.
    p.entorno.sql(QStringLiteral("insert into actualizaciones (campo, valor, fecha) values (13, 'Z`_O', '2026-12-19')"));
    ASSERT_EQ(p.programa.arranca(), 0);
    // The change waits in its own table and start-up lays it over the parameters row: the window
    // shows the new text, unscrambled and in lower case.
    EXPECT_EQ(p.programa.principal()->configuracion().campo(13), QStringLiteral("otra"));
}

TEST(frmParametros, elTipoDeAccesoMuestraSusCampos)
{
    ProgramaDePrueba p(QDate(2026, 12, 19));
    // The type stored in the row picks the entry of the combo box, 0 giving index 0, and decides
    // which fields are shown.
    p.entorno.sql(QStringLiteral("update parametros set tipo_acceso = 0, acc_tel = -1, proxy = -1, Host_Ras = 'ras'"));
    ASSERT_EQ(p.programa.arranca(), 0);
    const auto& ui = p.programa.principal()->configuracion().controles();
    EXPECT_EQ(ui.cboParametros->currentIndex(), 0);
    EXPECT_EQ(ui.txtParametros[2]->text(), QStringLiteral("ras"));
    // isHidden() asks about the field itself. The window was never shown, so isVisible() would be
    // false for every field in it, whatever the access type.
    EXPECT_FALSE(ui.txtParametros[3]->isHidden());
    EXPECT_FALSE(ui.txtParametros[13]->isHidden());
    EXPECT_TRUE(ui.chkParametros->isHidden());
    // MODEM with proxy in the row: field 4 shown although its check box is hidden.
    EXPECT_FALSE(ui.txtParametros[4]->isHidden());
    for (int i = 0; i < 21; ++i)
        EXPECT_FALSE(ui.txtParametros[i]->isEnabled()) << i;
    EXPECT_FALSE(ui.guardar->isVisible());
    EXPECT_FALSE(ui.cancelar->isVisible());
}

TEST(frmPrincipal, laBarraYLaConfirmacionDeSalida)
{
    ProgramaDePrueba p(QDate(2026, 1, 1));
    ASSERT_EQ(p.programa.arranca(), 0);
    frmPrincipal& principal = *p.programa.principal();
    int terminaciones = 0;
    principal.ponTerminacion([&] { ++terminaciones; });
    const auto& acciones = principal.controles().acciones;

    // Asserted, not just expected: value() gives null for a key that is missing, and the lines
    // below use the action at once.
    for (const char* clave : {"preval", "revision", "actualiza", "parametros", "reportes", "salir", "caterr", "infoqor",
                              "envqor", "errores"})
        ASSERT_TRUE(acciones.contains(QString::fromLatin1(clave))) << clave;
    EXPECT_EQ(acciones.value(QStringLiteral("preval"))->text(), QStringLiteral("Transferencia"));
    EXPECT_EQ(acciones.value(QStringLiteral("envqor"))->text(), QStringLiteral("Envío QOR"));
    EXPECT_EQ(acciones.value(QStringLiteral("salir"))->toolTip(), QStringLiteral("Finaliza la Ejecución del Sistema"));
    EXPECT_TRUE(acciones.value(QStringLiteral("infoqor"))->isEnabled());

    // The button part of a drop-down does nothing.
    acciones.value(QStringLiteral("actualiza"))->trigger();
    acciones.value(QStringLiteral("reportes"))->trigger();
    EXPECT_TRUE(p.avisos.avisos().isEmpty());

    acciones.value(QStringLiteral("parametros"))->trigger();
    EXPECT_TRUE(principal.configuracion().isVisible());

    // The answer must be ready first, since trigger() asks the question and acts on the answer
    // before it returns.
    p.avisos.responde(Avisos::Respuesta::No);
    acciones.value(QStringLiteral("salir"))->trigger();
    ASSERT_EQ(p.avisos.avisos().size(), 1);
    EXPECT_EQ(p.avisos.avisos()[0].texto, QStringLiteral("¿Deseas Salir del Sistema?"));
    EXPECT_TRUE(p.avisos.avisos()[0].esPregunta);
    EXPECT_EQ(p.avisos.avisos()[0].titulo, QStringLiteral("VELTRANO"));
    EXPECT_EQ(terminaciones, 0);

    // The close box asks too; No keeps the window and every other window as they were.
    p.avisos.responde(Avisos::Respuesta::No);
    EXPECT_FALSE(pulsaCasillaDeCierre(principal));
    EXPECT_TRUE(principal.isVisible());
    EXPECT_TRUE(principal.configuracion().isVisible());
    EXPECT_EQ(terminaciones, 0);

    // Yes: every window goes, and whatever waits on the server is cancelled.
    auto* otra = new QWidget;
    int cierres = 0;
    principal.registraVentana(QStringLiteral("revision"), [&] { return otra; });
    principal.Opciones_Menu(QStringLiteral("revision"));
    QObject::connect(otra, &QObject::destroyed, [&] { ++cierres; });
    // Closing will now also delete this window, unlike the configuration window, which is only
    // hidden and can still be asked about afterwards.
    otra->setAttribute(Qt::WA_DeleteOnClose);
    p.avisos.responde(Avisos::Respuesta::Si);
    pulsaCasillaDeCierre(principal);
    // Three questions in all: the exit button, the close box answered No, and the close box
    // answered Yes.
    EXPECT_EQ(p.avisos.avisos().size(), 3);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_FALSE(principal.isVisible());
    EXPECT_FALSE(principal.configuracion().isVisible());
    // WA_DeleteOnClose deletes through deleteLater(), which waits for an event loop. None runs
    // here, so the pending deletions are carried out by hand; without this, cierres would still be
    // 0.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cierres, 1);
}

// The same two windows as above are open, but close() is called from code: it must not stop at a
// question, yet it must still end the program once and take every window along.
TEST(frmPrincipal, unCierreQueNoEsDelUsuarioNoPreguntaYTermina)
{
    ProgramaDePrueba p(QDate(2026, 1, 1));
    ASSERT_EQ(p.programa.arranca(), 0);
    frmPrincipal& principal = *p.programa.principal();
    int terminaciones = 0;
    principal.ponTerminacion([&] { ++terminaciones; });
    auto* otra = new QWidget;
    otra->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> vigia(otra);
    principal.registraVentana(QStringLiteral("revision"), [&] { return otra; });
    principal.Opciones_Menu(QStringLiteral("revision"));
    principal.Opciones_Menu(QStringLiteral("parametros"));

    // A close from code, as the session's end or a quit closes the windows.
    EXPECT_TRUE(principal.close());
    EXPECT_TRUE(p.avisos.avisos().isEmpty()) << p.avisos.textos().join(u'|').toStdString();
    EXPECT_EQ(terminaciones, 1);
    EXPECT_FALSE(principal.isVisible());
    EXPECT_FALSE(principal.configuracion().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigia.isNull());
}

TEST(frmPrincipal, unaVentanaRegistradaSeCreaUnaVezYHabilitaSuEntrada)
{
    ProgramaDePrueba p(QDate(2026, 1, 1));
    ASSERT_EQ(p.programa.arranca(), 0);
    frmPrincipal& principal = *p.programa.principal();
    QAction* entrada = principal.controles().acciones.value(QStringLiteral("revision"));
    // The program registers the review window; a later registration takes its place.
    EXPECT_TRUE(entrada->isEnabled());
    int creadas = 0;
    principal.registraVentana(QStringLiteral("revision"), [&] {
        ++creadas;
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    EXPECT_TRUE(entrada->isEnabled());
    entrada->trigger();
    QWidget* primera = principal.ventana(QStringLiteral("revision"));
    ASSERT_TRUE(primera);
    EXPECT_TRUE(primera->isVisible());
    // Hidden but still alive: the second trigger must make do with the same window, so creadas
    // stays at 1.
    primera->hide();
    entrada->trigger();
    EXPECT_EQ(creadas, 1);
    EXPECT_EQ(principal.ventana(QStringLiteral("revision")), primera);
    // Unloaded by its close box: the next opening makes it anew.
    primera->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // ventana() gives null for a deleted window, not an old address. The next trigger then calls
    // the function again, and creadas goes to 2.
    EXPECT_EQ(principal.ventana(QStringLiteral("revision")), nullptr);
    entrada->trigger();
    EXPECT_EQ(creadas, 2);
}

TEST(frmPrincipal, comoLaVeElUsuario)
{
    ProgramaDePrueba p(QDate(2026, 12, 19));
    ASSERT_EQ(p.programa.arranca(), 0);
    frmPrincipal& principal = *p.programa.principal();
    QCoreApplication::processEvents();
    const QImage imagen = principal.grab().toImage();
    ASSERT_FALSE(imagen.isNull());
    // The image counts device pixels and the window logical ones: at a ratio of 2, a window of 800
    // by 600 gives an image of 1600 by 1200.
    EXPECT_EQ(imagen.size(), principal.size() * imagen.devicePixelRatio());
    // Kept beside the test results for a person to look at.
    imagen.save(QCoreApplication::applicationDirPath() + QStringLiteral("/frmPrincipal.png"));
    // The background picture stands in the middle of the window, above the status bar.
    const QLabel* fondo = principal.controles().imgPrincipal;
    const QPoint centro = fondo->mapTo(&principal, fondo->rect().center());
    // A tenth of the width either way: in a window 1000 wide the centre may lie from 400 to 600.
    // The height is held only to the middle half.
    EXPECT_NEAR(centro.x(), principal.width() / 2, principal.width() / 10);
    EXPECT_GT(centro.y(), principal.height() / 4);
    EXPECT_LT(centro.y(), principal.height() * 3 / 4);


    // The toolbar as drawn: separators around the buttons, a placeholder alone before "Salir", every
    // picture of one size so that every caption stands at one height.
    QStringList barra;
    // Turns each action into one mark, in the order they stand: a bar for a separator, an
    // underscore for an action without a name, and the name of any other. The toolbar is then
    // compared as one string.
    for (QAction* a : principal.controles().tlbPrincipal->actions())
        barra.append(a->isSeparator() ? QStringLiteral("|") : a->objectName().isEmpty() ? QStringLiteral("_") : a->objectName());
    EXPECT_EQ(barra.join(u' '), QStringLiteral("| preval | revision | actualiza | parametros | reportes _ salir |"));
    const QToolBar* tlb = principal.controles().tlbPrincipal;
    for (const char* clave : {"preval", "revision", "actualiza", "parametros", "reportes", "salir"}) {
        SCOPED_TRACE(clave);
        const auto* b = qobject_cast<const QToolButton*>(tlb->widgetForAction(principal.controles().acciones.value(
            QString::fromLatin1(clave))));
        ASSERT_TRUE(b);
        // actualSize() gives less than it was asked for when the picture is smaller, so equality
        // means that the picture fills its place.
        EXPECT_EQ(b->icon().actualSize(b->iconSize()), b->iconSize());
        EXPECT_EQ(b->height(), tlb->widgetForAction(principal.controles().acciones.value(QStringLiteral("preval")))->height());
    }

    // As narrow as it goes: the status bar's panels stand side by side, none over another.
    principal.resize(200, principal.height());
    QCoreApplication::processEvents();
    const auto& panel = principal.controles().stbPrincipal;
    // right() is the last pixel inside a panel: one that starts at 0 and is 50 wide ends at 49, so
    // a neighbour starting at 50 passes and one starting at 49 fails.
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_LT(panel[i]->geometry().right(), panel[i + 1]->geometry().left()) << i;
    EXPECT_LE(panel[4]->geometry().right(), principal.statusBar()->width());
    EXPECT_EQ(RecortesTexto::recortados(*principal.statusBar()), QStringList());
    RecortesTexto::guardaCaptura(principal, QStringLiteral("frmPrincipal_estrecha"));
}

TEST(LineaDeOrdenes, elInstaladorPoneLosAjustesSinVentana)
{
    QTemporaryDir dir;
    Ajustes ajustes(dir.path(), false);
    // Every run works on the same Ajustes, so a later run and the checks in between see what an
    // earlier one stored.
    const auto ejecuta = [&](const QStringList& argumentos, QString entrada = {}) {
        return ejecutaOrden(argumentos, ajustes, std::move(entrada));
    };
    const QString programa = QStringLiteral("zuvuzo");
    EXPECT_FALSE(LineaDeOrdenes::esConfiguracion({programa}));
    EXPECT_TRUE(LineaDeOrdenes::esConfiguracion({programa, QStringLiteral("--ajusta")}));

    const OrdenEjecutada sumando = ejecuta({programa, QStringLiteral("--ajusta"), QStringLiteral("sumando=12")});
    EXPECT_EQ(sumando.codigo, 0);
    EXPECT_EQ(sumando.salida,
              QStringLiteral("Ajuste guardado: sumando = \"12\". Se aplica de inmediato, también en el programa abierto.\n"));
    EXPECT_EQ(ajustes.sumandoCifrado(), 12);
    // The end of the message depends on the setting: sumando applies at once, raiz_c only at the
    // next start.
    EXPECT_EQ(ejecuta({programa, QStringLiteral("--ajusta"), QStringLiteral("raiz_c=/srv/c")}).salida,
              QStringLiteral("Ajuste guardado: raiz_c = \"/srv/c\". Se aplica la próxima vez que se abra el programa.\n"));
    // Where the password went, with no keyring here: the private file.
    const OrdenEjecutada clave = ejecuta({programa, QStringLiteral("--clave-actualizacion")}, QStringLiteral("s3creta\n"));
    EXPECT_EQ(clave.codigo, 0);
    EXPECT_EQ(clave.salida, QStringLiteral("Contraseña de la cuenta de actualización guardada en el archivo privado %1.\n")
                                .arg(ajustes.archivoClaveActualizacion()));
    EXPECT_EQ(ajustes.claveActualizacion(), QStringLiteral("s3creta"));
    EXPECT_FALSE(clave.salida.contains(QStringLiteral("s3creta")));

    // One line per option.
    const OrdenEjecutada ayuda = ejecuta({programa, QStringLiteral("--help")});
    EXPECT_EQ(ayuda.codigo, 0);
    EXPECT_TRUE(ayuda.error.isEmpty());
    const QStringList lineas = ayuda.salida.split(u'\n', Qt::SkipEmptyParts);
    // Two spaces come before an option and six before a setting, so neither pattern matches the
    // other's lines.
    for (const char* opcion : {"--ajusta NOMBRE=VALOR", "--clave-actualizacion", "--help"})
        EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^  %1 ").arg(QString::fromLatin1(opcion)))).size(), 1)
            << opcion;
    // Every setting that --ajusta takes, on a line of its own with what it does.
    EXPECT_NE(ajusteConocido(QStringLiteral("carpeta_pdf")), nullptr);
    QTemporaryDir otraCarpeta;
    // Another Ajustes in its own folder takes the sample values, so the sumando of 12 stored above
    // is still there for the last check.
    Ajustes otros(otraCarpeta.path(), false);
    for (const AjusteConocido& ajuste : ajustesConocidos()) {
        const QString nombre = QString::fromUtf8(ajuste.nombre);
        EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^      %1 +\\S").arg(nombre))).size(), 1) << ajuste.nombre;
        QString motivo;
        // papel takes a word; 7 must be accepted by all the others, whether number or text.
        const QString muestra = nombre == QLatin1String("papel") ? QStringLiteral("carta") : QStringLiteral("7");
        EXPECT_TRUE(otros.ponPorNombre(nombre, muestra, &motivo)) << ajuste.nombre << " " << motivo.toStdString();
    }

    const OrdenEjecutada malo = ejecuta({programa, QStringLiteral("--ajusta"), QStringLiteral("sumando")});
    EXPECT_EQ(malo.codigo, 2);
    EXPECT_EQ(malo.error, QStringLiteral("Ajuste no válido: sumando\n"));
    const OrdenEjecutada otra = ejecuta({programa, QStringLiteral("--otra")});
    EXPECT_EQ(otra.codigo, 2);
    EXPECT_TRUE(otra.error.contains(QStringLiteral("--help")));
    // One past the top of the range 0 to 255: the value is refused and the stored 12 stays.
    const OrdenEjecutada fueraDeRango = ejecuta({programa, QStringLiteral("--ajusta"), QStringLiteral("sumando=256")});
    EXPECT_EQ(fueraDeRango.codigo, 2);
    EXPECT_EQ(fueraDeRango.error,
              QStringLiteral("Ajuste no válido: sumando=256 (el sumando del cifrado es un número entero de 0 a 255)\n"));
    EXPECT_EQ(ajustes.sumandoCifrado(), 12);
}
