/*
 * Runs the dialogue modally, returning its result code once it closes.
 */
#include "platform/avisos/Dialogos.h"

#include <QDialog>

int DialogosQt::ejecuta(QDialog& dialogo)
{
    return dialogo.exec();
}
