#include "transfer/logica/CopiaTrabajo.h"

#include <QDir>
#include <QFileInfo>

CopiaTrabajo::CopiaTrabajo(const MapaRutas& rutas, const QString& nombre)
    : m_carpeta(rutas.carpetaTrabajo()), m_nombre(nombre), m_archivo(m_carpeta + QLatin1Char('/') + nombre)
{
}

Fallo CopiaTrabajo::crea()
{
    if (!QFileInfo(m_carpeta).isDir())
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                     QStringLiteral("No se encuentra la carpeta de trabajo %1.").arg(QDir::toNativeSeparators(m_carpeta))};
    // The passing file is the copy, never put in place; work copies that a killed run left here go first.
    if (!m_archivo.abre())
        return Error{NumeroError::PERMISO_DENEGADO,
                     QStringLiteral("No se pudo crear la copia de trabajo de %1 en %2: %3")
                         .arg(m_nombre, QDir::toNativeSeparators(m_carpeta), m_archivo.error())};
    m_archivo.archivo().close();
    m_ruta = m_archivo.archivo().fileName();
    return std::nullopt;
}
