// The payment-password file cfps<patente>.rgs as the server may send it, and the unscrambling of its
// password as the send run does it.
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"
#include "shell/logica/Ayudas.h"
#include "transfer/logica/ArchivoClave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray entrada = Fuzz::bytes(datos, tamano);
    const QList<QByteArray> lineas = separaLineas(entrada);
    const auto leido = ArchivoClave::lee(entrada);
    if (!leido) {
        ZV_EXIGE(lineas.isEmpty() && leido.error().numero == ArchivoClave::LECTURA_TRAS_EL_FINAL,
                 leido.error().texto());
        return 0;
    }
    ZV_EXIGE(!lineas.isEmpty(), QStringLiteral("leído sin líneas"));

    // The flag is the first character of the first line, the password the rest of it.
    const QString linea = CodigoWindows::decodifica(lineas.front());
    ZV_EXIGE(leido->exige == linea.left(1) && leido->claveCifrada == linea.mid(1), linea);

    // Written back, the file reads the same; a missing flag is written "N".
    const auto otra = ArchivoClave::lee(ArchivoClave::contenido(leido->exige, leido->claveCifrada));
    const QString bandera = leido->exige.isEmpty() ? ArchivoClave::exigeSinArchivo() : leido->exige;
    ZV_EXIGE(otra && otra->exige == bandera && otra->claveCifrada == leido->claveCifrada, linea);

    const auto clave = Decodifica_Cadena(leido->claveCifrada, Ajustes::SUMANDO_PREDETERMINADO);
    if (clave) {
        const auto vuelta = Codifica_Cadena(*clave, Ajustes::SUMANDO_PREDETERMINADO);
        ZV_EXIGE(vuelta && *vuelta == leido->claveCifrada, linea);
    } else {
        ZV_EXIGE(clave.error().numero == NumeroError::ARGUMENTO_INVALIDO ||
                     clave.error().numero == NumeroError::DESBORDAMIENTO,
                 clave.error().texto());
    }
    return 0;
}
