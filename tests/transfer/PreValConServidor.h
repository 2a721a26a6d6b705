#pragma once

#include "AvisosConAccion.h"
#include "EntornoTransferencia.h"
#include "ayudas/AvisosGrabados.h"
#include "ayudas/ServidorFtp.h"
#include "platform/ftp/ClienteFtpCurl.h"
#include "transfer/logica/ArchivosLocales.h"
#include "transfer/logica/EnvioPreVal.h"
#include "transfer/logica/EstadoTransferencia.h"
#include "transfer/logica/ListasPreVal.h"
#include "transfer/logica/SondeoPreVal.h"

#include <QFileInfo>
#include <QMap>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

// For tests: local file steps that fail where the test says, as a locked file would, for machines where
// a real lock cannot be made (see BloqueoArchivo); every other step is the real one.
class ArchivosConFallas final : public ArchivosLocales
{
public:
    // The next copies to that destination's file name (or, for none, from that source's) fail with these
    // numbers, one per copy.
    void fallaCopia(const QString& nombre, std::deque<int> numeros) { m_fallas[nombre] = std::move(numeros); }
    // The next deletions of a file of that name fail with these numbers, one per deletion.
    void fallaBorrado(const QString& nombre, std::deque<int> numeros) { m_fallasBorrado[nombre] = std::move(numeros); }

    Fallo borra(const QString& ruta) override
    {
        std::deque<int>& fallas = m_fallasBorrado[QFileInfo(ruta).fileName()];
        if (!fallas.empty()) {
            const int numero = fallas.front();
            fallas.pop_front();
            return Error{numero, QStringLiteral("falla de prueba")};
        }
        return ArchivosLocales::borra(ruta);
    }

    Fallo copia(const QString& origen, const QString& destino, Copia para) override
    {
        if (auto antes = std::exchange(antesDeCopiar, nullptr))
            antes();
        std::deque<int>* fallas = &m_fallas[QFileInfo(destino).fileName()];
        if (fallas->empty())
            fallas = &m_fallas[QFileInfo(origen).fileName()];
        if (!fallas->empty()) {
            const int numero = fallas->front();
            fallas->pop_front();
            return Error{numero, QStringLiteral("falla de prueba")};
        }
        Fallo f = ArchivosLocales::copia(origen, destino, para);
        if (auto despues = std::exchange(despuesDeCopiar, nullptr))
            despues();
        return f;
    }

    // Run once, before or after the next copy.
    std::function<void()> antesDeCopiar;
    std::function<void()> despuesDeCopiar;

private:
    QMap<QString, std::deque<int>> m_fallas;
    QMap<QString, std::deque<int>> m_fallasBorrado;
};

// For tests: the send run and the polling of one transfer window over a real FTP server, with the
// window's lists, its timer (never started by the clock: ticks are called), a scripted payment-password
// prompt and recorded messages.
class PreValConServidor
{
public:
    explicit PreValConServidor(OpcionesServidorFtp opciones = OpcionesServidorFtp())
        : servidor(std::move(opciones)),
          listas(estado(), entorno.campos, conAccion, tmrPreVal),
          eftpEnvio(estado().ajustes, [this] { enEventosDelEnvio(); }),
          eftpRecepcion(estado().ajustes, [this] { enEventosDelSondeo(); }),
          envio(acciones(), eftpEnvio, [this] { ++boletines; }, [this] { return respondePrompt(); }),
          sondeo(acciones(), eftpRecepcion)
    {
        tmrPreVal.setInterval(SondeoPreVal::INTERVALO_INICIAL);
        iniciado = servidor.inicia();
        eftpEnvio.ponPuerto(servidor.puerto());
        eftpRecepcion.ponPuerto(servidor.puerto());
    }

    EstadoCompartido& estado() { return *entorno.estado; }
    AccionesPreVal acciones() { return {estado(), transferencia, entorno.campos, conAccion, listas, tmrPreVal, archivos}; }

    // An office file in the send folder of its letter, put on the send list as a double-click would.
    QByteArray agrega(const QString& nombre, const QByteArray& contenido = {})
    {
        const QByteArray bytes = contenido.isEmpty() ? ("contenido de " + nombre.toLatin1() + "\r\n") : contenido;
        EntornoTransferencia::escribe(carpetaEnvio(nombre), nombre, bytes);
        listas.agregaDobleClic(nombre);
        return bytes;
    }
    QString carpetaEnvio(const QString& nombre) const
    {
        return entorno.campos.campo(Enrutamiento::tipoDe(nombre)->campoEnvio);
    }
    // An answer as the association's services leave it on the server.
    void respuesta(const QString& rutaRemota, const QByteArray& contenido = "respuesta\r\n")
    {
        servidor.ponArchivo(rutaRemota, contenido);
    }

    QStringList textosEnvio()
    {
        QStringList t;
        for (qsizetype i = 0; i < listas.envio().cuenta(); ++i)
            t.append(listas.envio().fila(i).texto + QLatin1Char('/') + listas.envio().fila(i).Estado);
        return t;
    }
    QStringList textosRecepcion()
    {
        QStringList t;
        for (qsizetype i = 0; i < listas.recepcion().cuenta(); ++i)
            t.append(listas.recepcion().fila(i).texto);
        return t;
    }
    int accesos() const { return static_cast<int>(servidor.accesos().size()); }

    EntornoTransferencia entorno;
    ServidorFtp servidor;
    bool iniciado = false;
    // What the runs show and ask; an action can run while a message or a question is open.
    AvisosConAccion conAccion;
    AvisosGrabados& avisos = conAccion.grabados();
    QTimer tmrPreVal;
    EstadoTransferencia transferencia;
    ArchivosConFallas archivos;
    ListasPreVal listas;
    ClienteFtpCurl eftpEnvio;
    ClienteFtpCurl eftpRecepcion;
    EnvioPreVal envio;
    SondeoPreVal sondeo;

    // The prompt's answers, one per showing; a showing with none left fails the test.
    std::deque<bool> prompts;
    int promptsMostrados = 0;
    int boletines = 0;
    // Run while an operation of each control waits, as events do.
    std::function<void()> duranteEnvio;
    std::function<void()> duranteSondeo;

private:
    bool respondePrompt()
    {
        ++promptsMostrados;
        if (prompts.empty()) {
            ADD_FAILURE() << "contraseña pedida sin respuesta";
            return false;
        }
        const bool r = prompts.front();
        prompts.pop_front();
        estado().PassBanAceptado = r;
        return r;
    }
    void enEventosDelEnvio()
    {
        if (auto f = std::exchange(duranteEnvio, nullptr))
            f();
    }
    void enEventosDelSondeo()
    {
        if (auto f = std::exchange(duranteSondeo, nullptr))
            f();
    }
};
