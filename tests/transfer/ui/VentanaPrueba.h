#pragma once

#include "../AvisosConAccion.h"
#include "../EntornoTransferencia.h"
#include "ayudas/DialogosGuionados.h"
#include "ayudas/ClienteFtpFalso.h"
#include "transfer/ventanas/ModuloTransferencia.h"
#include "transfer/ventanas/frmPreVal.h"

#include <QListWidget>
#include <QPointer>
#include <QTreeView>

#include <memory>

// For tests: the transfer subsystem over a test environment, its messages recorded, its modal dialogs
// scripted, and the main window's FTP control a fake unless a test gives a real one.
class VentanaPrueba
{
public:
    VentanaPrueba()
        : modulo(
              ModuloTransferencia::Servicios{*entorno.estado, entorno.campos, avisos, &dialogos,
                                             [this]() -> ClienteFtp& { return ftpPrincipal ? *ftpPrincipal : falso; },
                                             [this] {
                                                 if (boletin)
                                                     boletin();
                                             },
                                             [this] { return creaFtp(); }, nullptr})
    {
    }

    frmPreVal& abre()
    {
        if (!ventana)
            ventana = modulo.creaVentana();
        ventana->show();
        return *ventana;
    }

    QStringList archivos() const
    {
        QStringList textos;
        for (int i = 0; i < ventana->controles().lvwArchivos->count(); ++i)
            textos.append(ventana->controles().lvwArchivos->item(i)->text());
        return textos;
    }

    QStringList envio() const
    {
        QStringList textos;
        ListaEnvio& lista = ventana->listas().envio();
        for (qsizetype i = 0; i < lista.cuenta(); ++i)
            textos.append(lista.fila(i).texto);
        return textos;
    }

    // Selects a row of one of the two lists as a click would.
    void elige(int lista, qsizetype fila) const
    {
        QTreeView* vista = ventana->controles().lvwPreVal[lista];
        vista->setCurrentIndex(vista->model()->index(static_cast<int>(fila), 0));
    }

    EntornoTransferencia entorno;
    AvisosConAccion avisos;
    DialogosGuionados dialogos;
    ClienteFtpFalso falso;
    ClienteFtp* ftpPrincipal = nullptr;
    // The main window's news refresh, which the send run calls first; nothing unless a test gives one.
    std::function<void()> boletin;
    // The window's own FTP controls.
    std::function<std::unique_ptr<ClienteFtp>()> creaFtp = [] { return std::make_unique<ClienteFtpFalso>(); };
    ModuloTransferencia modulo;
    QPointer<frmPreVal> ventana;
};
