/*
 * Runs the transfer window with real FTP clients against a test server and closes it, stops it or
 * lets it finish. A hook called while a client waits closes the window in the middle of a send, a
 * news refresh or a tick. The close has to end the operation quietly, and the window is deleted
 * once control is back and the deferred deletions have run.
 */
#include "VentanaPrueba.h"
#include "ayudas/ServidorFtp.h"
#include "platform/ftp/ClienteFtpCurl.h"
#include "shell/logica/ServiciosQuembral.h"
#include "transfer/logica/EnvioPreVal.h"
#include "transfer/logica/SondeoPreVal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
// The transfer window over a real server, each of its controls running a hook while it waits.
struct VentanaConServidor
{
    VentanaConServidor()
    {
        iniciado = servidor.inicia();
        // The module reads creaFtp at each call, so replacing it after v was built still works,
        // provided the window has not been opened yet.
        v.creaFtp = [this] {
            auto ftp = std::make_unique<ClienteFtpCurl>(v.entorno.estado->ajustes, [this] {
                // The hook is emptied before it runs. The client calls this repeatedly while it
                // waits, and the hook itself may wait again, but it runs once.
                if (auto f = std::exchange(durante, nullptr))
                    f();
            });
            ftp->ponPuerto(servidor.puerto());
            return ftp;
        };
    }
    // Deletes now what deleteLater left pending; without it a closed window would still be seen as
    // alive.
    void eliminaPendientes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before v, so it is destroyed after it and the window's clients do not outlive their
    // server.
    ServidorFtp servidor;
    bool iniciado = false;
    VentanaPrueba v;
    std::function<void()> durante;
};
} // namespace

TEST(frmPreValEnvio, laCajaDeCierreDuranteUnEnvioLoTerminaYLuegoCierra)
{
    VentanaConServidor c;
    ASSERT_TRUE(c.iniciado);
    frmPreVal& ventana = c.v.abre();
    EntornoTransferencia::escribe(c.v.entorno.valEnv(), QStringLiteral("M1234007.351"));
    ventana.listas().agregaDobleClic(QStringLiteral("M1234007.351"));
    bool seguiaAbierta = false;
    c.durante = [&] {
        ventana.close();
        // isNull goes first, so the reference is not used if the window has already been deleted.
        // The close asks the send to end: the window must still be there, visible and busy, when
        // close() returns.
        seguiaAbierta = !c.v.ventana.isNull() && ventana.isVisible() && ventana.accionEnCurso();
    };

    ventana.controles().botones.value(QStringLiteral("enviar"))->trigger();
    c.eliminaPendientes();

    EXPECT_TRUE(seguiaAbierta);
    // The window goes away after the send has unwound, not from inside it.
    EXPECT_TRUE(c.v.ventana.isNull());
    EXPECT_TRUE(c.v.avisos.grabados().textos().isEmpty());
    // The office's file is untouched and nothing that carries a password is left behind.
    EXPECT_TRUE(QFile::exists(c.v.entorno.valEnv() + QStringLiteral("/M1234007.351")));
    EXPECT_FALSE(QFile::exists(c.v.entorno.raizC() + QStringLiteral("/cfps1234.rgs")));
}

TEST(frmPreValEnvio, laCajaDeCierreDuranteElBoletinDelEnvioTambienLoTermina)
{
    // The news server stalls in the middle of InfoQOR.txt.
    OpcionesServidorFtp opciones;
    opciones.falla = FallaServidorFtp::EstancaDescarga;
    ServidorFtp noticias(opciones);
    ZV_INICIA_SERVIDOR_FTP(noticias);
    // A first line followed by 4096 bytes of filler gives the server a body to stall in.
    noticias.ponArchivo(QStringLiteral("/update/InfoQOR.txt"), "18/12/2026|10:30|5|7|\r\n" + QByteArray(4096, 'x'));
    VentanaPrueba v;
    EstadoCompartido& estado = *v.entorno.estado;
    estado.ajustes.ponClaveActualizacion(QStringLiteral("actualiza"));
    // With a limit of one second, a close that did not cut the download would soon turn into a
    // reported failure, which the check on the messages would show.
    estado.ajustes.ponSegundosInactividad(1);
    frmPreVal* ventana = &v.abre();
    ClienteFtpCurl eftpPrincipal(estado.ajustes, [&] {
        // The pointer is cleared as it is used, so the window is closed once and not touched again
        // by later calls while it is being deleted.
        if (ventana)
            std::exchange(ventana, nullptr)->close();
    });
    eftpPrincipal.ponPuerto(noticias.puerto());
    v.ftpPrincipal = &eftpPrincipal;
    v.boletin = [&] {
        ServiciosQuembral::Actualiza_Boletin(false, eftpPrincipal, estado, v.avisos, [](const QString&, bool) {});
    };
    EntornoTransferencia::escribe(v.entorno.valEnv(), QStringLiteral("M1234007.351"));
    v.ventana->listas().agregaDobleClic(QStringLiteral("M1234007.351"));

    v.ventana->Opciones_PreVal(QStringLiteral("enviar"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Ended at once: not by the server's silence, which the refresh would have reported.
    EXPECT_TRUE(v.avisos.grabados().textos().isEmpty()) << v.avisos.grabados().textos().join(u'|').toStdString();
    EXPECT_TRUE(v.ventana.isNull());
    // The main window's client outlives the transfer window and must be free for its next use.
    EXPECT_FALSE(eftpPrincipal.ocupado());
    // The part of the news file received before the cut must not be left as if it were whole.
    EXPECT_FALSE(QFile::exists(v.entorno.raizC() + QStringLiteral("/InfoQOR.txt")));
}

TEST(frmPreValEnvio, laCajaDeCierreDuranteUnTickLoTerminaYLuegoCierra)
{
    VentanaConServidor c;
    ASSERT_TRUE(c.iniciado);
    frmPreVal& ventana = c.v.abre();
    EntornoTransferencia::escribe(c.v.entorno.valEnv(), QStringLiteral("C1234002.351"));
    ventana.listas().agregaDobleClic(QStringLiteral("C1234002.351"));
    // Registers the row without sending, so the tick is what uses the FTP client and fires the
    // hook.
    ventana.Opciones_PreVal(QStringLiteral("recibir"));
    ASSERT_EQ(ventana.listas().recepcion().cuenta(), 1);
    c.servidor.ponArchivo(QStringLiteral("/ag1234/C1234002.err"), "respuesta\r\n");
    c.durante = [&] { ventana.close(); };

    ventana.tmrPreVal_Timer();
    c.eliminaPendientes();

    EXPECT_TRUE(c.v.ventana.isNull());
    EXPECT_TRUE(c.v.avisos.grabados().textos().isEmpty());
    // The answer is still on the server for the next opening.
    EXPECT_FALSE(c.servidor.archivo(QStringLiteral("/ag1234/C1234002.err")).isEmpty());
}

TEST(frmPreValEnvio, losBotonesEnviarYDetener)
{
    VentanaConServidor c;
    ASSERT_TRUE(c.iniciado);
    frmPreVal& ventana = c.v.abre();
    EntornoTransferencia::escribe(c.v.entorno.valEnv(), QStringLiteral("M1234007.351"));
    ventana.listas().agregaDobleClic(QStringLiteral("M1234007.351"));

    ventana.controles().botones.value(QStringLiteral("enviar"))->trigger();
    // The click returns when the send has ended, so the server can be checked at once.
    EXPECT_FALSE(c.servidor.archivo(QStringLiteral("/valin/M1234007.351")).isEmpty());
    EXPECT_EQ(ventana.listas().recepcion().cuenta(), 1);
    EXPECT_TRUE(ventana.controles().tmrPreVal->isActive());
    // Sending starts the timer with the initial interval; the longer one is set by the first tick.
    EXPECT_EQ(ventana.controles().tmrPreVal->interval(), SondeoPreVal::INTERVALO_INICIAL);

    // The reply is queued first, because stopping with the timer active asks for confirmation.
    c.v.avisos.grabados().responde(Avisos::Respuesta::Si);
    ventana.controles().botones.value(QStringLiteral("detener"))->trigger();
    EXPECT_FALSE(ventana.controles().tmrPreVal->isActive());
    EXPECT_TRUE(ventana.listas().recepcion().vacia());
}
