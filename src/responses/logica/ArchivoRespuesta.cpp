/*
 * Accepts a name only if it is a single path component, without slashes or null characters.
 */
#include "responses/logica/ArchivoRespuesta.h"

bool ArchivoRespuesta::esNombreSimple() const
{
    return !m_nombre.isEmpty() && m_nombre != QLatin1String(".") && m_nombre != QLatin1String("..") &&
           !m_nombre.contains(QLatin1Char('/')) && !m_nombre.contains(QLatin1Char('\\')) && !m_nombre.contains(QChar());
}
