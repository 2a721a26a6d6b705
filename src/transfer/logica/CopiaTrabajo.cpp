#include "transfer/logica/CopiaTrabajo.h"

#include "platform/archivos/ArchivoAparte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
constexpr int INTENTOS = 16;
} // namespace

CopiaTrabajo::CopiaTrabajo(const MapaRutas& rutas, const QString& nombre)
    : m_carpeta(rutas.carpetaTrabajo()), m_nombre(nombre)
{
}

CopiaTrabajo::~CopiaTrabajo()
{
    if (!m_ruta.isEmpty())
        QFile::remove(m_ruta);
}

Fallo CopiaTrabajo::crea()
{
    if (!QFileInfo(m_carpeta).isDir())
        return Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                     QStringLiteral("No se encuentra la carpeta de trabajo %1.").arg(QDir::toNativeSeparators(m_carpeta))};
    // Work copies that a killed run left here go first.
    limpiaRestos(m_carpeta);
    QString motivo;
    for (int i = 0; i < INTENTOS; ++i) {
        const QString ruta = nombreDePaso(m_carpeta, m_nombre);
        QFile archivo(ruta);
        // NewOnly: a name that anyone made first is never taken.
        if (archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_ruta = ruta;
            return std::nullopt;
        }
        motivo = archivo.errorString();
        if (!QFileInfo::exists(ruta))
            break;
    }
    return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo crear la copia de trabajo de %1 en %2: %3")
                                                    .arg(m_nombre, QDir::toNativeSeparators(m_carpeta), motivo)};
}
