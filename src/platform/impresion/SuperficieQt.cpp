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

QPageLayout hoja(QPageSize::PageSizeId tamano)
{
    return QPageLayout(QPageSize(tamano), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

// 0 for a single line; otherwise a number of characters that makes as many lines at 115 a line as the
// text took: its length when that holds.
int cuentaDeLineas(qsizetype lineas, qsizetype largo)
{
    if (lineas <= 1)
        return 0;
    const auto lineasDe = [](qsizetype n) { return (n + CARACTERES_POR_LINEA - 1) / CARACTERES_POR_LINEA; };
    return int(lineasDe(largo) == lineas ? largo : lineas * CARACTERES_POR_LINEA);
}
} // namespace

const SuperficieImpresion::Fuente SuperficieQt::FUENTE_PREDETERMINADA{QStringLiteral("Liberation Sans"), 100, 0, 0};

SuperficieQt::SuperficieQt(Salida salida)
    : m_salida(std::move(salida)), m_hoja(hoja(QPageSize::A4)), m_medida(1, 1, QImage::Format_Mono)
{
    m_medida.setDotsPerMeterX(DOTS_POR_METRO);
    m_medida.setDotsPerMeterY(DOTS_POR_METRO);
    m_paginas.append(PaginaImpresion());
}

SuperficieQt::~SuperficieQt() = default;

void SuperficieQt::Inicia_Documento()
{
    m_paginas = {PaginaImpresion()};
    m_pagina = 1;
    // The bands are laid out for the paper the document goes to.
    const bool aPdf = m_salida.carpetaPdf && !m_salida.carpetaPdf().isEmpty();
    if (aPdf) {
        m_hoja = hoja(m_salida.cartaPdf && m_salida.cartaPdf() ? QPageSize::Letter : QPageSize::A4);
    } else {
        const QPrinter impresora(QPrinter::HighResolution);
        m_hoja = hoja(impresora.pageLayout().pageSize().id());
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
    m_pagina = std::max(1, pagina);
    while (m_paginas.size() < m_pagina)
        m_paginas.append(PaginaImpresion());
}

void SuperficieQt::Fija_Fuente(const QString& nombre, int tamano, int estilo, int color)
{
    m_fuente = {nombre, tamano, estilo, color};
}

void SuperficieQt::Fija_Alineacion(int modo)
{
    m_alineacion = modo;
}

void SuperficieQt::Fija_Pluma(int estilo, int ancho, int color)
{
    m_estiloPluma = estilo;
    m_anchoPluma = ancho;
    m_colorPluma = color;
}

void SuperficieQt::Fija_Relleno(int estilo, int color)
{
    m_estiloRelleno = estilo;
    m_colorRelleno = color;
}

const QFont& SuperficieQt::letra()
{
    const bool igual = m_fuenteMedida && m_fuenteMedida->nombre == m_fuente.nombre &&
                       m_fuenteMedida->tamano == m_fuente.tamano && m_fuenteMedida->estilo == m_fuente.estilo;
    if (!igual) {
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

TrazoImpresion SuperficieQt::trazo(TrazoImpresion::Forma forma) const
{
    TrazoImpresion t;
    t.forma = forma;
    t.fuente = m_fuente;
    t.estiloPluma = m_estiloPluma;
    t.anchoPluma = m_anchoPluma;
    t.colorPluma = m_colorPluma;
    t.estiloRelleno = m_estiloRelleno;
    t.colorRelleno = m_colorRelleno;
    return t;
}

void SuperficieQt::agrega(TrazoImpresion t)
{
    m_paginas[m_pagina - 1].append(std::move(t));
}

void SuperficieQt::Dibuja_Rectangulo(int x1, int y1, int x2, int y2)
{
    TrazoImpresion t = trazo(TrazoImpresion::Forma::Rectangulo);
    t.desde = QPointF(x1, y1);
    t.hasta = QPointF(x2, y2);
    agrega(std::move(t));
}

void SuperficieQt::Dibuja_Rectangulo_Redondeado(int x1, int y1, int x2, int y2, int ancho, int alto)
{
    TrazoImpresion t = trazo(TrazoImpresion::Forma::RectanguloRedondeado);
    t.desde = QPointF(x1, y1);
    t.hasta = QPointF(x2, y2);
    t.esquinas = QSizeF(ancho, alto);
    agrega(std::move(t));
}

void SuperficieQt::Dibuja_Linea(int x1, int y1, int x2, int y2)
{
    TrazoImpresion t = trazo(TrazoImpresion::Forma::Linea);
    t.desde = QPointF(x1, y1);
    t.hasta = QPointF(x2, y2);
    agrega(std::move(t));
}

void SuperficieQt::escribeLinea(const QString& texto, qreal x, qreal y, bool centrado)
{
    const QFontMetricsF& m = medidas();
    TrazoImpresion t = trazo(TrazoImpresion::Forma::Texto);
    t.texto = texto;
    t.base = QPointF(centrado ? x - m.horizontalAdvance(texto) / 2 : x, y + m.ascent());
    agrega(std::move(t));
}

void SuperficieQt::Escribe_Texto(int x, int y, const QString& texto)
{
    escribeLinea(texto, x, y, m_alineacion == ALINEA_CENTRO);
}

QList<std::pair<int, int>> SuperficieQt::ajusta(const QString& texto, int x1, int x2, int banderas)
{
    QString conSaltos = texto;
    conSaltos.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout diseno(conSaltos, letra(), &m_medida);
    QTextOption opcion;
    opcion.setWrapMode(banderas & AJUSTE_PALABRAS ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    diseno.setTextOption(opcion);
    const qreal ancho = std::max(1, x2 - x1);
    diseno.beginLayout();
    for (QTextLine linea = diseno.createLine(); linea.isValid(); linea = diseno.createLine())
        linea.setLineWidth(ancho);
    diseno.endLayout();
    QList<std::pair<int, int>> lineas;
    for (int i = 0; i < diseno.lineCount(); ++i)
        lineas.append({diseno.lineAt(i).textStart(), diseno.lineAt(i).textLength()});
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
        const QString parte = texto.mid(lineas[i].first, lineas[i].second).trimmed();
        escribeLinea(parte, centrado ? (x1 + x2) / 2.0 : x1, y1 + i * interlineado, centrado);
    }
    cuenta = cuentaDeLineas(lineas.size(), texto.size());
}

Fallo SuperficieQt::Termina_Documento()
{
    m_ultimoPdf.clear();
    const QString carpeta = m_salida.carpetaPdf ? m_salida.carpetaPdf() : QString();
    return carpeta.isEmpty() ? aVistaPrevia() : aPdf(carpeta);
}

Fallo SuperficieQt::aPdf(const QString& carpeta)
{
    const auto ruta = ArchivoPdf::escribe(carpeta, m_salida.documento, m_hoja,
                                          [this](QPdfWriter& escritor) { return PintaPaginas::pinta(m_paginas, escritor); });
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
    QObject::connect(&vista, &QPrintPreviewDialog::paintRequested, &vista, [this, &fallo](QPrinter* destino) {
        if (Fallo f = PintaPaginas::pinta(m_paginas, *destino))
            fallo = f;
    });
    DialogosQt propios;
    (m_salida.dialogos ? *m_salida.dialogos : propios).ejecuta(vista);
    if (!fallo && impresora.printerState() == QPrinter::Error)
        fallo = Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE, QStringLiteral("La impresora no pudo imprimir el documento.")};
    return fallo;
}
