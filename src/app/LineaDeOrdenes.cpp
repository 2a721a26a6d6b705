/*
 * Carries out one command-line option against the stored settings and reports the outcome on the
 * streams the caller passes in. esConfiguracion tests the form of the first argument, and ejecuta
 * compares that same argument with the options it knows. Exit status 0 means done, 1 a setting
 * that was accepted but could not be saved, and 2 an unknown option, a refused setting or a
 * password that was not stored.
 */
#include "app/LineaDeOrdenes.h"

#include "platform/ajustes/Ajustes.h"
#include "platform/ajustes/AjustesConocidos.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

bool LineaDeOrdenes::esConfiguracion(const QStringList& argumentos)
{
    return argumentos.size() >= 2 && argumentos[1].startsWith(QLatin1String("--"));
}

namespace
{
void escribeAyuda(QTextStream& salida)
{
    salida << "Uso: zuvuzo [opción]; sin opción, abre el programa.\n"
           << "  --ajusta NOMBRE=VALOR    guarda un ajuste; los nombres:\n";
    // The width of -22 pads each name on the right, so the descriptions line up for names of up to
    // 22 characters.
    for (const AjusteConocido& ajuste : ajustesConocidos())
        salida << QStringLiteral("      %1 %2\n")
                      .arg(QString::fromUtf8(ajuste.nombre), -22)
                      .arg(QString::fromUtf8(ajuste.descripcion));
    salida << "  --clave-actualizacion    guarda la contraseña de la cuenta de actualización, leída de la entrada "
              "estándar\n"
           << "  --help                   muestra estas opciones\n";
}

// A name that is not found gets the second message; ejecuta asks only after guardaPorNombre has
// accepted the name.
QString cuandoSeAplica(const QString& nombre)
{
    const AjusteConocido* ajuste = ajusteConocido(nombre);
    return ajuste && ajuste->efecto == AjusteConocido::Efecto::AlArrancar
               ? QStringLiteral("Se aplica la próxima vez que se abra el programa.")
               : QStringLiteral("Se aplica de inmediato, también en el programa abierto.");
}
} // namespace

int LineaDeOrdenes::ejecuta(const QStringList& argumentos, Ajustes& ajustes, QTextStream& entrada,
                            QTextStream& salida, QTextStream& error)
{
    const QString orden = argumentos.value(1);
    if (orden == QLatin1String("--help")) {
        escribeAyuda(salida);
        return 0;
    }
    if (orden == QLatin1String("--ajusta")) {
        const QString asignacion = argumentos.value(2);
        // Only the first '=' separates, so "A=b=c" sets A to "b=c" and "A=" passes an empty value.
        // "=b" gives 0, and text without '=' or a missing argument gives -1; both are refused
        // before ajustes is touched.
        const qsizetype igual = asignacion.indexOf(QLatin1Char('='));
        const QString nombre = asignacion.left(igual);
        const QString valor = asignacion.mid(igual + 1);
        const Fallo fallo = igual > 0 ? ajustes.guardaPorNombre(nombre, valor)
                                      : Fallo(Error{NumeroError::ARGUMENTO_INVALIDO, QString()});
        if (!fallo) {
            salida << QStringLiteral("Ajuste guardado: %1 = \"%2\". ").arg(nombre, valor) << cuandoSeAplica(nombre)
                   << "\n";
            return 0;
        }
        if (fallo->numero != NumeroError::ARGUMENTO_INVALIDO) {
            error << "No se guardó el ajuste " << asignacion << ": " << fallo->descripcion << "\n";
            return 1;
        }
        const QString& motivo = fallo->descripcion;
        error << "Ajuste no válido: " << asignacion << (motivo.isEmpty() ? QString() : " (" + motivo + ")") << "\n";
        return 2;
    }
    if (orden == QLatin1String("--clave-actualizacion")) {
        // The password arrives as one line of input, which keeps it out of the process's argument
        // list.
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
