#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// For tests: the user's click on a shown window's close box, delivered as the window system delivers
// it (a spontaneous close event to the window), unlike a close from code. True when the window closed.
inline bool pulsaCasillaDeCierre(QWidget& ventana)
{
    QWindow* nativa = ventana.windowHandle();
    if (!nativa)
        return false;
    QCloseEvent cierre;
    QSpontaneKeyEvent::setSpontaneous(&cierre);
    QApplication::instance()->notify(nativa, &cierre);
    return cierre.isAccepted();
}
