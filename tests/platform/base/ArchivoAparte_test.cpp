/*
 * Exercises the writing of a file under a passing hidden name in the destination's own folder and
 * its later move to the real name. The tests open an ArchivoAparte, write through it and either
 * call ponEnSuSitio, which puts the contents under the real name, or let the object die, which
 * removes what was written. abre has to come first, and it is the step that reports a missing
 * folder. mueveAsegurado is tried beside it for files that already exist under another name.
 * Several tests list the whole folder at the end, so that a leftover shows even when the contents
 * are right.
 */
#include "ayudas/BdPrueba.h"
#include "ayudas/DiscoPequeno.h"
#include "ayudas/Permisos.h"
#include "platform/archivos/ArchivoAparte.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace
{
// Hidden entries have to be listed, since the passing files begin with a dot and a plain listing
// would miss them; System brings in broken links as well.
QStringList todo(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

TEST(ArchivoAparte, elNombreRealCambiaSoloCuandoElArchivoEstaCompleto)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("k1234001.351"));
    BdPrueba::escribeArchivo(destino, "anterior");
    {
        // Two at once for one destination: each its own passing file, neither under the real name.
        ArchivoAparte primero(destino);
        // Held in an optional so that reset can destroy it while primero is still open; in_place
        // builds it inside without a copy or a move.
        std::optional<ArchivoAparte> segundo(std::in_place, destino);
        ASSERT_TRUE(primero.abre());
        ASSERT_TRUE(segundo->abre());
        EXPECT_NE(primero.archivo().fileName(), segundo->archivo().fileName());
        for (const QFile* f : {&primero.archivo(), &segundo->archivo()}) {
            EXPECT_EQ(QFileInfo(f->fileName()).absolutePath(), dir.path());
            EXPECT_TRUE(QFileInfo(f->fileName()).fileName().startsWith(u'.'));
        }
        ASSERT_EQ(primero.archivo().write("nuevo y completo"), 16);
        ASSERT_EQ(segundo->archivo().write("a medias"), 8);
        EXPECT_EQ(BdPrueba::leeArchivo(destino), "anterior");
        // The second is dropped half-written: it leaves nothing.
        segundo.reset();
        EXPECT_EQ(todo(dir.path()).size(), 2);
        ASSERT_TRUE(primero.ponEnSuSitio(ArchivoAparte::Disco::Asegurado));
    }
    // Read after the scope has closed, so the destructor of primero has run too and must not have
    // taken away the file it put in place.
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "nuevo y completo");
    EXPECT_EQ(todo(dir.path()), QStringList{QStringLiteral("k1234001.351")});
}

TEST(ArchivoAparte, permisosDeUnArchivoNuevoODados)
{
    QTemporaryDir dir;
    // A file made by plain QFile shows which permissions the process's umask allows, so the
    // expected value is measured and not written as a fixed mode.
    QFile comun(dir.filePath(QStringLiteral("comun")));
    ASSERT_TRUE(comun.open(QIODevice::WriteOnly));
    comun.close();
    {
        ArchivoAparte nuevo(dir.filePath(QStringLiteral("nuevo")));
        ASSERT_TRUE(nuevo.abre());
        ASSERT_TRUE(nuevo.ponEnSuSitio(ArchivoAparte::Disco::SinEsperar));
    }
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("nuevo"))).permissions(), comun.permissions());
    {
        ArchivoAparte dado(dir.filePath(QStringLiteral("dado")));
        ASSERT_TRUE(dado.abre());
        ASSERT_TRUE(dado.ponEnSuSitio(ArchivoAparte::Disco::SinEsperar, QFileDevice::ReadOwner));
    }
    // QFileInfo::permissions also reports User flags for the running user, such as ReadUser, so a
    // direct comparison with ReadOwner would fail; the mask drops them.
    const QFileDevice::Permissions delDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("dado"))).permissions() & delDueno,
              QFileDevice::Permissions(QFileDevice::ReadOwner));
}

TEST(ArchivoAparte, fallasQueNoDejanNada)
{
    QTemporaryDir dir;
    // The parent no_hay does not exist: abre must fail with a text in error() and must not create
    // the folder, which the empty listing confirms.
    ArchivoAparte sinCarpeta(dir.filePath(QStringLiteral("no_hay/k1234001.351")));
    EXPECT_FALSE(sinCarpeta.abre());
    EXPECT_FALSE(sinCarpeta.error().isEmpty());
    EXPECT_TRUE(todo(dir.path()).isEmpty());

    // A move replaces even a read-only destination; from a missing file it changes nothing.
    const QString origen = dir.filePath(QStringLiteral("trabajo"));
    const QString destino = dir.filePath(QStringLiteral("guardada"));
    BdPrueba::escribeArchivo(origen, "respuesta");
    BdPrueba::escribeArchivo(destino, "vieja");
    ASSERT_TRUE(QFile::setPermissions(destino, QFileDevice::ReadOwner));
    // The failing move goes first, while guardada still holds "vieja"; after the good one there
    // would be no old contents left to show that nothing changed.
    EXPECT_FALSE(mueveAsegurado(dir.filePath(QStringLiteral("no_esta")), destino));
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "vieja");
    EXPECT_TRUE(mueveAsegurado(origen, destino));
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "respuesta");
    EXPECT_EQ(todo(dir.path()), QStringList{QStringLiteral("guardada")});
}

TEST(ArchivoAparte, unEnlacePuestoEnElNombreSeReemplazaSinSeguirlo)
{
    const MascaraPermisiva mascara;
    QTemporaryDir dir;
    QTemporaryDir otro;
    const QString ajeno = otro.filePath(QStringLiteral("archivo_del_otro"));
    BdPrueba::escribeArchivo(ajeno, "del otro");
    // A known mode unlike the 0600 asked for below: a chmod that followed the link would turn 0644
    // into 0600 and be caught.
    ASSERT_TRUE(ponModo(ajeno, 0644));
    const QString destino = dir.filePath(QStringLiteral("PASS1234.TXT"));
    ASSERT_TRUE(QFile::link(ajeno, destino));
    {
        ArchivoAparte archivo(destino);
        ASSERT_TRUE(archivo.abre(QFile::ReadOwner | QFile::WriteOwner));
        // Private while it is written, not only once in place.
        EXPECT_EQ(modoDe(archivo.archivo().fileName()), 0600);
        ASSERT_TRUE(archivo.escribe(QByteArray("secreto")));
        ASSERT_TRUE(archivo.ponEnSuSitio(ArchivoAparte::Disco::Asegurado));
    }
    EXPECT_EQ(BdPrueba::leeArchivo(ajeno), "del otro");
    EXPECT_EQ(modoDe(ajeno), 0644);
    EXPECT_FALSE(QFileInfo(destino).isSymLink());
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "secreto");
    EXPECT_EQ(modoDe(destino, true), 0600);
    EXPECT_EQ(todo(dir.path()), QStringList{QStringLiteral("PASS1234.TXT")});
}

TEST(ArchivoAparte, unDiscoLlenoLoDiceYNoDejaNada)
{
    QTemporaryDir dir;
    DiscoPequeno disco(dir.filePath(QStringLiteral("disco")));
    ZV_MONTA_DISCO(disco);
    const QString destino = disco.carpeta() + QStringLiteral("/k1234001.351");
    BdPrueba::escribeArchivo(destino, "anterior");
    // The filler, listed below as relleno, has to leave room for less than either attempt: 65536
    // bytes at once, or up to 64 pieces of 1000, 64000 in total.
    ASSERT_TRUE(disco.llena(8192));
    {
        // More than fits, in one write and in many.
        ArchivoAparte grande(destino);
        ASSERT_TRUE(grande.abre());
        EXPECT_FALSE(grande.escribe(QByteArray(64 * 1024, 'x')));
        EXPECT_TRUE(grande.discoLleno()) << grande.error().toStdString();
        ArchivoAparte trozos(destino);
        ASSERT_TRUE(trozos.abre());
        bool cabe = true;
        // Stops at the first refused piece, so discoLleno still speaks of that failure; if all 64
        // pieces went in, cabe would stay true and the test would fail.
        for (int i = 0; i < 64 && cabe; ++i)
            cabe = trozos.escribe(QByteArray(1000, 'y'));
        EXPECT_FALSE(cabe);
        EXPECT_TRUE(trozos.discoLleno());
    }
    EXPECT_EQ(BdPrueba::leeArchivo(destino), "anterior");
    EXPECT_EQ(todo(disco.carpeta()), (QStringList{QStringLiteral("k1234001.351"), QStringLiteral("relleno")}));

    const Error e = errorDiscoLleno(destino);
    EXPECT_EQ(e.numero, 61);
    EXPECT_EQ(e.descripcion, QStringLiteral("Disco lleno: no cabe el archivo '%1'").arg(destino));
    EXPECT_TRUE(sinEspacioPara(disco.carpeta(), 64 * 1024));
    EXPECT_FALSE(sinEspacioPara(dir.path(), 64 * 1024));
}

TEST(ArchivoAparte, losRestosDeUnaCorridaMuertaSeVanLaSiguienteVez)
{
    QTemporaryDir dir;
    // A passing file left in the folder that long ago, of that owner.
    const auto plantaEn = [](const QTemporaryDir& en, const QString& nombre, qint64 segundosAtras,
                             uid_t dueno = ::geteuid()) {
        const QString ruta = en.filePath(nombre);
        BdPrueba::escribeArchivo(ruta, "a medias");
        const QDateTime cuando = QDateTime::currentDateTime().addSecs(-segundosAtras);
        // The age is set after the contents because writing renews the modification time;
        // ReadWrite opens the file without truncating it.
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(cuando, QFileDevice::FileModificationTime));
        // Giving a file to another user takes root, so chown is called only when the owner
        // differs; gid_t(-1) leaves the group as it is.
        if (dueno != ::geteuid()) {
            EXPECT_EQ(::chown(QFile::encodeName(ruta).constData(), dueno, gid_t(-1)), 0);
        }
        return ruta;
    };
    const auto planta = [&](const QString& nombre, qint64 segundosAtras, uid_t dueno = ::geteuid()) {
        return plantaEn(dir, nombre, segundosAtras, dueno);
    };
    const qint64 hora = 3600;
    // Two leftovers an hour old, of different destinations: both must go although only
    // k1234001.351 is written below. Of the names that follow, reciente is just 30 seconds old,
    // parecido has too few dotted parts and visible lacks the leading dot, so those three stay.
    const QString viejo = planta(QStringLiteral(".k1234001.351.1x2y3z.zvtmp"), hora);
    const QString clave = planta(QStringLiteral(".Cpas1234.rgs.abc.zvtmp"), hora);
    const QString reciente = planta(QStringLiteral(".k1234002.351.9q.zvtmp"), 30);
    // Only root can plant a file of another user; otherwise this one belongs to the runner and may
    // be swept, so its survival is checked below only for root.
    const uid_t otroUsuario = ::geteuid() == 0 ? 65534 : ::geteuid();
    const QString delOtro = planta(QStringLiteral(".k1234003.351.7w.zvtmp"), hora, otroUsuario);
    const QString parecido = planta(QStringLiteral(".notas.zvtmp"), hora);
    const QString visible = planta(QStringLiteral("k1234004.351.5e.zvtmp"), hora);
    QTemporaryDir fuera;
    const QString apuntado = fuera.filePath(QStringLiteral("apuntado"));
    BdPrueba::escribeArchivo(apuntado, "del otro");
    const QString enlace = dir.filePath(QStringLiteral(".k1234005.351.4r.zvtmp"));
    ASSERT_TRUE(QFile::link(apuntado, enlace));
    const QString carpeta = dir.filePath(QStringLiteral(".k1234006.351.3t.zvtmp"));
    ASSERT_TRUE(QDir().mkdir(carpeta));

    {
        ArchivoAparte archivo(dir.filePath(QStringLiteral("k1234001.351")));
        ASSERT_TRUE(archivo.abre());
        ASSERT_TRUE(archivo.ponEnSuSitio(ArchivoAparte::Disco::SinEsperar));
    }
    EXPECT_FALSE(QFileInfo::exists(viejo));
    EXPECT_FALSE(QFileInfo::exists(clave));
    for (const QString& queda : {reciente, parecido, visible, carpeta, enlace})
        EXPECT_TRUE(QFileInfo::exists(queda) || QFileInfo(queda).isSymLink()) << queda.toStdString();
    if (::geteuid() == 0) {
        EXPECT_TRUE(QFileInfo::exists(delOtro));
    }
    EXPECT_EQ(BdPrueba::leeArchivo(apuntado), "del otro");

    // The stored answer moved into a folder takes that folder's leftovers too.
    QTemporaryDir respuestas;
    plantaEn(respuestas, QStringLiteral(".M1234001.err.z9.zvtmp"), hora);
    const QString trabajo = dir.filePath(QStringLiteral("M1234001.err"));
    BdPrueba::escribeArchivo(trabajo, "respuesta");
    ASSERT_TRUE(mueveAsegurado(trabajo, respuestas.filePath(QStringLiteral("M1234001.err"))));
    EXPECT_EQ(todo(respuestas.path()), QStringList{QStringLiteral("M1234001.err")});
}
