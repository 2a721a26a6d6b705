#pragma once

#include "platform/ftp/ClienteFtp.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// For tests of the logic above the FTP layer: a control whose server is a map of files in memory. It
// records every call, fails where the test says so and, like the real one, refuses an operation while
// another runs and answers cancela() with CANCELADA.
class ClienteFtpFalso final : public ClienteFtp
{
public:
    struct Llamada
    {
        explicit Llamada(QString nombreOperacion) : operacion(std::move(nombreOperacion)) {}

        QString operacion; // "conecta", "envia", "recibe", "desconecta", "cancela"
        QString host;
        QString usuario;
        QString clave;
        QString rutaLocal;
        QString carpetaRemota;
        QString nombre;
    };

    // Files on the server, by folder and name ("/ag1234", "k1234001.123").
    void ponArchivoRemoto(const QString& carpeta, const QString& nombre, const QByteArray& contenido);
    std::optional<QByteArray> archivoRemoto(const QString& carpeta, const QString& nombre) const;
    void quitaArchivoRemoto(const QString& carpeta, const QString& nombre);

    // The next call of the operation ("conecta", "envia", ...) fails with the error; one per call, in order.
    void fallaLaSiguiente(const QString& operacion, Error error);

    // Runs in the middle of each operation, as events do while a real one waits (a timer tick, a click).
    void ponDurante(std::function<void(const Llamada&)> durante) { m_durante = std::move(durante); }

    const QList<Llamada>& llamadas() const { return m_llamadas; }
    QStringList operaciones() const;
    bool sesionAbierta() const { return m_sesion; }

    Fallo conecta(const QString& host, const QString& usuario, const QString& clave) override;
    Fallo envia(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre) override;
    Fallo recibe(const QString& rutaLocal, const QString& carpetaRemota, const QString& nombre) override;
    Fallo desconecta() override;
    void cancela() override;
    bool ocupado() const override { return m_ocupado; }

private:
    Fallo inicia(const Llamada& llamada, bool pideSesion);
    static Llamada transferencia(const QString& operacion, const QString& rutaLocal, const QString& carpetaRemota,
                                 const QString& nombre);
    static QString clave(const QString& carpeta, const QString& nombre);

    QMap<QString, QByteArray> m_archivos;
    QMap<QString, QList<Error>> m_fallas;
    QList<Llamada> m_llamadas;
    std::function<void(const Llamada&)> m_durante;
    bool m_sesion = false;
    bool m_ocupado = false;
    bool m_cancelada = false;
};
