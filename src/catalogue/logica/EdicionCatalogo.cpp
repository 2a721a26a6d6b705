/*
 * Turns a line of text into an edition number and its file names, and moves an edition's rows
 * between memory and a receiver. entrega plays a ContenidoEdicion into a ReceptorEdicion and
 * ColectorEdicion does the reverse, so that what is collected can be replayed later in the same
 * table order.
 */
#include "catalogue/logica/EdicionCatalogo.h"

#include "catalogue/logica/NumerosActualizacion.h"
#include "platform/texto/CodigoWindows.h"

#include <QFileInfo>

namespace
{
constexpr qsizetype LARGO_EDICION = 4;
} // namespace

Resultado<QString> EdicionCatalogo::deLinea(const QByteArray& linea)
{
    // The padding makes a short line fail the digit test instead of yielding a short number: "0457
    // x" gives "0457", while "45" becomes "45" with two blanks and is refused.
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

Error EdicionCatalogo::ilegible(const QString& ruta, const QString& porque)
{
    return Error{NumeroActualizacion::FORMATO_NO_RECONOCIDO,
                 QStringLiteral("La base de datos de la edición %1 no se puede leer: %2.")
                     .arg(QFileInfo(ruta).fileName(), porque)};
}

Fallo ColectorEdicion::tabla(std::size_t indice)
{
    m_tabla = indice;
    return std::nullopt;
}

Fallo ColectorEdicion::fila(QVariantList valores)
{
    contenido.filas.at(m_tabla).append(std::move(valores));
    return std::nullopt;
}

Fallo EdicionCatalogo::entrega(const ContenidoEdicion& contenido, ReceptorEdicion& receptor)
{
    // An empty table must be announced too: Instalador counts the announcements and would refuse
    // the table after a skipped one.
    for (std::size_t i = 0; i < contenido.filas.size(); ++i) {
        if (Fallo f = receptor.tabla(i))
            return f;
        for (const QVariantList& fila : contenido.filas[i]) {
            if (Fallo f = receptor.fila(fila))
                return f;
        }
    }
    return std::nullopt;
}
