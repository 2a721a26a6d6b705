#pragma once

#include "platform/comun/Error.h"
#include "platform/ftp/ClienteFtp.h"
#include "shell/logica/EstadoCompartido.h"

#include <QString>

// The four steps through which every window talks to the server, on an FTP control the window owns.
// Each returns when the control has finished; after one that succeeds the control has let the
// pending events run. A failure carries the control's number (NumeroFtp) and the routine stops there.

// Opens a session: with the update account of the settings when actualiza is true, otherwise with the
// broker's "ag" + four-digit patente and ClaveFTP. When the saved parameters row says proxy, the host
// is its ip_proxy and the user name gets "@" and Servidor.
Fallo Conecta_Servidor(ClienteFtp& ftp, bool actualiza, const EstadoCompartido& estado);

// Uploads the file of the local folder ("C:", "C:\VazadeRud" or a native folder) into the remote folder
// ("/update") under the same name.
Fallo Envia_Archivo(ClienteFtp& ftp, const QString& carpetaLocal, const QString& carpetaRemota,
                    const QString& nombre, const EstadoCompartido& estado);

// Downloads the remote file into the local folder under the same name.
Fallo Recibe_Archivo(ClienteFtp& ftp, const QString& carpetaLocal, const QString& carpetaRemota,
                     const QString& nombre, const EstadoCompartido& estado);

// Closes the session; a control with none open is left as it is.
Fallo Desconecta_Servidor(ClienteFtp& ftp);
