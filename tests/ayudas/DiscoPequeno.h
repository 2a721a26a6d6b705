#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// For tests: a real small disk, a tmpfs mounted on a folder (which needs root), that can be filled
// until only a few bytes are left; unmounted when the object goes. monta() is false where it cannot
// be made.
class DiscoPequeno final
{
public:
    // carpeta: an existing folder, empty or not (what it holds is hidden while the disk is on it).
    DiscoPequeno(QString carpeta, qint64 bytes = 256 * 1024) : m_carpeta(std::move(carpeta)), m_bytes(bytes) {}
    ~DiscoPequeno() { desmonta(); }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool monta()
    {
        if (::geteuid() != 0 || !QDir().mkpath(m_carpeta))
            return false;
        const QByteArray opciones = "size=" + QByteArray::number(m_bytes) + ",mode=0755";
        m_montado = ::mount("tmpfs", QFile::encodeName(m_carpeta).constData(), "tmpfs", 0, opciones.constData()) == 0;
        return m_montado;
    }

    void desmonta()
    {
        if (m_montado)
            m_montado = ::umount2(QFile::encodeName(m_carpeta).constData(), MNT_DETACH) != 0;
    }

    // Fills the disk with a file of its own until no more than libres bytes are left.
    bool llena(qint64 libres = 0)
    {
        QFile relleno(m_carpeta + QStringLiteral("/relleno"));
        if (!relleno.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const QByteArray bloque(4096, 'r');
        while (disponibles() > libres) {
            const qint64 n = qMin<qint64>(bloque.size(), qMax<qint64>(disponibles() - libres, 1));
            if (relleno.write(bloque.constData(), n) <= 0 || !relleno.flush())
                break;
        }
        return disponibles() <= libres;
    }

    qint64 disponibles() const
    {
        struct statvfs disco;
        if (::statvfs(QFile::encodeName(m_carpeta).constData(), &disco) != 0)
            return -1;
        return qint64(disco.f_bavail) * qint64(disco.f_frsize);
    }

    const QString& carpeta() const { return m_carpeta; }

private:
    QString m_carpeta;
    qint64 m_bytes;
    bool m_montado = false;
};

// In a test: the small disk mounted, or the test skipped where it cannot be (not root).
#define ZV_MONTA_DISCO(disco)                                                                                    \
    do {                                                                                                         \
        if (::geteuid() != 0)                                                                                    \
            GTEST_SKIP() << "un disco pequeño (tmpfs) pide root";                                                \
        ASSERT_TRUE((disco).monta()) << "no se pudo montar un tmpfs en " << (disco).carpeta().toStdString();     \
    } while (false)
