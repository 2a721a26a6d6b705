/*
 * Runs the FTP client against a real server on loopback, with a fresh temporary folder for each
 * test. The constructors choose the server's faults, SetUp starts it and gives its port to the
 * client, and the helpers work with one local folder. The client calls m_durante while it works,
 * so a test can act in the middle of a blocking call.
 */
#pragma once

#include "ayudas/ServidorFtp.h"
#include "platform/ajustes/Ajustes.h"
#include "platform/ftp/ClienteFtpCurl.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

inline const QString LOCAL = QStringLiteral("127.0.0.1");
inline const QString BROKER = QStringLiteral("ag1234");
inline const QString CLAVE = QStringLiteral("demo");

inline QByteArray aleatorio(qsizetype tamano)
{
    QByteArray datos(tamano, Qt::Uninitialized);
    // A fixed seed gives the same bytes on each run, and a shorter result is the beginning of a
    // longer one.
    QRandomGenerator generador(20260101);
    for (char& c : datos)
        c = char(generador.bounded(256));
    return datos;
}

inline QStringList entradas(const QString& carpeta)
{
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A real server on loopback, a local folder and a control whose events hook a test can take over.
class FtpConServidor : public testing::Test
{
protected:
    explicit FtpConServidor(FallaServidorFtp falla = FallaServidorFtp::Ninguna) : m_servidor(conFalla(falla)) {}
    explicit FtpConServidor(OpcionesServidorFtp opciones) : m_servidor(std::move(opciones)) {}

    static OpcionesServidorFtp conFalla(FallaServidorFtp falla)
    {
        OpcionesServidorFtp opciones;
        opciones.falla = falla;
        return opciones;
    }

    void SetUp() override
    {
        m_ajustes.ponSegundosConexion(5);
        m_ajustes.ponSegundosInactividad(2);
        ZV_INICIA_SERVIDOR_FTP(m_servidor);
        // The port is read after the server has been started.
        m_cliente.ponPuerto(m_servidor.puerto());
        QDir().mkpath(local(QString()));
    }

    QString local(const QString& nombre) const { return m_dir.filePath(QStringLiteral("local/") + nombre); }
    Fallo conecta() { return m_cliente.conecta(LOCAL, BROKER, CLAVE); }
    // The local file of that name to or from that server folder, under the same name.
    Fallo envia(const QString& carpeta, const QString& nombre)
    {
        return m_cliente.envia(local(nombre), carpeta, nombre);
    }
    Fallo recibe(const QString& carpeta, const QString& nombre)
    {
        return m_cliente.recibe(local(nombre), carpeta, nombre);
    }

    // The order of the members matters: m_ajustes takes its path from m_dir, and m_cliente,
    // declared last, is destroyed first, while the settings and the hook that it uses still exist.
    QTemporaryDir m_dir;
    Ajustes m_ajustes{m_dir.filePath(QStringLiteral("ajustes")), false};
    ServidorFtp m_servidor;
    std::function<void()> m_durante;
    ClienteFtpCurl m_cliente{m_ajustes, [this] {
                                 // Calling an empty std::function throws, and most tests set no
                                 // hook.
                                 if (m_durante)
                                     m_durante();
                             }};
};
