#pragma once

#include "platform/comun/Error.h"

#include <QString>

// The transfer window's wording.
namespace MensajesTransferencia
{
QString archivoNoExiste();
QString yaEnLista();
QString preguntaQuitaEnvio(const QString& archivo);
QString preguntaLimpiaEnvio();
QString preguntaQuitaRecepcion(const QString& archivo);

// The payment-password windows.
QString claveNoValida();
QString claveActualNoCoincide();
QString confirmacionNoCoincide();
// A change that did not reach the server: the password stays as it was.
QString cambioNoEnviado(const Error& error, int tipoAcceso);
// The server has the new password but the parameters row could not be saved.
QString cambioNoGuardado(const Error& error);
// The main window's control is serving another action.
QString controlOcupado();

// The failure of a server action as the send run words it: login refused, no connection with the
// hint by access type, or the number and description.
QString falloServidor(const Error& error, int tipoAcceso);
} // namespace MensajesTransferencia
