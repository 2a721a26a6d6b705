#include "platform/archivos/ArchivosPrivados.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

void ArchivosPrivados::restringeCreacion()
{
    ::umask(S_IRWXG | S_IRWXO);
}

bool ArchivosPrivados::creaCarpeta(const QString& ruta)
{
    if (ruta.isEmpty())
        return false;
    const QFileInfo info(QDir::cleanPath(QDir(ruta).absolutePath()));
    if (info.isDir())
        return true;
    const QString padre = info.absolutePath();
    if (padre != info.absoluteFilePath() && !creaCarpeta(padre))
        return false;
    // Another process may make it in between: what counts is that it is a folder at the end.
    return QDir().mkdir(info.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
           QFileInfo(info.absoluteFilePath()).isDir();
}
