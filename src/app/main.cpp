/*
 * Starts the process in one of two ways, chosen by the arguments: a console run that carries out a
 * settings command and exits with its status, or the window application.
 */
#include "app/LineaDeOrdenes.h"
#include "app/Programa.h"
#include "platform/ajustes/Ajustes.h"
#include "platform/archivos/ArchivosPrivados.h"
#include "platform/avisos/AvisosQt.h"
#include "platform/idioma/Idioma.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    // Comes before both branches, so it is in force before either creates anything.
    ArchivosPrivados::restringeCreacion();
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    // This branch needs only QCoreApplication, so it runs without a display.
    if (LineaDeOrdenes::esConfiguracion(argumentos)) {
        QCoreApplication aplicacion(argc, argv);
        Ajustes ajustes;
        QTextStream entrada(stdin);
        QTextStream salida(stdout);
        QTextStream error(stderr);
        return LineaDeOrdenes::ejecuta(argumentos, ajustes, entrada, salida, error);
    }

    QApplication aplicacion(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zuvuzo"));
    Idioma::prepara();
    AvisosQt avisos;
    Programa::Opciones opciones;
    opciones.carpetaPrograma = QApplication::applicationDirPath();
    Programa programa(avisos, opciones);
    // A non-zero status ends the process without entering the event loop.
    if (const int codigo = programa.arranca())
        return codigo;
    return QApplication::exec();
}
