#pragma once

#include "platform/avisos/Avisos.h"
#include "platform/ftp/ClienteFtp.h"
#include "shell/logica/EstadoCompartido.h"

#include <QString>

#include <functional>

// The main window's two services of the association's update account: the news refresh and the
// sending of the payment password. Both work on the main window's FTP control.
namespace ServiciosQuembral
{
// Sets the news line: its text and whether it scrolls.
using PonBoletin = std::function<void(const QString& caption, bool play)>;

// Downloads InfoQOR.txt, turns it into the news sentence and puts it on the news line. boton true:
// the user asked and hears about refused logins and missing connections; false: those stay quiet.
void Actualiza_Boletin(bool boton, ClienteFtp& ftp, EstadoCompartido& estado, Avisos& avisos,
                       const PonBoletin& ponBoletin);

QString nombreArchivoPassword(qint16 patente);
QByteArray contenidoArchivoPassword(qint16 patente, const QString& password);

// Writes PASS<patente>.TXT, uploads it into the update folder and deletes it on every path.
void Envia_Password(ClienteFtp& ftp, EstadoCompartido& estado, Avisos& avisos);
} // namespace ServiciosQuembral
