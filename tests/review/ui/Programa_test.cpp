#include "../EntornoRevision.h"
#include "app/Programa.h"
#include "ayudas/AvisosGrabados.h"
#include "review/ventanas/frmRevision.h"
#include "shell/ventanas/frmPrincipal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Programa, laEntradaRevisionCreaLaVentanaUnaVezYLaVuelveAMostrar)
{
    QTemporaryDir dir;
    const QString programa = dir.filePath(QStringLiteral("programa"));
    const QString rutaBd = BdPrueba::creaBase(dir.filePath(QStringLiteral("bd")),
                                              {BdPrueba::filaParametrosDemo(dir.filePath(QStringLiteral("datos")))});
    QDir().mkpath(programa);
    BdPrueba::escribeArchivo(programa + QStringLiteral("/Zuvuzo.ini"),
                             "12345678" + QFileInfo(rutaBd).absolutePath().toUtf8() + "\r\n");
    AvisosGrabados avisos;
    Programa::Opciones opciones;
    opciones.carpetaPrograma = programa;
    opciones.carpetaAjustes = dir.filePath(QStringLiteral("ajustes"));
    opciones.usaLlavero = false;
    Ajustes(opciones.carpetaAjustes, false).ponRaizC(dir.filePath(QStringLiteral("C")));
    Programa p(avisos, opciones);
    ASSERT_EQ(p.arranca(), 0) << avisos.textos().join(QLatin1Char('\n')).toStdString();
    frmPrincipal& principal = *p.principal();

    QAction* entrada = principal.controles().acciones.value(QStringLiteral("revision"));
    ASSERT_TRUE(entrada);
    EXPECT_TRUE(entrada->isEnabled());
    EXPECT_EQ(principal.ventana(QStringLiteral("revision")), nullptr) << "no existe hasta que se pide";
    entrada->trigger();
    auto* revision = qobject_cast<frmRevision*>(principal.ventana(QStringLiteral("revision")));
    ASSERT_TRUE(revision);
    EXPECT_TRUE(revision->isVisible());
    EXPECT_TRUE(revision->isWindow());
    EXPECT_EQ(revision->parentWidget(), nullptr) << "sin dueño";
    revision->close();
    EXPECT_FALSE(revision->isVisible());
    entrada->trigger();
    EXPECT_EQ(principal.ventana(QStringLiteral("revision")), revision);
    EXPECT_TRUE(revision->isVisible());
    EXPECT_TRUE(avisos.avisos().isEmpty());
}
