/*
 * Checks how the settings are defaulted, validated, stored and read back, and what their files
 * look like on disk. Most tests change a value through one Ajustes and read it through a second
 * one opened on the same folder, so that only what reached the files counts. The objects built
 * here pass false as second argument, and the password then goes to a file of its own next to
 * Zuvuzo.conf. Refusals are checked from both sides: the reason given to the caller and the
 * earlier value left in place. The last test repeats this on a full disk, where a failed write
 * must leave the old files whole.
 */
#include "ayudas/BdPrueba.h"
#include "ayudas/AjustesEnDiscoLleno.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/Permisos.h"
#include "platform/ajustes/Ajustes.h"
#include "platform/rutas/MapaRutas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Ajustes, valoresPredeterminadosYPorNombre)
{
    QTemporaryDir dir;
    // The folder is empty, so the getters below answer with their defaults.
    Ajustes ajustes(dir.path(), false);
    EXPECT_EQ(ajustes.usuarioActualizacion(), QStringLiteral("actualizador"));
    EXPECT_EQ(ajustes.sumandoCifrado(), Ajustes::SUMANDO_PREDETERMINADO);
    EXPECT_EQ(ajustes.segundosConexion(), 30);
    EXPECT_EQ(ajustes.segundosInactividad(), 60);
    EXPECT_EQ(ajustes.topeDescargaMb(), 512);
    EXPECT_TRUE(ajustes.raizC().endsWith(QStringLiteral("/Zuvuzo/C")));
    EXPECT_EQ(ajustes.carpetaPdf(), QString()) << "sin carpeta: la vista previa";
    EXPECT_FALSE(ajustes.papelCarta()) << "A4";

    EXPECT_TRUE(ajustes.ponPorNombre(QStringLiteral("usuario_actualizacion"), QStringLiteral("otro")));
    EXPECT_TRUE(ajustes.ponPorNombre(QStringLiteral("sumando"), QStringLiteral("3")));
    EXPECT_TRUE(ajustes.ponPorNombre(QStringLiteral("raiz_c"), dir.filePath(QStringLiteral("C"))));
    EXPECT_TRUE(ajustes.ponPorNombre(QStringLiteral("carpeta_pdf"), dir.filePath(QStringLiteral("pdf"))));
    EXPECT_TRUE(ajustes.ponPorNombre(QStringLiteral("papel"), QStringLiteral("carta")));
    QString motivo;
    // Refused after "carta" was accepted, so the re-read further down can tell whether a refusal
    // disturbs the stored value.
    EXPECT_FALSE(ajustes.ponPorNombre(QStringLiteral("papel"), QStringLiteral("oficio"), &motivo));
    EXPECT_EQ(motivo, QStringLiteral("el papel es a4 o carta"));
    EXPECT_FALSE(ajustes.ponPorNombre(QStringLiteral("segundos_conexion"), QStringLiteral("cero"), &motivo));
    EXPECT_EQ(motivo, QStringLiteral("los segundos son un número entero mayor que cero"));
    EXPECT_TRUE(ajustes.ponPorNombre(QStringLiteral("tope_descarga_mb"), QStringLiteral("64")));
    // The last value is one above the largest 32-bit int, 2147483647, so it must be refused rather
    // than wrap round. None of the four may replace the 64 stored just before.
    for (const char* malo : {"0", "-5", "mucho", "2147483648"}) {
        SCOPED_TRACE(malo);
        EXPECT_FALSE(ajustes.ponPorNombre(QStringLiteral("tope_descarga_mb"), QString::fromLatin1(malo), &motivo));
        EXPECT_EQ(motivo, QStringLiteral("el tamaño máximo de una descarga es un número entero de MiB mayor que cero"));
    }
    EXPECT_FALSE(ajustes.ponPorNombre(QStringLiteral("desconocido"), QStringLiteral("1"), &motivo));
    EXPECT_EQ(motivo, QStringLiteral("no hay ningún ajuste con ese nombre"));

    // Opened after all the changes, so it can know them only from the file; the connection
    // seconds, whose one change was refused, still read 30.
    const Ajustes releidos(dir.path(), false);
    EXPECT_EQ(releidos.usuarioActualizacion(), QStringLiteral("otro"));
    EXPECT_EQ(releidos.sumandoCifrado(), 3);
    EXPECT_EQ(releidos.raizC(), dir.filePath(QStringLiteral("C")));
    EXPECT_EQ(releidos.carpetaPdf(), dir.filePath(QStringLiteral("pdf")));
    EXPECT_EQ(releidos.segundosConexion(), 30);
    EXPECT_EQ(releidos.topeDescargaMb(), 64);
    EXPECT_TRUE(releidos.papelCarta()) << "un valor rechazado no cambia el guardado";
    ajustes.ponPorNombre(QStringLiteral("papel"), QStringLiteral("a4"));
    EXPECT_FALSE(Ajustes(dir.path(), false).papelCarta());
}

TEST(Ajustes, laClaveSinLlaveroQuedaEnUnArchivoPrivado)
{
    QTemporaryDir dir;
    Ajustes ajustes(dir.path(), false);
    // With no password stored the answer is an empty string, not an error.
    EXPECT_EQ(ajustes.claveActualizacion(), QString());
    ASSERT_TRUE(ajustes.ponClaveActualizacion(QStringLiteral("s3creta")));
    EXPECT_EQ(Ajustes(dir.path(), false).claveActualizacion(), QStringLiteral("s3creta"));

    const QString archivo = dir.filePath(QStringLiteral("cuenta_actualizacion.clave"));
    ASSERT_TRUE(QFile::exists(archivo));
    // The mask keeps just the group and other read bits, and both must be clear.
    EXPECT_EQ(QFile::permissions(archivo) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The settings file never holds the password.
    ajustes.ponUsuarioActualizacion(QStringLiteral("actualizador"));
    // The user name was set just above so that the settings file has been written after the
    // password.
    QFile conf(dir.filePath(QStringLiteral("Zuvuzo.conf")));
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_FALSE(conf.readAll().contains("s3creta"));
}

TEST(Ajustes, elArchivoDeAjustesEsPrivado)
{
    const MascaraPermisiva mascara;
    QTemporaryDir dir;
    // A fresh installation: the folders and the file made by the program.
    const QString nueva = dir.filePath(QStringLiteral("config/Zuvuzo"));
    // The temporary object is gone at the end of this statement, so the modes below are those of
    // finished files.
    Ajustes(nueva, false).ponSumandoCifrado(12);
    // The parent folder did not exist either, so both levels are created and both must be open to
    // their owner only.
    EXPECT_EQ(modoDe(dir.filePath(QStringLiteral("config"))), 0700);
    EXPECT_EQ(modoDe(nueva), 0700);
    EXPECT_EQ(modoDe(nueva + QStringLiteral("/Zuvuzo.conf")), 0600);
    EXPECT_EQ(Ajustes(nueva, false).sumandoCifrado(), 12);

    // A file left readable by an older version becomes private at the next change; the folder that
    // was there keeps its permissions.
    const QString vieja = dir.filePath(QStringLiteral("vieja"));
    // The 7 is there to show, after the user name changes, that rewriting the file keeps the
    // settings that were not touched.
    BdPrueba::escribeArchivo(vieja + QStringLiteral("/Zuvuzo.conf"), "[cifrado]\nsumando=7\n");
    ASSERT_TRUE(ponModo(vieja, 0755));
    ASSERT_TRUE(ponModo(vieja + QStringLiteral("/Zuvuzo.conf"), 0644));
    Ajustes ajustes(vieja, false);
    ajustes.ponUsuarioActualizacion(QStringLiteral("otro"));
    EXPECT_EQ(modoDe(vieja), 0755);
    EXPECT_EQ(modoDe(vieja + QStringLiteral("/Zuvuzo.conf")), 0600);
    EXPECT_EQ(ajustes.sumandoCifrado(), 7);
    EXPECT_EQ(ajustes.usuarioActualizacion(), QStringLiteral("otro"));
}

TEST(Ajustes, elSumandoVaDe0a255)
{
    QTemporaryDir dir;
    struct Caso
    {
        const char* valor;
        bool aceptado;
    };
    // Covers both ends of the range and their neighbours, then 2147483647, which fits an int but
    // not the range, and 99999999999, which does not even fit an int.
    const Caso casos[] = {{"0", true},           {"255", true},          {"256", false},  {"-1", false},
                          {"2147483647", false}, {"99999999999", false}, {"diez", false}, {"", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        Ajustes ajustes(dir.path(), false);
        // All rounds share one folder, so a known 5 is stored first: "255" must then read 255,
        // while "256" must leave the 5.
        ajustes.ponSumandoCifrado(5);
        QString motivo;
        EXPECT_EQ(ajustes.ponPorNombre(QStringLiteral("sumando"), QString::fromLatin1(c.valor), &motivo), c.aceptado);
        EXPECT_EQ(ajustes.sumandoCifrado(), c.aceptado ? QString::fromLatin1(c.valor).toInt() : 5);
        // The reason stays empty when the value is accepted.
        EXPECT_EQ(motivo,
                  c.aceptado ? QString() : QStringLiteral("el sumando del cifrado es un número entero de 0 a 255"));
    }

    // A value stored by hand is checked when it is read.
    struct Guardado
    {
        const char* texto;
        int numero; // 0: accepted
        int sumando;
    };
    // Two kinds of failure are told apart: 6 for a whole number out of range, even one too big for
    // an int, and 13 for text that is no number, the empty text included. In both cases the plain
    // getter falls back to 10.
    const Guardado guardados[] = {{"255", 0, 255},       {"0", 0, 0},      {"300", 6, 10}, {"-1", 6, 10},
                                  {"2147483648", 6, 10}, {"diez", 13, 10}, {"", 13, 10}};
    for (const Guardado& g : guardados) {
        SCOPED_TRACE(g.texto);
        // Written before the Ajustes below is built, so that object meets the bad value on reading
        // and never through ponPorNombre, which would refuse it.
        BdPrueba::escribeArchivo(dir.filePath(QStringLiteral("Zuvuzo.conf")),
                                 QByteArray("[cifrado]\nsumando=") + g.texto + "\n");
        const Ajustes ajustes(dir.path(), false);
        const auto leido = ajustes.leeSumandoCifrado();
        // The error may be read only when there is no value, so 0 stands for success in the table.
        EXPECT_EQ(leido ? 0 : leido.error().numero, g.numero);
        if (!leido) {
            EXPECT_TRUE(leido.error().descripcion.contains(QString::fromLatin1(g.texto)))
                << leido.error().descripcion.toStdString();
            // The message must also tell the user which command puts the setting right.
            EXPECT_TRUE(leido.error().descripcion.contains(QStringLiteral("zuvuzo --ajusta sumando=")));
        }
        // The getter has no way to report a failure, so it yields the fallback for the very texts
        // that leeSumandoCifrado rejects.
        EXPECT_EQ(ajustes.sumandoCifrado(), g.sumando);
    }
    QFile::remove(dir.filePath(QStringLiteral("Zuvuzo.conf")));
    // A missing file is not an error: the result holds a value, the default.
    EXPECT_EQ(*Ajustes(dir.path(), false).leeSumandoCifrado(), Ajustes::SUMANDO_PREDETERMINADO);
}

TEST(Ajustes, conElDiscoLlenoNadaSeDaPorGuardadoYNadaQuedaAMedias)
{
    AjustesEnDiscoLleno entorno;
    ZV_AJUSTES_EN_DISCO_LLENO(entorno);
    DiscoPequeno& disco = entorno.disco;
    Ajustes& ajustes = *entorno.ajustes;
    const QString conf = disco.carpeta() + QStringLiteral("/Zuvuzo.conf");
    const QString lleno = QStringLiteral("Disco lleno: no cabe el archivo '%1'").arg(conf);
    // The 200 characters make the file larger than the one already there. A returned Fallo with a
    // value means the setting was not stored.
    const Fallo f = ajustes.guardaPorNombre(QStringLiteral("raiz_c"), QString(200, u'c'));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->numero, 61);
    EXPECT_EQ(f->descripcion, lleno);
    QString motivo;
    // The same failure through the other entry point, which gives false and the text but no
    // number.
    EXPECT_FALSE(ajustes.ponPorNombre(QStringLiteral("sumando"), QStringLiteral("200"), &motivo));
    EXPECT_EQ(motivo, lleno);
    // A fresh object reads the file and still finds the 12 from before.
    EXPECT_EQ(Ajustes(disco.carpeta(), false).sumandoCifrado(), 12);
    // The object that failed to write must not keep the new value in memory either.
    EXPECT_EQ(ajustes.raizC(), raizCPredeterminada());
    EXPECT_EQ(BdPrueba::leeArchivo(conf), "[cifrado]\nsumando=12\n");
    // Number 5 and not 61: an out-of-range value is reported as such even when the disk is full.
    EXPECT_EQ(ajustes.guardaPorNombre(QStringLiteral("sumando"), QStringLiteral("300"))->numero, 5);

    // The password file: none is made empty, and one that was there stays whole.
    EXPECT_FALSE(ajustes.ponClaveActualizacion(QString(5000, u's')));
    EXPECT_FALSE(QFileInfo::exists(ajustes.archivoClaveActualizacion()));
    // Removing the filler makes room for a first password; the disk is then filled again, so the
    // next failure happens with a good file already in place.
    ASSERT_TRUE(QFile::remove(disco.carpeta() + QStringLiteral("/relleno")));
    ASSERT_TRUE(ajustes.ponClaveActualizacion(QStringLiteral("anterior")));
    ASSERT_TRUE(disco.llena());
    EXPECT_FALSE(ajustes.ponClaveActualizacion(QString(5000, u's')));
    // The failed write of 5000 characters must not have truncated or replaced the earlier
    // password.
    EXPECT_EQ(ajustes.claveActualizacion(), QStringLiteral("anterior"));
    EXPECT_EQ(modoDe(ajustes.archivoClaveActualizacion()), 0600);
    // Hidden entries are listed too, so a temporary file left by a failed write would show up
    // here. QDir sorts by name ignoring case, which puts "Zuvuzo.conf" last.
    EXPECT_EQ(QDir(disco.carpeta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("cuenta_actualizacion.clave"), QStringLiteral("relleno"),
                           QStringLiteral("Zuvuzo.conf")}));
}
