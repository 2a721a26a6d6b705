#pragma once

#include <QFile>
#include <QString>

#include <optional>

// A file written beside its destination under a name of its own, created exclusively (never a name
// that someone else made first), and put in the destination's place only when whole: a failure
// never leaves part of a file under the real name, nor the passing file behind.
class ArchivoAparte final
{
public:
    explicit ArchivoAparte(QString destino);
    // The passing file goes unless it was put in place.
    ~ArchivoAparte();
    ArchivoAparte(const ArchivoAparte&) = delete;
    ArchivoAparte& operator=(const ArchivoAparte&) = delete;

    // Creates the passing file, for writing, in the destination's folder; false when it cannot.
    bool abre();
    QFile& archivo() { return m_archivo; }

    enum class Disco
    {
        SinEsperar,  // a work file: the system writes it out when it will
        Asegurado,   // its bytes reach the disk before it takes the real name (once, at its final place)
    };

    // Puts the file in the destination's place, replacing what is there, with those permissions
    // (those of a new file when none are given).
    bool ponEnSuSitio(Disco disco, std::optional<QFileDevice::Permissions> permisos = std::nullopt);

    // Why the last step failed.
    const QString& error() const { return m_error; }

private:
    QString m_destino;
    QFile m_archivo;
    QString m_error;
    bool m_puesto = false;
};

// Puts a file that is already in its final place on the disk (a stored answer that needs no copy).
bool aseguraEnDisco(const QString& ruta);

// Moves a file in place of the destination, replacing what is there, its bytes on the disk first;
// false, with nothing changed, when it cannot (the two are on different disks, say).
bool mueveAsegurado(const QString& origen, const QString& destino);
