#include "app/LineaDeOrdenes.h"

#include "platform/ajustes/Ajustes.h"

#include <QTextStream>

bool LineaDeOrdenes::esConfiguracion(const QStringList& argumentos)
{
    return argumentos.size() >= 2 && argumentos[1].startsWith(QLatin1String("--"));
}

int LineaDeOrdenes::ejecuta(const QStringList& argumentos, Ajustes& ajustes, QTextStream& entrada, QTextStream& error)
{
    const QString orden = argumentos.value(1);
    if (orden == QLatin1String("--ajusta")) {
        const QString asignacion = argumentos.value(2);
        const qsizetype igual = asignacion.indexOf(QLatin1Char('='));
        QString motivo;
        if (igual > 0 && ajustes.ponPorNombre(asignacion.left(igual), asignacion.mid(igual + 1), &motivo))
            return 0;
        error << "Ajuste no válido: " << asignacion << (motivo.isEmpty() ? QString() : " (" + motivo + ")") << "\n";
        return 2;
    }
    if (orden == QLatin1String("--clave-actualizacion")) {
        if (ajustes.ponClaveActualizacion(entrada.readLine()))
            return 0;
        error << "No se pudo guardar la contraseña de la cuenta de actualización.\n";
        return 2;
    }
    error << "Opción desconocida: " << orden << "\n";
    return 2;
}
