/*
 * Reads and saves the program's settings in an INI file, and the update account's password in the
 * keyring or in a private file. The object holds no setting itself: getters other than the
 * password's look the value up through valor at each call and put a default in place of what is
 * missing or unusable. Setters write through guarda, which turns a failed save into an error and
 * undoes it. guardaPorNombre checks a name and its text first, then calls those same setters,
 * which check nothing themselves.
 */
#include "platform/ajustes/Ajustes.h"

#include "platform/ajustes/AjustesConocidos.h"

#include "platform/archivos/ArchivoAparte.h"
#include "platform/archivos/ArchivosPrivados.h"
#include "platform/rutas/MapaRutas.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <utility>

namespace
{
const QString CLAVE_SUMANDO = QStringLiteral("cifrado/sumando");
constexpr QFile::Permissions SOLO_USUARIO = QFile::ReadOwner | QFile::WriteOwner;
const QString SERVICIO_LLAVERO = QStringLiteral("Zuvuzo");
const QString ENTRADA_LLAVERO = QStringLiteral("cuenta_actualizacion");
constexpr int MILISEGUNDOS_LLAVERO = 5000;

// Runs a keyring job to its end; false when it failed or took too long.
bool ejecutaTrabajo(QKeychain::Job& trabajo)
{
    // The keyring answers through a signal, so a local event loop makes the call look synchronous;
    // other events of this thread are handled while it waits.
    QEventLoop bucle;
    bool terminado = false;
    QObject::connect(&trabajo, &QKeychain::Job::finished, &bucle, [&] {
        terminado = true;
        bucle.quit();
    });
    // The callers keep the job on their stack and read its result after this returns, so it must
    // not delete itself when it finishes.
    trabajo.setAutoDelete(false);
    trabajo.start();
    // A job may finish inside start(); its quit() would then come before exec() and be lost, and
    // the loop would wait the full five seconds for nothing.
    if (!terminado) {
        QTimer::singleShot(MILISEGUNDOS_LLAVERO, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
    // terminado is tested first because a job that ran out of time has no result yet, and its
    // error() may still read as NoError.
    return terminado && trabajo.error() == QKeychain::NoError;
}
} // namespace

Ajustes::Ajustes(QString carpeta, bool usaLlavero) : m_carpeta(std::move(carpeta)), m_usaLlavero(usaLlavero)
{
    if (m_carpeta.isEmpty())
        m_carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Zuvuzo");
}

QString Ajustes::archivoAjustes() const
{
    return m_carpeta + QStringLiteral("/Zuvuzo.conf");
}

QString Ajustes::archivoClave() const
{
    return m_carpeta + QStringLiteral("/cuenta_actualizacion.clave");
}

QString Ajustes::valor(const QString& clave, const QString& predeterminado) const
{
    const QSettings s(archivoAjustes(), QSettings::IniFormat);
    return s.value(clave, predeterminado).toString();
}

bool Ajustes::preparaArchivo() const
{
    if (!ArchivosPrivados::creaCarpeta(m_carpeta))
        return false;
    // QSettings rewrites the file keeping the permissions of the one it replaces.
    QFile archivo(archivoAjustes());
    // NewOnly creates the file with the private permissions from the start, and fails if another
    // process created it after the check above.
    if (!archivo.exists())
        return archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly, SOLO_USUARIO);
    return archivo.permissions() == SOLO_USUARIO || archivo.setPermissions(SOLO_USUARIO);
}

Fallo Ajustes::guarda(const QString& clave, const QString& valor)
{
    preparaArchivo();
    QSettings s(archivoAjustes(), QSettings::IniFormat);
    // Taken before the change, to undo it if the save fails; it is invalid when the key had no
    // value, and then the undo removes the key.
    const QVariant anterior = s.value(clave);
    s.setValue(clave, valor);
    // Forces the write now, so that status() tells how it went; left to the destructor, a failure
    // would reach nobody.
    s.sync();
    if (s.status() == QSettings::NoError)
        return std::nullopt;
    // The process keeps what it could not write: the file's value is put back, so that no later read
    // takes the new one for saved.
    if (anterior.isValid())
        s.setValue(clave, anterior);
    else
        s.remove(clave);
    s.sync();
    // QSettings says only that it could not write; a disk without room for the file it wrote is full.
    const qint64 necesario = QFileInfo(archivoAjustes()).size() + clave.size() + valor.size() + 2;
    // The whole file has to fit again, plus the new entry with its '=' and line end. With a file
    // of 400 bytes, saving "carta" under "impresion/papel" asks for 400 + 15 + 5 + 2 = 422 bytes;
    // with less free the answer is a full disk, otherwise a denied permission. It is an estimate:
    // the two texts are counted in characters, not bytes.
    if (sinEspacioPara(m_carpeta, necesario))
        return errorDiscoLleno(archivoAjustes());
    return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo guardar el archivo de ajustes '%1'")
                                                    .arg(QDir::toNativeSeparators(archivoAjustes()))};
}

// Text that is not a whole number, a number too big for int and one below minimo all give the
// default: with a minimum of 1 and a default of 30, "45" gives 45, while "0", "-5" and "30s" give
// 30. There is no upper limit besides that of int.
int Ajustes::entero(const QString& clave, int predeterminado, int minimo) const
{
    bool ok = false;
    const int n = valor(clave, QString::number(predeterminado)).toInt(&ok);
    return ok && n >= minimo ? n : predeterminado;
}

// An empty stored name counts as none, so saving an empty one brings the default back.
QString Ajustes::usuarioActualizacion() const
{
    const QString usuario = valor(QStringLiteral("ftp/usuario_actualizacion"), QString());
    return usuario.isEmpty() ? QStringLiteral("actualizador") : usuario;
}

Fallo Ajustes::ponUsuarioActualizacion(const QString& usuario)
{
    return guarda(QStringLiteral("ftp/usuario_actualizacion"), usuario);
}

// The keyring is asked first; a failure there, be it a missing entry or a timeout, falls through
// to the private file. The result is empty when that file cannot be opened either.
QString Ajustes::claveActualizacion() const
{
    if (m_usaLlavero) {
        QKeychain::ReadPasswordJob trabajo(SERVICIO_LLAVERO);
        trabajo.setKey(ENTRADA_LLAVERO);
        if (ejecutaTrabajo(trabajo))
            return trabajo.textData();
    }
    QFile archivo(archivoClave());
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(archivo.readAll());
}

bool Ajustes::ponClaveActualizacion(const QString& clave)
{
    if (m_usaLlavero) {
        QKeychain::WritePasswordJob trabajo(SERVICIO_LLAVERO);
        trabajo.setKey(ENTRADA_LLAVERO);
        trabajo.setTextData(clave);
        if (ejecutaTrabajo(trabajo)) {
            // The keyring holds the password now, so the copy in the file goes; otherwise an older
            // password would stay on the disk.
            QFile::remove(archivoClave());
            return true;
        }
    }
    ArchivosPrivados::creaCarpeta(m_carpeta);
    // Private from its creation, and in place only when whole: a full disk leaves the file that was
    // there, never an empty one.
    ArchivoAparte archivo(archivoClave());
    return archivo.escribeEntero(clave.toUtf8(), ArchivoAparte::Disco::Asegurado, SOLO_USUARIO);
}

int Ajustes::sumandoCifrado() const
{
    const auto sumando = leeSumandoCifrado();
    return sumando ? *sumando : SUMANDO_PREDETERMINADO;
}

Resultado<int> Ajustes::leeSumandoCifrado() const
{
    const QString texto = valor(CLAVE_SUMANDO, QString::number(SUMANDO_PREDETERMINADO));
    const QString correccion = QStringLiteral(" Corríjalo con: zuvuzo --ajusta sumando=N");
    bool ok = false;
    // Parsed wider than int so that 3000000000 is reported as out of range and not as a wrong
    // type; only a number beyond 64 bits falls in with the text that is no number.
    const qlonglong n = texto.toLongLong(&ok);
    if (!ok)
        return Error{NumeroError::TIPOS_NO_COINCIDEN,
                     QStringLiteral("No coinciden los tipos: el sumando del cifrado '%1' de %2 no es un número entero.")
                             .arg(texto, archivoAjustes()) +
                         correccion};
    if (n < 0 || n > SUMANDO_MAXIMO)
        return Error{NumeroError::DESBORDAMIENTO,
                     QStringLiteral("Desbordamiento: el sumando del cifrado %1 de %2 no está entre 0 y %3.")
                             .arg(n)
                             .arg(archivoAjustes())
                             .arg(SUMANDO_MAXIMO) +
                         correccion};
    return int(n);
}

// Expects 0 to SUMANDO_MAXIMO, which guardaPorNombre checks beforehand. A value outside is stored
// as given, and leeSumandoCifrado then answers with an error.
Fallo Ajustes::ponSumandoCifrado(int sumando)
{
    return guarda(CLAVE_SUMANDO, QString::number(sumando));
}

// An empty stored folder counts as none, so saving an empty one goes back to the default root.
QString Ajustes::raizC() const
{
    const QString raiz = valor(QStringLiteral("rutas/raiz_c"), QString());
    return raiz.isEmpty() ? raizCPredeterminada() : raiz;
}

Fallo Ajustes::ponRaizC(const QString& carpeta)
{
    return guarda(QStringLiteral("rutas/raiz_c"), carpeta);
}

int Ajustes::segundosConexion() const
{
    return entero(QStringLiteral("ftp/segundos_conexion"), SEGUNDOS_CONEXION_PREDETERMINADOS, 1);
}

int Ajustes::segundosInactividad() const
{
    return entero(QStringLiteral("ftp/segundos_inactividad"), SEGUNDOS_INACTIVIDAD_PREDETERMINADOS, 1);
}

Fallo Ajustes::ponSegundosConexion(int segundos)
{
    return guarda(QStringLiteral("ftp/segundos_conexion"), QString::number(segundos));
}

Fallo Ajustes::ponSegundosInactividad(int segundos)
{
    return guarda(QStringLiteral("ftp/segundos_inactividad"), QString::number(segundos));
}

int Ajustes::topeDescargaMb() const
{
    return entero(QStringLiteral("ftp/tope_descarga_mb"), TOPE_DESCARGA_MB_PREDETERMINADO, 1);
}

Fallo Ajustes::ponTopeDescargaMb(int megas)
{
    return guarda(QStringLiteral("ftp/tope_descarga_mb"), QString::number(megas));
}

QString Ajustes::carpetaPdf() const
{
    return valor(QStringLiteral("impresion/carpeta_pdf"), QString());
}

Fallo Ajustes::ponCarpetaPdf(const QString& carpeta)
{
    return guarda(QStringLiteral("impresion/carpeta_pdf"), carpeta);
}

// Compared exactly: "Carta" with a capital, or a value edited by hand to something else, reads as
// A4.
bool Ajustes::papelCarta() const
{
    return valor(QStringLiteral("impresion/papel"), QString()) == QLatin1String("carta");
}

Fallo Ajustes::ponPapelCarta(bool carta)
{
    return guarda(QStringLiteral("impresion/papel"), carta ? QStringLiteral("carta") : QStringLiteral("a4"));
}

// motivo is written only on failure; after a success it keeps what it had.
bool Ajustes::ponPorNombre(const QString& nombre, const QString& valor, QString* motivo)
{
    const Fallo fallo = guardaPorNombre(nombre, valor);
    if (fallo && motivo)
        *motivo = fallo->descripcion;
    return !fallo;
}

Fallo Ajustes::guardaPorNombre(const QString& nombre, const QString& valor)
{
    bool ok = true;
    // Parsed once for all names; n and ok mean something only in the numeric branches below, and a
    // folder or a user name simply leaves ok false.
    const int n = valor.toInt(&ok);
    const auto rechaza = [](const QString& razon) { return Error{NumeroError::ARGUMENTO_INVALIDO, razon}; };
    // The one list of the names, the one that --help shows.
    if (!ajusteConocido(nombre))
        return rechaza(QStringLiteral("no hay ningún ajuste con ese nombre"));
    const bool segundos =
        nombre == QLatin1String("segundos_conexion") || nombre == QLatin1String("segundos_inactividad");
    if (nombre == QLatin1String("usuario_actualizacion"))
        return ponUsuarioActualizacion(valor);
    if (nombre == QLatin1String("raiz_c"))
        return ponRaizC(valor);
    if (nombre == QLatin1String("carpeta_pdf"))
        return ponCarpetaPdf(valor);
    // Each refusal stands before the branch that saves the same name, so a setter is reached only
    // with a checked value; "sumando" with "300" stops at its check because 300 is above 255.
    if (nombre == QLatin1String("papel") && valor != QLatin1String("a4") && valor != QLatin1String("carta"))
        return rechaza(QStringLiteral("el papel es a4 o carta"));
    if (nombre == QLatin1String("papel"))
        return ponPapelCarta(valor == QLatin1String("carta"));
    if (nombre == QLatin1String("sumando") && !(ok && n >= 0 && n <= SUMANDO_MAXIMO))
        return rechaza(QStringLiteral("el sumando del cifrado es un número entero de 0 a %1").arg(SUMANDO_MAXIMO));
    if (nombre == QLatin1String("sumando"))
        return ponSumandoCifrado(n);
    if (segundos && !(ok && n > 0))
        return rechaza(QStringLiteral("los segundos son un número entero mayor que cero"));
    if (nombre == QLatin1String("segundos_conexion"))
        return ponSegundosConexion(n);
    if (nombre == QLatin1String("segundos_inactividad"))
        return ponSegundosInactividad(n);
    if (nombre == QLatin1String("tope_descarga_mb") && !(ok && n > 0))
        return rechaza(QStringLiteral("el tamaño máximo de una descarga es un número entero de MiB mayor que cero"));
    if (nombre == QLatin1String("tope_descarga_mb"))
        return ponTopeDescargaMb(n);
    // Reached only by a name that is in the table of known settings but has no branch here, so a
    // new entry there needs a branch too.
    return rechaza(QStringLiteral("no hay ningún ajuste con ese nombre"));
}
