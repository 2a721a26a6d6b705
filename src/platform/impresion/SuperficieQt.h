#pragma once

#include "platform/impresion/PaginasImpresion.h"
#include "platform/impresion/SuperficieImpresion.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <optional>

class Dialogos;
class QWidget;

// The print control over Qt: each page keeps its drawings until the document ends, since a report
// may go back to an earlier page; then the pages are drawn with QPainter, either in a print preview
// (from which the user prints on any printer or saves a PDF file) or, where the setting names a
// folder, straight into a new PDF file there. The pages are the printer's paper in the preview, and
// A4 or Letter by the setting in a PDF file.
class SuperficieQt final : public SuperficieImpresion
{
public:
    struct Salida
    {
        // Read as each document ends: a folder sends it to a new PDF file there, without a window.
        std::function<QString()> carpetaPdf;
        // The preview opens through this seam; nothing for the real modal dialog.
        Dialogos* dialogos = nullptr;
        QWidget* padre = nullptr;
        // The document's name: the print job's and the PDF file's.
        QString documento;
        // Read as each document begins: Letter in place of A4 for a PDF file.
        std::function<bool()> cartaPdf;
    };

    static const Fuente FUENTE_PREDETERMINADA;

    explicit SuperficieQt(Salida salida);
    ~SuperficieQt() override;

    void Inicia_Documento() override;
    void Fija_Unidades(int unidad) override;
    void Fija_Opcion(int valor) override;
    void Fija_Opcion_Catalogo(int valor) override;
    void Fija_Pagina(int pagina) override;
    int Pagina() const override { return m_pagina; }
    Fuente Lee_Fuente() const override { return m_fuente; }
    void Fija_Fuente(const QString& nombre, int tamano, int estilo, int color) override;
    void Fija_Alineacion(int modo) override;
    void Fija_Pluma(int estilo, int ancho, int color) override;
    void Fija_Relleno(int estilo, int color) override;
    void Dibuja_Rectangulo(int x1, int y1, int x2, int y2) override;
    void Dibuja_Rectangulo_Redondeado(int x1, int y1, int x2, int y2, int ancho, int alto) override;
    void Dibuja_Linea(int x1, int y1, int x2, int y2) override;
    void Escribe_Texto(int x, int y, const QString& texto) override;
    void Escribe_Texto_Ajustado(const QString& texto, int x1, int y1, int x2, int y2, int banderas, int modo,
                                int& cuenta) override;
    int Mide_Texto_Ajustado(const QString& texto, int x1, int x2, int banderas) override;
    int Alto_Pagina() const override;
    Fallo Termina_Documento() override;

    // The document, as drawn so far.
    const DocumentoImpresion& documento() const { return m_documento; }
    // The file that the last document went to, when it went to a PDF file.
    const QString& ultimoPdf() const { return m_ultimoPdf; }

private:
    // The current font as measured on the page, kept while the font stays.
    const QFont& letra();
    const QFontMetricsF& medidas();
    // The lines of a wrapped text, each as its start and length in the text.
    QList<std::pair<int, int>> ajusta(const QString& texto, int x1, int x2, int banderas);
    TrazoImpresion trazo(TrazoImpresion::Forma forma);
    void agrega(TrazoImpresion t);
    // One line of text, the part of texto from inicio, largo long, with its top at y, starting at x or
    // centred on it.
    void escribeLinea(const QString& texto, qsizetype inicio, qsizetype largo, qreal x, qreal y, bool centrado);
    Fallo aPdf(const QString& carpeta);
    Fallo aVistaPrevia();

    Salida m_salida;
    QPageLayout m_hoja;
    // The device on which texts are measured: 254 dots to the inch, one dot to a tenth of a millimetre.
    QImage m_medida;
    std::optional<Fuente> m_fuenteMedida;
    QFont m_letra;
    std::optional<QFontMetricsF> m_medidas;
    // The last text wrapped: a band measures its text, then writes it.
    struct Ajuste
    {
        QString texto;
        int ancho = 0;
        int banderas = 0;
        Fuente fuente;
        QList<std::pair<int, int>> lineas;
    };
    std::optional<Ajuste> m_ultimoAjuste;
    DocumentoImpresion m_documento;
    // The index of the state in force; none once it changes.
    std::optional<quint32> m_estado;
    int m_pagina = 1;
    Fuente m_fuente = FUENTE_PREDETERMINADA;
    int m_alineacion = ALINEA_IZQUIERDA;
    int m_estiloPluma = PLUMA_SOLIDA;
    int m_anchoPluma = 1;
    int m_colorPluma = 0;
    int m_estiloRelleno = RELLENO_HUECO;
    int m_colorRelleno = 0;
    QString m_ultimoPdf;
};
