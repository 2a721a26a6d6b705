/*
 * Turns a PDF into words with positions by running pdftotext with -bbox and matching its page and
 * word tags with regular expressions. leePdf() walks the output page by page, converts points to
 * millimetres, and builds each page's text from the words gathered so far. Failures are reported
 * to the running test, and the caller still gets a usable, possibly empty, value.
 */
#include "LectorPdf.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{
// A point is 1/72 inch and an inch 25.4 mm, so a width of 595 points is about 209.9 mm.
constexpr double MM_POR_PUNTO = 25.4 / 72;

QString desescapa(QString texto)
{
    texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    texto.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    // The ampersand goes last: "&amp;lt;" must end as the literal "&lt;", and replacing it first
    // would turn it into "<".
    texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return texto;
}
} // namespace

QString DocumentoPdf::texto(int pagina) const
{
    QStringList textos;
    for (const PalabraPdf& p : palabras)
        if (pagina == 0 || p.pagina == pagina)
            textos.append(p.texto);
    return textos.join(QLatin1Char(' '));
}

PalabraPdf DocumentoPdf::palabra(const QString& buscada, int pagina) const
{
    for (const PalabraPdf& p : palabras)
        if (p.texto == buscada && (pagina == 0 || p.pagina == pagina))
            return p;
    // The word returned after this has pagina 0, which no real word has.
    ADD_FAILURE() << "no está la palabra " << buscada.toStdString() << " en la página " << pagina;
    return {};
}

DocumentoPdf leePdf(const QString& ruta)
{
    DocumentoPdf documento;
    QProcess proceso;
    proceso.start(QStringLiteral(ZV_PDFTOTEXT), {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    // waitForFinished() is also false when the program could not be started, so that case ends
    // here too.
    if (!proceso.waitForFinished(20000) || proceso.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext no lee " << ruta.toStdString() << ": "
                      << proceso.readAllStandardError().toStdString();
        return documento;
    }
    const QString html = QString::fromUtf8(proceso.readAllStandardOutput());
    static const QRegularExpression pagina(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression palabra(
        QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int numero = 0;
    qsizetype desde = 0;
    // Each pass takes the words between the last page tag and the next one. With two pages there
    // are three passes: the first only finds page 1, the second reads its words and finds page 2,
    // the third reads up to the end and stops.
    while (true) {
        const auto p = pagina.match(html, desde);
        const qsizetype fin = p.hasMatch() ? p.capturedStart() : html.size();
        for (auto it = palabra.globalMatch(html.mid(desde, fin - desde)); numero > 0 && it.hasNext();) {
            const auto w = it.next();
            documento.palabras.append({numero, desescapa(w.captured(5)), w.captured(1).toDouble() * MM_POR_PUNTO,
                                       w.captured(2).toDouble() * MM_POR_PUNTO, w.captured(3).toDouble() * MM_POR_PUNTO,
                                       w.captured(4).toDouble() * MM_POR_PUNTO});
        }
        // Must come before numero advances, while it still names the page whose words were just
        // added.
        if (numero > 0)
            documento.paginas.append(documento.texto(numero));
        if (!p.hasMatch())
            break;
        if (++numero == 1) {
            documento.ancho = p.captured(1).toDouble() * MM_POR_PUNTO;
            documento.alto = p.captured(2).toDouble() * MM_POR_PUNTO;
        }
        desde = p.capturedEnd();
    }
    return documento;
}

QStringList archivosPdf(const QString& carpeta)
{
    QStringList rutas;
    const QDir dir(carpeta);
    for (const QString& nombre : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        rutas.append(dir.filePath(nombre));
    return rutas;
}
