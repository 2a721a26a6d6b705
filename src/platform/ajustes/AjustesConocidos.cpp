/*
 * Holds the fixed table of setting names, with a description of each and the moment a new value
 * takes effect, and hands it out whole or one entry at a time. The table lives as long as the
 * program, so the span and the pointers stay valid and no caller frees them.
 */
#include "platform/ajustes/AjustesConocidos.h"

namespace
{
using Efecto = AjusteConocido::Efecto;

// Every name that Ajustes::guardaPorNombre takes: it refuses any other.
constexpr AjusteConocido AJUSTES[] = {
    {"usuario_actualizacion", "usuario de la cuenta de actualización del servidor", Efecto::Inmediato},
    {"raiz_c", "carpeta que hace las veces de C:\\", Efecto::AlArrancar},
    {"sumando", "sumando del cifrado de las contraseñas guardadas (0 a 255)", Efecto::Inmediato},
    {"segundos_conexion", "segundos de espera para conectar con el servidor", Efecto::Inmediato},
    {"segundos_inactividad", "segundos sin respuesta del servidor antes de dejar la operación", Efecto::Inmediato},
    {"tope_descarga_mb", "tamaño máximo de una descarga, en MiB (512 si no se ajusta); una descarga mayor se detiene y no deja nada",
     Efecto::Inmediato},
    {"carpeta_pdf", "carpeta donde cada documento impreso se guarda como PDF, sin ventana (vacío: vista previa)",
     Efecto::Inmediato},
    {"papel", "papel de los documentos que van a archivos PDF: a4 o carta (a4 si no se ajusta)", Efecto::Inmediato},
};
} // namespace

std::span<const AjusteConocido> ajustesConocidos()
{
    return AJUSTES;
}

const AjusteConocido* ajusteConocido(const QString& nombre)
{
    // Goes through by reference, since the address returned must be the table's own entry. Names
    // match exactly, case included: "Papel" finds nothing.
    for (const AjusteConocido& ajuste : AJUSTES)
        if (nombre == QLatin1String(ajuste.nombre))
            return &ajuste;
    return nullptr;
}
