/*
 * Saves a setting and then a password through the command line while the settings stand on a full
 * disk, and checks that both runs end with an error code, say so on the error stream and leave the
 * standard output empty.
 */
#include "OrdenEjecutada.h"
#include "ayudas/AjustesEnDiscoLleno.h"
#include "ayudas/ImprimeQString.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(LineaDeOrdenes, conElDiscoLlenoNoDiceQueGuardoYTerminaConError)
{
    AjustesEnDiscoLleno entorno;
    ZV_AJUSTES_EN_DISCO_LLENO(entorno);
    const DiscoPequeno& disco = entorno.disco;
    Ajustes& ajustes = *entorno.ajustes;

    const QString asignacion = QStringLiteral("raiz_c=") + QString(300, u'c');
    const OrdenEjecutada ajuste = ejecutaOrden({QStringLiteral("zuvuzo"), QStringLiteral("--ajusta"), asignacion}, ajustes);
    EXPECT_EQ(ajuste.codigo, 1);
    EXPECT_EQ(ajuste.salida, QString());
    EXPECT_EQ(ajuste.error, QStringLiteral("No se guardó el ajuste %1: Disco lleno: no cabe el archivo '%2'\n")
                                .arg(asignacion, disco.carpeta() + QStringLiteral("/Zuvuzo.conf")));
    // The refused value must not linger in memory either: a reader of the same Ajustes would act
    // on something that was never stored.
    EXPECT_NE(ajustes.raizC(), QString(300, u'c'));

    const OrdenEjecutada clave =
        ejecutaOrden({QStringLiteral("zuvuzo"), QStringLiteral("--clave-actualizacion")}, ajustes, QString(5000, u's') + u'\n');
    EXPECT_EQ(clave.codigo, 2);
    EXPECT_EQ(clave.salida, QString());
    EXPECT_EQ(clave.error, QStringLiteral("No se pudo guardar la contraseña de la cuenta de actualización.\n"));
    EXPECT_FALSE(QFileInfo::exists(ajustes.archivoClaveActualizacion()));
}
