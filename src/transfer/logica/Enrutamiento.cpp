/*
 * Decides from the first letter of a file's name where it is read, which server folder receives
 * it, and the names and folder of its answers. enruta() joins the table row, the configuration
 * fields and the server folders held in the shared state into one Ruta. Nothing is cached, so a
 * changed setting counts from the next call.
 */
#include "transfer/logica/Enrutamiento.h"

#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"
#include "transfer/logica/NombresArchivo.h"

#include <array>

namespace
{
using Enrutamiento::CarpetaIngreso;
namespace Campo = Enrutamiento::Campo;

// Columns: type letter, field of the send folder, server folder, field of the second answer's
// folder. A 'P' file, for example, is read from field 19, goes up to Dir_valin and has its second
// answer stored in field 20. A new letter also needs its case in ArchivoVal(), and in
// ArchivoPrev() if it brings a first answer.
const std::array<Enrutamiento::Tipo, 6> TABLA = {{
    {QLatin1Char('M'), Campo::VAL_ENV, CarpetaIngreso::Validacion, Campo::VAL_REC},
    {QLatin1Char('C'), Campo::VAL_ENV, CarpetaIngreso::Validacion, Campo::VAL_REC},
    {QLatin1Char('D'), Campo::VAL_ENV, CarpetaIngreso::Validacion, Campo::VAL_REC},
    {QLatin1Char('E'), Campo::PAG_ENV, CarpetaIngreso::Pago, Campo::PAG_REC},
    {QLatin1Char('S'), Campo::SAG_ENV, CarpetaIngreso::Sagarpa, Campo::SAG_REC},
    {QLatin1Char('P'), Campo::PROF_ENV, CarpetaIngreso::Validacion, Campo::PROF_REC},
}};

QString carpetaIngreso(CarpetaIngreso ingreso, const EstadoCompartido& estado)
{
    switch (ingreso) {
    case CarpetaIngreso::Validacion:
        return estado.Dir_valin;
    case CarpetaIngreso::Pago:
        return estado.Dir_pagin;
    case CarpetaIngreso::Sagarpa:
        return estado.Dir_sagin;
    }
    return {};
}
} // namespace

std::optional<Enrutamiento::Tipo> Enrutamiento::tipoDe(const QString& nombre)
{
    const QChar letra = NombresArchivo::tipo(nombre);
    for (const Tipo& t : TABLA) {
        if (t.letra == letra)
            return t;
    }
    return std::nullopt;
}

// Only M and D bring a first answer; the empty name for the rest is what callers test to know
// there is none.
QString Enrutamiento::ArchivoPrev(const QString& nombre)
{
    switch (NombresArchivo::tipo(nombre).unicode()) {
    case 'M':
        return QStringLiteral("k") + NombresArchivo::cola(nombre);
    case 'D':
        return NombresArchivo::raiz(nombre) + QStringLiteral("erp");
    default:
        return {};
    }
}

QString Enrutamiento::ArchivoVal(const QString& nombre)
{
    switch (NombresArchivo::tipo(nombre).unicode()) {
    case 'M':
    case 'C':
    case 'D':
        return NombresArchivo::raiz(nombre) + QStringLiteral("err");
    case 'E':
        return QStringLiteral("a") + NombresArchivo::cola(nombre);
    case 'S':
        return QStringLiteral("x") + NombresArchivo::cola(nombre);
    case 'P':
        return QStringLiteral("q") + NombresArchivo::cola(nombre);
    default:
        return {};
    }
}

std::optional<Enrutamiento::Ruta> Enrutamiento::enruta(const QString& nombre, const CamposConfiguracion& campos,
                                                       const EstadoCompartido& estado)
{
    const std::optional<Tipo> t = tipoDe(nombre);
    if (!t)
        return std::nullopt;
    // PassBanAceptado must be settled before routing: while it is false, payment files are passed
    // over like unknown letters.
    if (t->letra == QLatin1Char('E') && !estado.PassBanAceptado)
        return std::nullopt;
    Ruta ruta;
    // An empty path here does not stop the routing; the later copy reports the missing folder.
    ruta.archivoLocal = archivoEn(estado.rutas, campos.campo(t->campoEnvio), nombre);
    ruta.carpetaIngreso = carpetaIngreso(t->ingreso, estado);
    ruta.ArchivoPrev = ArchivoPrev(nombre);
    ruta.ArchivoVal = ArchivoVal(nombre);
    ruta.RutaDest = campos.campo(t->campoDestino);
    return ruta;
}

QString Enrutamiento::archivoEn(const MapaRutas& rutas, const QString& carpeta, const QString& nombre)
{
    // A field holding only spaces counts as not configured too.
    if (carpeta.trimmed().isEmpty())
        return {};
    return rutas.archivo(carpeta, nombre);
}

QString Enrutamiento::carpetaPrimeraRespuesta(const CamposConfiguracion& campos)
{
    return campos.campo(Campo::VAL_REC);
}
