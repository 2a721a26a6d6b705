#include "platform/ajustes/Ajustes.h"
#include "platform/avisos/AvisosQt.h"
#include "app/Programa.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace
{
// "--ajusta NOMBRE=VALOR" and "--clave-actualizacion" (password from standard input) set the settings
// without a window; the status, or -1 when the arguments ask for nothing of the kind.
int configuraDesdeLinea(int argc, char** argv)
{
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    if (argumentos.size() < 2 || !argumentos[1].startsWith(QLatin1String("--")))
        return -1;
    // No window and no display are needed to change a setting.
    QCoreApplication aplicacion(argc, argv);
    Ajustes ajustes;
    QTextStream error(stderr);
    if (argumentos.size() >= 3 && argumentos[1] == QLatin1String("--ajusta")) {
        const QString asignacion = argumentos[2];
        const qsizetype igual = asignacion.indexOf(QLatin1Char('='));
        if (igual > 0 && ajustes.ponPorNombre(asignacion.left(igual), asignacion.mid(igual + 1)))
            return 0;
        error << "Ajuste no válido: " << asignacion << "\n";
        return 2;
    }
    if (argumentos.size() >= 2 && argumentos[1] == QLatin1String("--clave-actualizacion")) {
        QTextStream entrada(stdin);
        const QString clave = entrada.readLine();
        if (ajustes.ponClaveActualizacion(clave))
            return 0;
        error << "No se pudo guardar la contraseña de la cuenta de actualización.\n";
        return 2;
    }
    error << "Opción desconocida: " << argumentos[1] << "\n";
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    const int configurado = configuraDesdeLinea(argc, argv);
    if (configurado >= 0)
        return configurado;

    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuvuzo"));
    AvisosQt avisos;
    Programa::Opciones opciones;
    opciones.carpetaPrograma = QApplication::applicationDirPath();
    Programa programa(avisos, opciones);
    if (const int codigo = programa.arranca())
        return codigo;
    return QApplication::exec();
}
