#pragma once

#include <QStringList>

class Ajustes;
class QTextStream;

// The installer's command line: "--ajusta NOMBRE=VALOR" sets one setting, "--clave-actualizacion" reads
// the update account's password from standard input, "--help" lists the options. No window is shown
// and no display is needed.
namespace LineaDeOrdenes
{
// Whether the arguments (the program's name first) ask for a setting rather than the windows.
bool esConfiguracion(const QStringList& argumentos);

// The exit status; what was done goes to salida, the reason for a failure to error.
int ejecuta(const QStringList& argumentos, Ajustes& ajustes, QTextStream& entrada, QTextStream& salida,
            QTextStream& error);
} // namespace LineaDeOrdenes
