#include "app/LineaDeOrdenes.h"

#include "platform/ajustes/Ajustes.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

bool LineaDeOrdenes::esConfiguracion(const QStringList& argumentos)
{
    return argumentos.size() >= 2 && argumentos[1].startsWith(QLatin1String("--"));
}

namespace
{
const char* const AYUDA[] = {
    "Uso: zuvuzo [opción]; sin opción, abre el programa.",
    "  --ajusta NOMBRE=VALOR    pone un ajuste: usuario_actualizacion, raiz_c, sumando, segundos_conexion o "
    "segundos_inactividad",
    "  --clave-actualizacion    guarda la contraseña de la cuenta de actualización, leída de la entrada estándar",
    "  --help                   muestra estas opciones",
};
} // namespace

int LineaDeOrdenes::ejecuta(const QStringList& argumentos, Ajustes& ajustes, QTextStream& entrada,
                            QTextStream& salida, QTextStream& error)
{
    const QString orden = argumentos.value(1);
    if (orden == QLatin1String("--help")) {
        for (const char* linea : AYUDA)
            salida << QString::fromUtf8(linea) << "\n";
        return 0;
    }
    if (orden == QLatin1String("--ajusta")) {
        const QString asignacion = argumentos.value(2);
        const qsizetype igual = asignacion.indexOf(QLatin1Char('='));
        const Fallo fallo = igual > 0 ? ajustes.guardaPorNombre(asignacion.left(igual), asignacion.mid(igual + 1))
                                      : Fallo(Error{NumeroError::ARGUMENTO_INVALIDO, QString()});
        if (!fallo)
            return 0;
        if (fallo->numero != NumeroError::ARGUMENTO_INVALIDO) {
            error << "No se guardó el ajuste " << asignacion << ": " << fallo->descripcion << "\n";
            return 1;
        }
        const QString& motivo = fallo->descripcion;
        error << "Ajuste no válido: " << asignacion << (motivo.isEmpty() ? QString() : " (" + motivo + ")") << "\n";
        return 2;
    }
    if (orden == QLatin1String("--clave-actualizacion")) {
        if (ajustes.ponClaveActualizacion(entrada.readLine())) {
            const QString archivo = ajustes.archivoClaveActualizacion();
            salida << "Contraseña de la cuenta de actualización guardada "
                   << (QFileInfo::exists(archivo)
                           ? QStringLiteral("en el archivo privado %1.").arg(QDir::toNativeSeparators(archivo))
                           : QStringLiteral("en el llavero del escritorio."))
                   << "\n";
            return 0;
        }
        error << "No se pudo guardar la contraseña de la cuenta de actualización.\n";
        return 2;
    }
    error << "Opción desconocida: " << orden << ". Las opciones: zuvuzo --help\n";
    return 2;
}
