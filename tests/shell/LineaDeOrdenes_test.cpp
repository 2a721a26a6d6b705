#include "app/LineaDeOrdenes.h"
#include "ayudas/AjustesEnDiscoLleno.h"
#include "ayudas/ImprimeQString.h"

#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

TEST(LineaDeOrdenes, conElDiscoLlenoNoDiceQueGuardoYTerminaConError)
{
    AjustesEnDiscoLleno entorno;
    ZV_AJUSTES_EN_DISCO_LLENO(entorno);
    const DiscoPequeno& disco = entorno.disco;
    Ajustes& ajustes = *entorno.ajustes;
    const auto ejecuta = [&ajustes](const QStringList& argumentos, QString entrada, QString& salida, QString& error) {
        QTextStream in(&entrada);
        QTextStream out(&salida);
        QTextStream err(&error);
        const int codigo = LineaDeOrdenes::ejecuta(argumentos, ajustes, in, out, err);
        out.flush();
        err.flush();
        return codigo;
    };

    QString salida;
    QString error;
    const QString asignacion = QStringLiteral("raiz_c=") + QString(300, u'c');
    EXPECT_EQ(ejecuta({QStringLiteral("zuvuzo"), QStringLiteral("--ajusta"), asignacion}, {}, salida, error), 1);
    EXPECT_EQ(salida, QString());
    EXPECT_EQ(error, QStringLiteral("No se guardó el ajuste %1: Disco lleno: no cabe el archivo '%2'\n")
                         .arg(asignacion, disco.carpeta() + QStringLiteral("/Zuvuzo.conf")));
    EXPECT_NE(ajustes.raizC(), QString(300, u'c'));

    salida.clear();
    error.clear();
    EXPECT_EQ(ejecuta({QStringLiteral("zuvuzo"), QStringLiteral("--clave-actualizacion")}, QString(5000, u's') + u'\n',
                      salida, error),
              2);
    EXPECT_EQ(salida, QString());
    EXPECT_EQ(error, QStringLiteral("No se pudo guardar la contraseña de la cuenta de actualización.\n"));
    EXPECT_FALSE(QFileInfo::exists(ajustes.archivoClaveActualizacion()));
}
