#pragma once

#include <QChar>
#include <QString>

#include <utility>

// The bare name of an answer file as it lies in its answer folder (m0123001.err, k0123001.045).
class ArchivoRespuesta final
{
public:
    explicit ArchivoRespuesta(QString nombre) : m_nombre(std::move(nombre)) {}

    const QString& nombre() const { return m_nombre; }
    // The last three characters.
    QString extension() const { return m_nombre.right(3); }
    // The first character in upper case; null for an empty name.
    QChar letra() const { return m_nombre.isEmpty() ? QChar() : m_nombre[0].toUpper(); }
    // Without the last three characters: up to and including the dot.
    QString sinExtension() const { return m_nombre.chopped(qMin<qsizetype>(3, m_nombre.size())); }
    // From the second character on: the part that an answer shares with its sent file.
    QString resto() const { return m_nombre.mid(1); }

    // A name of a file inside a folder: not empty, no folder part, not "." or "..".
    bool esNombreSimple() const;

private:
    QString m_nombre;
};
