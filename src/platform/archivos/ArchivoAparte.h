#pragma once

#include "platform/comun/Error.h"

#include <QFile>
#include <QString>

#include <optional>

// A file written beside its destination under a name of its own, created exclusively (never a name
// that someone else made first, nor one that a link stands at), and put in the destination's place
// only when whole: the rename replaces whatever is at the real name, a link included, without
// following it. A failure never leaves part of a file under the real name, nor the passing file behind.
class ArchivoAparte final
{
public:
    explicit ArchivoAparte(QString destino);
    // The passing file goes unless it was put in place.
    ~ArchivoAparte();
    ArchivoAparte(const ArchivoAparte&) = delete;
    ArchivoAparte& operator=(const ArchivoAparte&) = delete;

    // Creates the passing file, for writing, in the destination's folder, with those permissions from
    // the start (a secret's file is never readable by others, not even while it is written); false when
    // it cannot. The first time in a run that a folder is used, the passing files that earlier runs
    // left there go.
    bool abre(std::optional<QFileDevice::Permissions> permisos = std::nullopt);
    // Opened unbuffered: what a write returns has reached the system.
    QFile& archivo() { return m_archivo; }

    // Writes all of datos; false when the file took fewer (see discoLleno()).
    bool escribe(const char* datos, qint64 largo);
    bool escribe(const QByteArray& datos) { return escribe(datos.constData(), datos.size()); }

    enum class Disco
    {
        SinEsperar,  // a work file: the system writes it out when it will
        Asegurado,   // its bytes reach the disk before it takes the real name (once, at its final place)
    };

    // Puts the file in the destination's place, replacing what is there, with those permissions
    // (those of a new file when none are given).
    bool ponEnSuSitio(Disco disco, std::optional<QFileDevice::Permissions> permisos = std::nullopt);

    // All three steps for bytes at hand: created with those permissions, written, put in place.
    bool escribeEntero(const QByteArray& datos, Disco disco,
                       std::optional<QFileDevice::Permissions> permisos = std::nullopt)
    {
        return abre(permisos) && escribe(datos) && ponEnSuSitio(disco);
    }

    // Why the last step failed.
    const QString& error() const { return m_error; }
    // Whether it failed because the disk (or the user's quota, or the file-size limit) is full.
    bool discoLleno() const { return m_lleno; }
    const QString& destino() const { return m_destino; }

private:
    void fallaDelSistema(int numero);

    QString m_destino;
    QFile m_archivo;
    QString m_error;
    bool m_puesto = false;
    bool m_lleno = false;
};

// Whether a system error number means that the disk is full.
bool esDiscoLleno(int numeroSistema);

// Error 61 for a file that did not fit on its disk, naming that file.
Error errorDiscoLleno(const QString& ruta);

// Whether the disk of the folder has less room left for this user than that many bytes (for a
// writer that says only that it failed).
bool sinEspacioPara(const QString& carpeta, qint64 bytes);

// Puts a file that is already in its final place on the disk (a stored answer that needs no copy).
bool aseguraEnDisco(const QString& ruta);

// Moves a file in place of the destination, replacing what is there, its bytes on the disk first;
// false, with nothing changed, when it cannot (the two are on different disks, say).
bool mueveAsegurado(const QString& origen, const QString& destino);

// A fresh hidden name for a passing file of the given name in the folder: ".<nombre>.<random>.zvtmp",
// the form that limpiaRestos knows as this program's own.
QString nombreDePaso(const QString& carpeta, const QString& nombre);

// Removes from the folder the passing files that runs of this user left behind (killed mid-way) and
// that nobody has written for some minutes; another user's files, links and folders stay. Once a run
// for each folder: later calls for it do nothing.
void limpiaRestos(const QString& carpeta);
