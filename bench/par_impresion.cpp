// The printout benchmark's peer: a plain Qt program that paints the same catalogue as the program's
// printout (frame, header, shaded bands, keys, wrapped descriptions, "Página p de n") straight onto a
// QPdfWriter, page by page, keeping nothing of a page once it is painted. Written apart from the
// program's code. Usage: par_impresion <file.pdf>

#include "FilasImpresion.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <cstdio>
#include <cstdlib>

namespace
{
// Sizes come in tenths of a point: 60 is 6 pt, 160 is 16 pt.
QFont letra(int decimas, bool negrita, bool cursiva = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(decimas / 10.0);
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The lines of a description wrapped at word breaks into the box's width.
QStringList lineas(const QString& texto, const QFont& f, QPaintDevice* d, qreal ancho)
{
    // The device makes the layout measure at the PDF's resolution instead of the screen's, so the
    // widths compare with the box's in dots.
    QTextLayout diseno(texto, f, d);
    QTextOption opcion;
    // A word wider than the box is broken inside instead of running past its edge.
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    diseno.setTextOption(opcion);
    diseno.beginLayout();
    // Each line needs its width before the next is created, since the width decides how much text
    // it takes; an invalid line marks the end of the text.
    for (QTextLine l = diseno.createLine(); l.isValid(); l = diseno.createLine())
        l.setLineWidth(ancho);
    diseno.endLayout();
    QStringList partes;
    for (int i = 0; i < diseno.lineCount(); ++i)
        partes.append(texto.mid(diseno.lineAt(i).textStart(), diseno.lineAt(i).textLength()).trimmed());
    return partes;
}
} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication aplicacion(argc, argv);
    if (argc < 2)
        return 2;
    const QList<FilaBench> filas = filasBench();

    QPdfWriter escritor(QString::fromLocal8Bit(argv[1]));
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Set before any text is measured, since lineas wraps against this device; A4 is then 2100 by
    // 2970 dots.
    escritor.setResolution(254); // one dot to a tenth of a millimetre
    const QFont fila = letra(60, false);
    const qreal ancho = 2050 - 630;

    // Where each row goes: the pages are counted first, for the footers.
    struct Lugar
    {
        // y is the top of the row's text, while its band starts 15 dots higher; paso is both the
        // band's height and the distance to the next row.
        int pagina;
        int y;
        int paso;
    };
    QList<Lugar> lugares;
    lugares.reserve(filas.size());
    int pagina = 1;
    int y = 360;
    bool primera = true;
    for (const FilaBench& f : filas) {
        // Up to 115 characters count as one line without a layout. The painting loop repeats this
        // test, and the two must agree or the text would not match the height reserved here.
        const int n = f.descripcion.size() > 115 ? int(lineas(f.descripcion, fila, &escritor, ancho).size()) : 1;
        // One line takes 50 dots, two take 70, three take 110.
        const int paso = n == 1 ? 50 : 40 * n - 10;
        // The band's bottom edge may not pass 2650: a one-line row at y 2610 ends at 2645 and
        // stays, at 2620 it would end at 2655 and opens a new page. The first row never does, so
        // no page is left blank.
        if (!primera && y - 15 + paso > 2650) {
            ++pagina;
            y = 360;
        }
        lugares.append({pagina, y, paso});
        y += paso;
        primera = false;
    }
    const int paginas = pagina;

    QPainter p(&escritor);
    // Centres of the key columns: each text is centred in a box reaching 100 dots to either side.
    const int xClaves[] = {150, 260, 400, 540};
    const char16_t* cabezas[] = {u"Tipo", u"Número", u"Registro", u"Campo"};
    const QColor sombra(140, 172, 221);
    // Runs on across the pages, so each page resumes at the row where the last one stopped.
    qsizetype i = 0;
    for (int pag = 1; pag <= paginas; ++pag) {
        if (pag > 1)
            escritor.newPage();
        p.setPen(QPen(Qt::black, 1));
        // The previous page's last band may have left the shading brush set, which would fill the
        // frame.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(100, 80, 1950, 2620), 25, 25);
        p.setFont(letra(130, true));
        // Drawing at a point places the baseline, so the ascent is added to put the top of the
        // text at 100.
        p.drawText(QPointF(400, 100 + QFontMetricsF(p.font(), &escritor).ascent()), QStringLiteral("Quembral"));
        p.drawLine(100, 260, 2050, 260);
        p.drawLine(100, 340, 2050, 340);
        p.setFont(letra(160, true));
        p.drawText(QRectF(0, 170, 2100, 100), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf16(u"Catálogo de Errores - Saai M3"));
        p.setFont(letra(80, true));
        for (int k = 0; k < 4; ++k)
            p.drawText(QRectF(xClaves[k] - 100, 280, 200, 60), Qt::AlignHCenter | Qt::AlignTop,
                       QString::fromUtf16(cabezas[k]));
        p.drawText(QRectF(800, 280, 1000, 60), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf16(u"Descripción del Error"));
        p.setFont(fila);
        const qreal ascenso = QFontMetricsF(fila, &escritor).ascent();
        const qreal interlineado = QFontMetricsF(fila, &escritor).lineSpacing();
        // The band count restarts on each page: its first row is plain, its second shaded.
        for (int banda = 1; i < filas.size() && lugares[i].pagina == pag; ++i, ++banda) {
            const FilaBench& f = filas[i];
            const Lugar& l = lugares[i];
            p.setPen(Qt::NoPen);
            p.setBrush(banda % 2 == 0 ? QBrush(sombra) : QBrush(Qt::NoBrush));
            p.drawRect(QRectF(110, l.y - 15, 1930, l.paso));
            p.setPen(Qt::black);
            for (int k = 0; k < 4; ++k)
                p.drawText(QRectF(xClaves[k] - 100, l.y, 200, 50), Qt::AlignHCenter | Qt::AlignTop, f.claves[k]);
            // Wrapped again instead of kept from the counting pass, which leaves just three
            // integers per row in memory.
            const QStringList partes =
                f.descripcion.size() > 115 ? lineas(f.descripcion, fila, &escritor, ancho) : QStringList{f.descripcion};
            for (qsizetype n = 0; n < partes.size(); ++n)
                p.drawText(QPointF(630, l.y + ascenso + n * interlineado), partes[n]);
        }
        p.setFont(letra(90, false, true));
        p.drawText(QRectF(0, 2715, 2100, 60), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf16(u"Página %1 de %2").arg(pag).arg(paginas));
    }
    // Ending the painter completes the PDF before the page count is reported.
    p.end();
    std::printf("%d\n", paginas);
    return 0;
}
