#pragma once

#include "platform/comun/Error.h"

#include <QByteArray>
#include <QString>

// The payment-password file cfps<patente>.rgs in the server folder "/update": one line of Windows
// text, the ask flag ("S" every send asks for the password, "N" only when a payment file is pending)
// and then the password in its scrambled form, ended by CR LF.
namespace ArchivoClave
{
constexpr int LECTURA_TRAS_EL_FINAL = 62;

QString carpetaRemota();
QString nombre(qint64 patente);

// The flag that a file carries when none was read: the server had no file.
QString exigeSinArchivo();

// The file's bytes for a flag and a password in its scrambled form. A flag that is not one character
// is written "N", since the line's first character is always taken as the flag.
QByteArray contenido(const QString& exige, const QString& claveCifrada);

struct Contenido
{
    QString exige;       // the first character, as read
    QString claveCifrada; // the rest of the line
};

// The first line of a downloaded file; error 62 when it has none (an empty file).
Resultado<Contenido> lee(const QByteArray& bytes);
} // namespace ArchivoClave
