#include "platform/rutas/MapaRutas.h"

#include "platform/archivos/ArchivosPrivados.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <utility>

namespace
{
// Below a device, where nothing can be listed, read, made or written. The refused name follows as
// one part, its separators all backslashes, so that no cleaning of the path can climb out of it.
const QString LUGAR_INEXISTENTE = QStringLiteral("/dev/null/");
} // namespace

MapaRutas::MapaRutas(QString raizC, QString carpetaPrograma)
    : m_raizC(QDir::cleanPath(std::move(raizC))), m_carpetaPrograma(QDir::cleanPath(std::move(carpetaPrograma)))
{
}

QString MapaRutas::carpetaTrabajo() const
{
    return m_raizC + QStringLiteral("/VazadeRud");
}

QString MapaRutas::carpeta(const QString& nombre) const
{
    QString ruta = nombre;
    const bool unidadC = ruta.size() >= 2 && ruta[1] == QLatin1Char(':') && ruta[0].toLower() == QLatin1Char('c');
    if (!unidadC)
        return ruta.size() > 1 && ruta.endsWith(QLatin1Char('/')) ? ruta.chopped(1) : ruta;
    ruta = ruta.mid(2);
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList partes = ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (partes.contains(QStringLiteral("..")))
        return LUGAR_INEXISTENTE + QString(nombre).replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString resultado = m_raizC;
    for (const QString& parte : partes)
        resultado = archivo(resultado, parte);
    return resultado;
}

QString MapaRutas::archivo(const QString& carpeta, const QString& nombre) const
{
    const QString base = this->carpeta(carpeta);
    const QString directa = base + QLatin1Char('/') + nombre;
    if (QFile::exists(directa))
        return directa;
    // The names alone, read as the folder gives them (a folder of thousands of answers is read
    // for each new one).
    QDirIterator entradas(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entradas.hasNext()) {
        entradas.next();
        if (entradas.fileName().compare(nombre, Qt::CaseInsensitive) == 0)
            return base + QLatin1Char('/') + entradas.fileName();
    }
    return directa;
}

bool MapaRutas::preparaRaiz() const
{
    return ArchivosPrivados::creaCarpeta(m_raizC) && ArchivosPrivados::creaCarpeta(carpetaTrabajo());
}

QString raizCPredeterminada()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zuvuzo/C");
}
