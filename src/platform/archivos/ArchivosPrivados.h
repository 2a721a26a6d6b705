#pragma once

#include <QString>

// The files and folders that the program makes are its user's alone (folders 0700, files 0600):
// they hold the office's passwords, answers and settings. What was already there keeps the
// permissions the office gave it.
namespace ArchivosPrivados
{
// From now on every file and folder that the process creates is private, whichever code creates it
// (downloads, stored answers, the manual's conversion run as a child process).
void restringeCreacion();

// Makes the folder and every missing folder above it, each one private; true when the folder is
// there at the end. Folders that were there are left as they were.
bool creaCarpeta(const QString& ruta);
} // namespace ArchivosPrivados
