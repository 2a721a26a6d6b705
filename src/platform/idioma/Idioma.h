#pragma once

#include <QLocale>

// The language of everything the program shows: its dates, times, month names and morning/afternoon
// designators, and Qt's own dialogs and buttons.
namespace Idioma
{
// The system's locale when its language is Spanish; Spanish (Mexico) otherwise.
QLocale delPrograma(const QLocale& sistema);

// Makes the program's locale the default (QLocale()) and installs Qt's own Spanish texts from Qt's
// translations folder, replacing those of an earlier call. Needs the application object; run once at
// start-up. False when Qt's translations are not installed (its dialogs then stay in English).
bool prepara(const QLocale& sistema = QLocale::system());
} // namespace Idioma
