#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Windows-1252, the single-byte code page of every text file the program reads or writes.
namespace CodigoWindows
{
QString decodifica(const QByteArray& bytes);
QChar caracter(unsigned char byte);

// The byte of one character, or nothing when the code page has no such character.
std::optional<unsigned char> byteDe(QChar c);

// Characters the code page cannot hold become "?".
QByteArray codifica(const QString& texto);
} // namespace CodigoWindows
