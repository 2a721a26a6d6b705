#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The file types of the transfer window's type list and the pattern with which the office's files
// of one type are listed.
namespace TiposArchivo
{
struct Tipo
{
    const char* texto; // the list's item
    QChar letra;       // Tipo_Archivo
    int campoEnvio;    // configuration field of the send folder
};

constexpr int NUMERO_TIPOS = 6;
const Tipo& tipo(int indice);
QStringList textosTipos();

// The day list: index 0 today's files, index 1 every day's.
constexpr int DIA_ACTUAL = 0;
QStringList textosDias();

// The list's pattern for the chosen day (an index; anything but DIA_ACTUAL, -1 included, is every
// day), the type letter, the patente, the day of the year and the text typed in the window.
QString Patron(int indiceDia, QChar Tipo_Archivo, qint64 patente, int diaJuliano, const QString& texto);
} // namespace TiposArchivo
