/*
 * Records a report's drawing calls and renders them when the document ends. The setters keep the
 * current page, font, pen, brush and alignment; each drawing call puts what is in force into a
 * TrazoImpresion and adds it to m_documento. Texts are measured on a one-pixel image with a dot
 * per tenth of a millimetre, so font measures are page coordinates. Inicia_Documento empties the
 * record and fixes the paper before anything is drawn; Termina_Documento sends the record to a PDF
 * file or a preview, both through PintaPaginas::pinta.
 */
#include "platform/impresion/SuperficieQt.h"

#include "platform/avisos/Dialogos.h"
#include "platform/impresion/ArchivoPdf.h"
#include "platform/impresion/PintaPaginas.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr int CARACTERES_POR_LINEA = SuperficieImpresion::CARACTERES_POR_LINEA;
constexpr int DOTS_POR_METRO = 10000;

// A paper of no valid size (none chosen) is taken for A4.
QPageLayout hoja(const QPageSize& tamano)
{
    return QPageLayout(tamano.isValid() ? tamano : QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// 0 for a single line; otherwise a number of characters that makes as many lines at 115 a line as the
// text took: its length when that holds.
int cuentaDeLineas(qsizetype lineas, qsizetype largo)
{
    if (lineas <= 1)
        return 0;
    // 200 characters in 2 lines give 200, since (200 + 114) / 115 is 2. 50 characters that took 2
    // lines because of a newline give 230 instead, as 50 would read back as 1 line.
    const auto lineasDe = [](qsizetype n) { return (n + CARACTERES_POR_LINEA - 1) / CARACTERES_POR_LINEA; };
    return int(lineasDe(largo) == lineas ? largo : lineas * CARACTERES_POR_LINEA);
}
} // namespace

const SuperficieImpresion::Fuente SuperficieQt::FUENTE_PREDETERMINADA{QStringLiteral("Liberation Sans"), 100, 0, 0};

SuperficieQt::SuperficieQt(Salida salida)
    : m_salida(std::move(salida)), m_hoja(hoja(QPageSize(QPageSize::A4))), m_medida(1, 1, QImage::Format_Mono)
{
    m_medida.setDotsPerMeterX(DOTS_POR_METRO);
    m_medida.setDotsPerMeterY(DOTS_POR_METRO);
}

SuperficieQt::~SuperficieQt() = default;

void SuperficieQt::Inicia_Documento()
{
    m_documento.limpia();
    // The index points into the table of states just emptied, so the next drawing must look its
    // state up again. Font, pen, brush and alignment carry over from the last document.
    m_estado.reset();
    m_ultimoAjuste.reset();
    m_pagina = 1;
    // The bands are laid out for the paper the document goes to.
    const bool aPdf = m_salida.carpetaPdf && !m_salida.carpetaPdf().isEmpty();
    if (aPdf) {
        m_hoja = hoja(QPageSize(m_salida.cartaPdf && m_salida.cartaPdf() ? QPageSize::Letter : QPageSize::A4));
    } else {
        const QPrinter impresora(QPrinter::HighResolution);
        // The printer's own size, also one of no standard name (Oficio, say).
        m_hoja = hoja(impresora.pageLayout().pageSize());
    }
}

int SuperficieQt::Alto_Pagina() const
{
    return qRound(m_hoja.fullRect(QPageLayout::Millimeter).height() * 10);
}

void SuperficieQt::Fija_Unidades(int)
{
    // Tenths of a millimetre are the only unit the reports use.
}

void SuperficieQt::Fija_Opcion(int) {}

void SuperficieQt::Fija_Opcion_Catalogo(int) {}

void SuperficieQt::Fija_Pagina(int pagina)
{
    // Page 0 or less is taken as 1, as porPagina subtracts 1 from it. Going back from page 5 to
    // page 2 leaves the count at 5.
    m_pagina = std::max(1, pagina);
    m_documento.abrePagina(m_pagina);
}

void SuperficieQt::Fija_Fuente(const QString& nombre, int tamano, int estilo, int color)
{
    m_fuente = {nombre, tamano, estilo, color};
    m_estado.reset();
}

void SuperficieQt::Fija_Alineacion(int modo)
{
    // No reset of m_estado: alignment is not part of a state, as it is used up when a text's left
    // edge is worked out.
    m_alineacion = modo;
}

void SuperficieQt::Fija_Pluma(int estilo, int ancho, int color)
{
    m_estiloPluma = estilo;
    m_anchoPluma = ancho;
    m_colorPluma = color;
    m_estado.reset();
}

void SuperficieQt::Fija_Relleno(int estilo, int color)
{
    m_estiloRelleno = estilo;
    m_colorRelleno = color;
    m_estado.reset();
}

const QFont& SuperficieQt::letra()
{
    // A change of colour alone keeps the font and its metrics. The metrics are rebuilt together
    // with the font, so the two match.
    if (!m_fuenteMedida || !m_fuenteMedida->mismaLetra(m_fuente)) {
        m_fuenteMedida = m_fuente;
        m_letra = PintaPaginas::fuente(m_fuente, m_fuente.tamano / 10.0);
        m_medidas.emplace(m_letra, &m_medida);
    }
    return m_letra;
}

const QFontMetricsF& SuperficieQt::medidas()
{
    letra();
    return *m_medidas;
}

TrazoImpresion SuperficieQt::trazo(TrazoImpresion::Forma forma)
{
    // Looked up only when something is drawn, so setting font, pen and brush in a row costs one
    // search in the document's table.
    if (!m_estado)
        m_estado = m_documento.estado(
            {m_fuente, m_estiloPluma, m_anchoPluma, m_colorPluma, m_estiloRelleno, m_colorRelleno});
    TrazoImpresion t;
    t.forma = forma;
    t.estado = *m_estado;
    t.pagina = quint32(m_pagina);
    return t;
}

void SuperficieQt::agrega(TrazoImpresion t)
{
    m_documento.agrega(std::move(t));
}

void SuperficieQt::Dibuja_Rectangulo(int x1, int y1, int x2, int y2)
{
    TrazoImpresion t = trazo(TrazoImpresion::Forma::Rectangulo);
    t.x1 = x1;
    t.y1 = y1;
    t.a = x2;
    t.b = y2;
    agrega(std::move(t));
}

void SuperficieQt::Dibuja_Rectangulo_Redondeado(int x1, int y1, int x2, int y2, int ancho, int alto)
{
    TrazoImpresion t = trazo(TrazoImpresion::Forma::RectanguloRedondeado);
    t.x1 = x1;
    t.y1 = y1;
    t.a = x2;
    t.b = y2;
    // The fields hold 16 bits: without the limit, 40000 would wrap to a negative size.
    t.anchoEsquina = qint16(std::clamp(ancho, 0, 32767));
    t.altoEsquina = qint16(std::clamp(alto, 0, 32767));
    agrega(std::move(t));
}

void SuperficieQt::Dibuja_Linea(int x1, int y1, int x2, int y2)
{
    TrazoImpresion t = trazo(TrazoImpresion::Forma::Linea);
    t.x1 = x1;
    t.y1 = y1;
    t.a = x2;
    t.b = y2;
    agrega(std::move(t));
}

void SuperficieQt::escribeLinea(const QString& texto, qsizetype inicio, qsizetype largo, qreal x, qreal y,
                                bool centrado)
{
    const QFontMetricsF& m = medidas();
    TrazoImpresion t = trazo(TrazoImpresion::Forma::Texto);
    // The text is shared with the caller, not copied: a line is its place in it.
    t.texto = texto;
    t.a = qint32(inicio);
    t.b = qint32(largo);
    // linea() reads texto, a and b, so they are set first. A centred text 300 wide at x 1000
    // starts at 850.
    t.x1 = float(centrado ? x - m.horizontalAdvance(t.linea().toString()) / 2 : x);
    t.y1 = float(y + m.ascent());
    agrega(std::move(t));
}

void SuperficieQt::Escribe_Texto(int x, int y, const QString& texto)
{
    escribeLinea(texto, 0, -1, x, y, m_alineacion == ALINEA_CENTRO);
}

QList<std::pair<int, int>> SuperficieQt::ajusta(const QString& texto, int x1, int x2, int banderas)
{
    const int ancho = std::max(1, x2 - x1);
    const Ajuste* ultimo = m_ultimoAjuste ? &*m_ultimoAjuste : nullptr;
    // Mide_Texto_Ajustado followed by Escribe_Texto_Ajustado with the same text, width and flags
    // wraps once. Colour is left out, as it does not move a break.
    if (ultimo && ultimo->ancho == ancho && ultimo->banderas == banderas && ultimo->fuente.mismaLetra(m_fuente) &&
        ultimo->texto == texto)
        return ultimo->lineas;
    QString conSaltos = texto;
    // QTextLayout breaks at a line separator, not at a newline. One character replaces one, so the
    // positions found here hold in texto too.
    conSaltos.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout diseno(conSaltos, letra(), &m_medida);
    QTextOption opcion;
    opcion.setWrapMode(banderas & AJUSTE_PALABRAS ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    diseno.setTextOption(opcion);
    diseno.beginLayout();
    // The width decides how much text a line takes, so it is set before the next line is created.
    for (QTextLine linea = diseno.createLine(); linea.isValid(); linea = diseno.createLine())
        linea.setLineWidth(ancho);
    diseno.endLayout();
    QList<std::pair<int, int>> lineas;
    for (int i = 0; i < diseno.lineCount(); ++i)
        lineas.append({diseno.lineAt(i).textStart(), diseno.lineAt(i).textLength()});
    m_ultimoAjuste = Ajuste{texto, ancho, banderas, m_fuente, lineas};
    return lineas;
}

int SuperficieQt::Mide_Texto_Ajustado(const QString& texto, int x1, int x2, int banderas)
{
    return cuentaDeLineas(ajusta(texto, x1, x2, banderas).size(), texto.size());
}

void SuperficieQt::Escribe_Texto_Ajustado(const QString& texto, int x1, int y1, int x2, int, int banderas, int,
                                          int& cuenta)
{
    // Nothing of the text is lost: lines that do not fit the box's height are still drawn below it.
    const qreal interlineado = medidas().lineSpacing();
    const QList<std::pair<int, int>> lineas = ajusta(texto, x1, x2, banderas);
    const bool centrado = m_alineacion == ALINEA_CENTRO;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // The line without the blanks around it.
        qsizetype inicio = lineas[i].first;
        qsizetype fin = inicio + lineas[i].second;
        // Trimming keeps a trailing blank from pushing a centred line off the middle. A line of
        // blanks alone ends as an empty piece.
        while (inicio < fin && texto.at(inicio).isSpace())
            ++inicio;
        while (fin > inicio && texto.at(fin - 1).isSpace())
            --fin;
        escribeLinea(texto, inicio, fin - inicio, centrado ? (x1 + x2) / 2.0 : x1, y1 + i * interlineado, centrado);
    }
    cuenta = cuentaDeLineas(lineas.size(), texto.size());
}

Fallo SuperficieQt::Termina_Documento()
{
    // Emptied first, so after a preview or a failed export no earlier file's path remains.
    m_ultimoPdf.clear();
    const QString carpeta = m_salida.carpetaPdf ? m_salida.carpetaPdf() : QString();
    return carpeta.isEmpty() ? aVistaPrevia() : aPdf(carpeta);
}

Fallo SuperficieQt::aPdf(const QString& carpeta)
{
    const auto ruta = ArchivoPdf::escribe(carpeta, m_salida.documento, m_hoja, [this](QPdfWriter& escritor) {
        return PintaPaginas::pinta(m_documento, escritor);
    });
    if (!ruta)
        return ruta.error();
    m_ultimoPdf = *ruta;
    return std::nullopt;
}

Fallo SuperficieQt::aVistaPrevia()
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setFullPage(true);
    impresora.setPageLayout(m_hoja);
    impresora.setDocName(m_salida.documento);
    QPrintPreviewDialog vista(&impresora, m_salida.padre);
    vista.setObjectName(QStringLiteral("vistaPrevia"));
    vista.setWindowTitle(QStringLiteral("Vista previa de la impresión: %1").arg(m_salida.documento));
    Fallo fallo;
    // The preview asks for the pages each time it needs them, so pinta may run several times over
    // the record, which it leaves unchanged. A failure is carried out through fallo, since the
    // signal takes no result back.
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [this, &fallo](QPrinter* destino) {
        if (Fallo f = PintaPaginas::pinta(m_documento, *destino))
            fallo = f;
    });
    DialogosQt propios;
    (m_salida.dialogos ? *m_salida.dialogos : propios).ejecuta(vista);
    // A failure met while painting says more, so the printer's state is asked only without one.
    // Closing the preview without printing is no failure.
    if (!fallo && impresora.printerState() == QPrinter::Error)
        fallo = Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE, QStringLiteral("La impresora no pudo imprimir el documento.")};
    return fallo;
}
