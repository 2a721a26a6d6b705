#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// For tests: a file held the way another program's lock shows to this one: it can be neither replaced
// nor deleted. Made with the file's immutable flag, which needs root on a file system that keeps it
// (ext4 and the like); bloquea() is false where it cannot be made. Released when the object goes.
class BloqueoArchivo final
{
public:
    explicit BloqueoArchivo(QString ruta) : m_ruta(std::move(ruta)) {}
    ~BloqueoArchivo() { libera(); }
    BloqueoArchivo(const BloqueoArchivo&) = delete;
    BloqueoArchivo& operator=(const BloqueoArchivo&) = delete;

    bool bloquea() { return m_bloqueado = ponInmutable(true); }
    void libera()
    {
        if (m_bloqueado)
            m_bloqueado = !ponInmutable(false);
    }

private:
    bool ponInmutable(bool si) const
    {
        if (::geteuid() != 0)
            return false;
        const int fd = ::open(QFile::encodeName(m_ruta).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int banderas = 0;
        bool hecho = ::ioctl(fd, FS_IOC_GETFLAGS, &banderas) == 0;
        if (hecho) {
            banderas = si ? (banderas | FS_IMMUTABLE_FL) : (banderas & ~FS_IMMUTABLE_FL);
            hecho = ::ioctl(fd, FS_IOC_SETFLAGS, &banderas) == 0;
        }
        ::close(fd);
        return hecho;
    }

    QString m_ruta;
    bool m_bloqueado = false;
};
