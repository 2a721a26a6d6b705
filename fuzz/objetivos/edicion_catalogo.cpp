// The catalogue edition on the first line of "revact.txt": its first four characters, which must be
// four decimal digits before they name the archive and the database it unpacks to.
#include "catalogue/logica/EdicionCatalogo.h"
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QList<QByteArray> lineas = separaLineas(Fuzz::bytes(datos, tamano));
    if (lineas.isEmpty())
        return 0;
    const QByteArray& linea = lineas.front();
    bool digitos = linea.size() >= 4;
    for (qsizetype i = 0; i < 4 && digitos; ++i)
        digitos = linea[i] >= '0' && linea[i] <= '9';

    const Resultado<QString> edicion = EdicionCatalogo::deLinea(linea);
    ZV_EXIGE(edicion.ok() == digitos, edicion ? *edicion : edicion.error().texto());
    if (!edicion) {
        ZV_EXIGE(edicion.error().numero == NumeroError::TIPOS_NO_COINCIDEN, edicion.error().texto());
        return 0;
    }
    ZV_EXIGE(*edicion == CodigoWindows::decodifica(linea.left(4)), *edicion);
    const QString base = QStringLiteral("ACTE") + *edicion + QStringLiteral(".mdb");
    ZV_EXIGE(EdicionCatalogo::nombreBase(*edicion) == base &&
                 EdicionCatalogo::nombreArchivo(*edicion) == base + QStringLiteral(".mz"),
             *edicion);
    return 0;
}
