/*
 * Builds, on the first call of entorno(), the one environment that the fuzz targets work in, and
 * writes files for them. crea() runs the script that makes the database in a temporary folder,
 * opens that database, loads the parameters row from it and prepares the local folders, in that
 * order. A step that fails aborts the run, so a caller gets a complete environment or none.
 */
#include "comun/EntornoFuzz.h"

#include "comun/Exige.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace
{
Fuzz::Entorno* crea()
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    // The temporary folder is static too, because its destructor deletes the files.
    static int argc = 1;
    static char nombre[] = "zv_fuzz";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication aplicacion(argc, argv);
    static QTemporaryDir temporal;
    ZV_EXIGE(temporal.isValid(), temporal.errorString());

    const QString carpeta = temporal.path();
    // Blocks until the script ends. A script that cannot start or that crashes gives a negative
    // result, so the test against 0 covers those cases too.
    const int salida = QProcess::execute(QStringLiteral("bash"),
                                         {QStringLiteral(ZV_DIR_ESQUEMA "/crea_bd.sh"), carpeta + QStringLiteral("/bd"),
                                          carpeta + QStringLiteral("/datos")});
    ZV_EXIGE(salida == 0, QStringLiteral("db/crea_bd.sh terminó con %1").arg(salida));

    auto* e = new Fuzz::Entorno(carpeta);
    const Fallo abierta = e->bd.abre(carpeta + QStringLiteral("/bd/Revovidaz.mdb"));
    ZV_EXIGE(!abierta, abierta->texto());
    const Fallo cargada = e->parametros.carga(e->bd);
    ZV_EXIGE(!cargada, cargada->texto());
    ZV_EXIGE(e->rutas.preparaRaiz() && QDir().mkpath(e->rutas.carpetaPrograma()), carpeta);
    return e;
}
} // namespace

Fuzz::Entorno::Entorno(const QString& temporal)
    : carpeta(temporal), rutas(temporal + QStringLiteral("/C"), temporal + QStringLiteral("/programa"))
{
}

QString Fuzz::Entorno::carpetaDe(const QString& columna) const
{
    return rutas.carpeta(parametros.texto(columna));
}

Fuzz::Entorno& Fuzz::entorno()
{
    // Never destroyed: the readers' statements may outlive any order of static destruction.
    static Entorno* e = crea();
    return *e;
}

void Fuzz::escribe(const QString& ruta, QByteArrayView datos)
{
    QFile archivo(ruta);
    ZV_EXIGE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate),
             ruta + QStringLiteral(": ") + archivo.errorString());
    // A short write counts as a failure, so a target does not go on with part of its input.
    ZV_EXIGE(archivo.write(datos.data(), datos.size()) == datos.size(), ruta);
}
