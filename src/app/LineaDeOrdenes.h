#pragma once

#include <QStringList>

class Ajustes;
class QTextStream;

// The installer's command line: "--ajusta NOMBRE=VALOR" sets one setting, "--clave-actualizacion" reads
// the update account's password from standard input. Nothing is shown and no display is needed.
namespace LineaDeOrdenes
{
// Whether the arguments (the program's name first) ask for a setting rather than the windows.
bool esConfiguracion(const QStringList& argumentos);

// The exit status; the reason for a failure goes to error.
int ejecuta(const QStringList& argumentos, Ajustes& ajustes, QTextStream& entrada, QTextStream& error);
} // namespace LineaDeOrdenes
