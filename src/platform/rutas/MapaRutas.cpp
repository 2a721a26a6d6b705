#include "platform/rutas/MapaRutas.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <utility>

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
    QString resultado = m_raizC;
    for (const QString& parte : ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts))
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
    QDir dir(m_raizC);
    if (!dir.exists() && !QDir().mkpath(m_raizC))
        return false;
    return QFile::setPermissions(m_raizC, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString raizCPredeterminada()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Zuvuzo/C");
}
