#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// For tests: the permission bits of a file or folder as the system holds them (a link's own with
// enLace), -1 when it is missing.
inline int modoDe(const QString& ruta, bool enLace = false)
{
    struct stat info;
    const QByteArray nativa = QFile::encodeName(ruta);
    const int r = enLace ? ::lstat(nativa.constData(), &info) : ::stat(nativa.constData(), &info);
    return r == 0 ? int(info.st_mode & 07777) : -1;
}

inline bool ponModo(const QString& ruta, int modo)
{
    return ::chmod(QFile::encodeName(ruta).constData(), mode_t(modo)) == 0;
}

// For tests: the process's file-creation mask set to the usual 022 of a desktop session (anything
// made without care is readable by every user), and restored when it ends.
class MascaraPermisiva final
{
public:
    MascaraPermisiva() : m_anterior(::umask(022)) {}
    ~MascaraPermisiva() { ::umask(m_anterior); }
    MascaraPermisiva(const MascaraPermisiva&) = delete;
    MascaraPermisiva& operator=(const MascaraPermisiva&) = delete;

private:
    mode_t m_anterior;
};
