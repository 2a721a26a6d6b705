/*
 * Settles the program on a Spanish locale and keeps at most one Qt translator of its own installed
 * between calls.
 */
#include "platform/idioma/Idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

QLocale Idioma::delPrograma(const QLocale& sistema)
{
    // Any Spanish variant is kept whole, so its regional date and number formats survive.
    if (sistema.language() == QLocale::Spanish)
        return sistema;
    return QLocale(QLocale::Spanish, QLocale::Mexico);
}

bool Idioma::prepara(const QLocale& sistema)
{
    const QLocale programa = delPrograma(sistema);
    QLocale::setDefault(programa);

    // Becomes null if the application object, the translator's parent, deletes it first, which
    // prevents a second delete.
    static QPointer<QTranslator> instalado;
    if (instalado) {
        QCoreApplication::removeTranslator(instalado);
        delete instalado.data();
    }
    auto* textosQt = new QTranslator(QCoreApplication::instance());
    if (!textosQt->load(programa, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete textosQt;
        return false;
    }
    QCoreApplication::installTranslator(textosQt);
    instalado = textosQt;
    return true;
}
