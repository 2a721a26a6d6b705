#include "transfer/logica/IconoArchivo.h"

#include "platform/texto/LectorTexto.h"
#include "transfer/logica/Enrutamiento.h"
#include "transfer/logica/NombresArchivo.h"

#include <QFileInfo>

int IconoArchivo::deLineaPago(const QByteArray& primeraLinea)
{
    bool esNumero = false;
    const int clave = primeraLinea.mid(2, 2).trimmed().toInt(&esNumero);
    if (!esNumero)
        return PAGO_OTRO;
    switch (clave) {
    case 3:
        return 12;
    case 5:
        return 3;
    case 8:
        return 4;
    case 9:
        return 7;
    case 11:
        return 5;
    default:
        return PAGO_OTRO;
    }
}

std::optional<int> IconoArchivo::deArchivo(const QString& nombre, const QString& carpetaPago, const MapaRutas& rutas)
{
    switch (NombresArchivo::tipo(nombre).unicode()) {
    case 'M':
    case 'C':
    case 'D':
        return VALIDACION;
    case 'S':
        return SAGARPA;
    case 'P':
        return PROFEPA;
    case 'E': {
        const QString ruta = Enrutamiento::archivoEn(rutas, carpetaPago, nombre);
        if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
            return std::nullopt;
        LectorTexto lector;
        lector.abre(ruta);
        return deLineaPago(lector.siguienteLinea().value_or(QByteArray()));
    }
    default:
        return std::nullopt;
    }
}
