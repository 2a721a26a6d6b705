/*
 * Checks the edition number at the start of a version line and builds the file names from it. The
 * number stays text, because its leading zeros are part of those names.
 */
#include "catalogue/logica/EdicionCatalogo.h"

#include "platform/texto/CodigoWindows.h"

namespace
{
constexpr qsizetype LARGO_EDICION = 4;
} // namespace

Resultado<QString> EdicionCatalogo::deLinea(const QByteArray& linea)
{
    // "0412abc" gives "0412"; "41" is padded to "41  " and fails at the first blank.
    const QByteArray cuatro = linea.left(LARGO_EDICION).leftJustified(LARGO_EDICION, ' ');
    for (const char c : cuatro) {
        if (c < '0' || c > '9')
            return Error{NumeroError::TIPOS_NO_COINCIDEN,
                         QStringLiteral("No coinciden los tipos: la edición del catálogo '%1' no son cuatro dígitos.")
                             .arg(CodigoWindows::decodifica(cuatro))};
    }
    return QString::fromLatin1(cuatro);
}

QString EdicionCatalogo::nombreArchivo(const QString& edicion)
{
    return nombreBase(edicion) + QStringLiteral(".mz");
}

QString EdicionCatalogo::nombreBase(const QString& edicion)
{
    return QStringLiteral("ACTE") + edicion + QStringLiteral(".mdb");
}
