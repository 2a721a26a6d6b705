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

// The failure of a server action as the send run words it: login refused, no connection with the
// hint by access type, or the number and description.
QString falloServidor(const Error& error, int tipoAcceso);

// The send run and the registration run.
QString sinArchivosEnvio();
QString sinArchivosRecepcion();
// The retry questions of a missing drive or folder (68) and a locked file (70).
QString preguntaRutaNoEncontrada(const QString& archivo);
QString preguntaBloqueado(const QString& archivo);
// A send or registration run is already under way in the window.
QString envioEnCurso();

// The polling.
QString preguntaDetener();
// The failure of a polling tick: login refused, no connection with the hint, or the number and
// description.
QString falloSondeo(const Error& error, int tipoAcceso);
// An arrived answer that could not be filed in its answer folder.
QString respuestaNoGuardada(const QString& archivo, const Error& error);
} // namespace MensajesTransferencia
