// Zuvuzo.ini as start-up reads it, and the database folder it names mapped on this machine.
#include "comun/EntornoFuzz.h"
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Arranque.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    Fuzz::Entorno& e = Fuzz::entorno();
    const QByteArray contenido = Fuzz::bytes(datos, tamano);
    const auto carpeta = Arranque::carpetaDeIni(contenido);

    // From the file, as start-up reads it: the same.
    Fuzz::escribe(e.rutas.carpetaPrograma() + QStringLiteral("/Zuvuzo.ini"), contenido);
    const auto leida = Arranque::leeZuvuzoIni(e.rutas.carpetaPrograma());
    ZV_EXIGE(leida.ok() == carpeta.ok() &&
                 (leida ? *leida == *carpeta : leida.error().numero == carpeta.error().numero),
             QStringLiteral("el archivo se lee distinto"));

    qsizetype fin = 0;
    while (fin < contenido.size() && contenido[fin] != '\r' && contenido[fin] != '\n')
        ++fin;
    const QString linea = CodigoWindows::decodifica(contenido.left(fin));
    if (!carpeta) {
        ZV_EXIGE(carpeta.error().numero == (contenido.isEmpty() ? 62 : NumeroError::ARGUMENTO_INVALIDO) &&
                     (contenido.isEmpty() || linea.size() < 8),
                 carpeta.error().texto());
        return 0;
    }
    // Line 1 from its ninth character, without the blanks that end it.
    const QString& c = *carpeta;
    ZV_EXIGE(linea.size() >= 8 && linea.mid(8).startsWith(c) && linea.mid(8 + c.size()).trimmed().isEmpty() &&
                 (c.isEmpty() || !c.back().isSpace()),
             c);

    // A folder under "C:" stays inside the folder that stands for it, or maps nowhere at all.
    const bool enC = c.size() >= 2 && c[1] == QLatin1Char(':') && c[0].toLower() == QLatin1Char('c');
    if (enC) {
        const QString mapeada = e.rutas.carpeta(c);
        const QString limpia = QDir::cleanPath(mapeada);
        const QString& raiz = e.rutas.raizC();
        const bool dentro = limpia == raiz || limpia.startsWith(raiz + QLatin1Char('/'));
        const bool enNingunLado = !QFileInfo::exists(limpia) && !QFileInfo(QFileInfo(limpia).path()).isDir();
        ZV_EXIGE(dentro || enNingunLado, c + QStringLiteral(" -> ") + mapeada);
    }
    return 0;
}
