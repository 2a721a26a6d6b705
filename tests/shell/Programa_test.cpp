#include "EntornoArranque.h"
#include "ayudas/AvisosGrabados.h"
#include "platform/widgets/TickerNoticias.h"
#include "shell/ventanas/Programa.h"
#include "shell/ventanas/frmParametros.h"
#include "shell/ventanas/frmPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{
Programa::Opciones opcionesDe(const EntornoArranque& e, QDate hoy)
{
    Programa::Opciones o;
    o.carpetaPrograma = e.programa();
    o.carpetaAjustes = e.ajustes();
    o.usaLlavero = false;
    o.hoy = [hoy] { return hoy; };
    return o;
}
} // namespace

TEST(Programa, abreLaVentanaPrincipalConTituloYDiaJuliano)
{
    EntornoArranque entorno;
    entorno.sql(QStringLiteral("update parametros set Patente = 7, Agente = 'JUAN PÉREZ'"));
    AvisosGrabados avisos;
    Programa programa(avisos, opcionesDe(entorno, QDate(2024, 12, 31)));
    ASSERT_EQ(programa.arranca(), 0);
    EXPECT_TRUE(avisos.avisos().isEmpty());
    frmPrincipal* principal = programa.principal();
    ASSERT_TRUE(principal);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("VELTRANO - VERSIÓN 2.8.1  |  PATENTE 0007 - JUAN PÉREZ"));
    EXPECT_EQ(principal->controles().stbPrincipal[3]->text(), QStringLiteral("Día Juliano:  366"));
    EXPECT_EQ(principal->controles().stbPrincipal[3]->toolTip(), QStringLiteral("Dia Juliano"));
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
    EntornoArranque entorno;
    entorno.escribeIni("corto");
    AvisosGrabados avisos;
    Programa programa(avisos, opcionesDe(entorno, QDate(2026, 12, 19)));
    EXPECT_NE(programa.arranca(), 0);
    ASSERT_EQ(avisos.avisos().size(), 1);
    const auto& aviso = avisos.avisos().front();
    EXPECT_EQ(aviso.titulo, QStringLiteral("VELTRANO"));
    EXPECT_EQ(aviso.icono, Avisos::Icono::Critico);
    EXPECT_TRUE(aviso.texto.startsWith(QStringLiteral("Error No. 5\n"))) << aviso.texto.toStdString();
    EXPECT_EQ(programa.principal(), nullptr);
}

TEST(Programa, laCopiaDeConfiguracionMuestraLosCambiosAplicados)
{
    EntornoArranque entorno;
    // Code 13, Password: "OTRA" upper-cased and scrambled.
    entorno.sql(QStringLiteral("insert into actualizaciones (campo, valor, fecha) values (13, 'Z`_O', '2026-12-19')"));
    AvisosGrabados avisos;
    Programa programa(avisos, opcionesDe(entorno, QDate(2026, 12, 19)));
    ASSERT_EQ(programa.arranca(), 0);
    EXPECT_EQ(programa.principal()->configuracion().campo(13), QStringLiteral("otra"));
}

TEST(frmParametros, elTipoDeAccesoMuestraSusCampos)
{
    EntornoArranque entorno;
    entorno.sql(QStringLiteral("update parametros set tipo_acceso = 0, acc_tel = -1, proxy = -1, Host_Ras = 'ras'"));
    AvisosGrabados avisos;
    Programa programa(avisos, opcionesDe(entorno, QDate(2026, 12, 19)));
    ASSERT_EQ(programa.arranca(), 0);
    const auto& ui = programa.principal()->configuracion().controles();
    EXPECT_EQ(ui.cboParametros->currentIndex(), 0);
    EXPECT_EQ(ui.txtParametros[2]->text(), QStringLiteral("ras"));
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
