#include "platform/archivos/ListaArchivos.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace
{
// "*" any run of characters, "?" one character; "*.*" also matches a name without a dot, as on Windows.
QRegularExpression expresionDe(const QString& patron)
{
    if (patron == QLatin1String("*.*"))
        return QRegularExpression(QStringLiteral("^.*$"));
    QString regex = QStringLiteral("^");
    for (QChar c : patron) {
        if (c == QLatin1Char('*'))
            regex += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            regex += QLatin1Char('.');
        else
            regex += QRegularExpression::escape(QString(c));
    }
    regex += QLatin1Char('$');
    return QRegularExpression(regex, QRegularExpression::CaseInsensitiveOption);
}
} // namespace

QStringList listaArchivos(const QString& carpeta, const QString& patrones)
{
    QList<QRegularExpression> expresiones;
    for (const QString& patron : patrones.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString limpio = patron.trimmed();
        if (limpio.isEmpty())
            continue;
        expresiones.append(expresionDe(limpio));
    }
    if (carpeta.isEmpty())
        return {};
    const QDir dir(carpeta);
    QStringList nombres;
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        const bool coincide = std::any_of(expresiones.cbegin(), expresiones.cend(),
                                          [&](const QRegularExpression& e) { return e.match(nombre).hasMatch(); });
        if (coincide)
            nombres.append(nombre);
    }
    std::sort(nombres.begin(), nombres.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return nombres;
}
