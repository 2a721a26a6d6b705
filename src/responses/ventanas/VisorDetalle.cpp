/*
 * Shows a detail document as a list of lines, one row each, and exports it as formatted text.
 * VisorDetalle hands the document to Modelo, which notes where each line starts and ends and
 * indexes the spans; Delegado asks Modelo for a row's text and formats when the view paints that
 * row. The text stays whole in the model, and rows are cut from it by offset. documento() takes
 * another path: it formats a QTextDocument through aplicaDocumento and copies the selected lines
 * out of it by the same offsets.
 */
#include "responses/ventanas/VisorDetalle.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace
{
// Only the properties that the document sets enter the format, so merging it keeps the others as
// they were. A negrita of false is a set value: it turns bold off where the base turned it on.
QTextCharFormat formatoDe(const FormatoTexto& f)
{
    QTextCharFormat formato;
    if (f.color)
        formato.setForeground(QColor(f.color->rojo, f.color->verde, f.color->azul));
    if (f.negrita)
        formato.setFontWeight(*f.negrita ? QFont::Bold : QFont::Normal);
    return formato;
}
} // namespace

void aplicaDocumento(const DocumentoDetalle& documento, QTextDocument& destino)
{
    destino.setPlainText(documento.texto);
    QTextCursor cursor(&destino);
    // Grouped as one edit, so the document is not laid out again after each span. The base goes
    // first, because a later merge wins where both set the same property.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(formatoDe(documento.base));
    for (const Tramo& t : documento.tramos) {
        cursor.setPosition(int(t.inicio));
        cursor.setPosition(int(t.inicio + t.largo), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formatoDe(t.formato));
    }
    cursor.endEditBlock();
}

// The lines of the document, and for each the formats that fall on it.
class VisorDetalle::Modelo final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& padre = {}) const override { return padre.isValid() ? 0 : int(m_inicios.size()); }

    QVariant data(const QModelIndex& indice, int rol) const override
    {
        if (!indice.isValid() || indice.row() >= m_inicios.size())
            return {};
        if (rol == Qt::DisplayRole)
            return linea(indice.row());
        return {};
    }

    // Takes over the document and rebuilds all that is derived from it. The reset calls must
    // enclose the whole rebuild: the offsets and span indexes are valid only for the text they
    // were made from.
    void pon(DocumentoDetalle documento)
    {
        beginResetModel();
        m_documento = std::move(documento);
        m_inicios.clear();
        m_fines.clear();
        m_largoMaximo = 0;
        m_masLarga = -1;
        const QString& t = m_documento.texto;
        // An empty text has no rows, rather than one empty row.
        if (!t.isEmpty()) {
            for (qsizetype desde = 0;;) {
                m_inicios.append(desde);
                const qsizetype salto = t.indexOf(QLatin1Char('\n'), desde);
                const qsizetype fin = salto < 0 ? t.size() : salto;
                m_fines.append(fin);
                if (fin - desde > m_largoMaximo) {
                    m_largoMaximo = fin - desde;
                    m_masLarga = int(m_inicios.size() - 1);
                }
                // A break that ends the text opens no further row: "a\nb\n" gives two rows, while
                // "a\n\nb" gives three, the middle one empty.
                if (salto < 0 || salto + 1 == t.size())
                    break;
                desde = salto + 1;
            }
        }
        // Spans by where they start, each keeping its place in the order they apply in; those that
        // run past the end of their line are few and looked at for every line.
        m_porInicio.clear();
        m_largos.clear();
        for (qsizetype i = 0; i < m_documento.tramos.size(); ++i) {
            const Tramo& tramo = m_documento.tramos[i];
            // A span is long when a break comes before its last character. In "ab\ncd" the break
            // is at 2: a span from 0 of length 3 ends on it (2 < 2 fails) and is indexed by start,
            // while length 4 reaches "c" (2 < 3) and goes to m_largos. The search by start in
            // formatos would miss such a span on its later lines.
            const qsizetype salto = t.indexOf(QLatin1Char('\n'), tramo.inicio);
            if (salto >= 0 && salto < tramo.inicio + tramo.largo - 1)
                m_largos.append(i);
            else
                m_porInicio.append(i);
        }
        // formatos runs a binary search over this list, so it must stay ordered by start.
        std::stable_sort(m_porInicio.begin(), m_porInicio.end(), [this](qsizetype a, qsizetype b) {
            return m_documento.tramos[a].inicio < m_documento.tramos[b].inicio;
        });
        endResetModel();
    }

    const DocumentoDetalle& documento() const { return m_documento; }
    int masLarga() const { return m_masLarga; }

    // Where a line starts and ends in the text, its line break left out.
    qsizetype inicio(int fila) const { return m_inicios[fila]; }
    qsizetype fin(int fila) const { return m_fines[fila]; }

    QString linea(int fila) const { return m_documento.texto.mid(m_inicios[fila], m_fines[fila] - m_inicios[fila]); }

    // The base format over the whole line, then the spans that touch it, clipped and counted from
    // the line's start. The row must exist: the offsets are read without a check.
    QList<QTextLayout::FormatRange> formatos(int fila) const
    {
        const qsizetype inicio = m_inicios[fila];
        const qsizetype fin = this->fin(fila);
        QList<qsizetype> aplican = m_largos;
        // Of the spans within one line, only those that start inside this one matter: the search
        // finds the first and the loop stops at the line's end, so painting a row does not go
        // through the whole list.
        const auto primero = std::lower_bound(m_porInicio.cbegin(), m_porInicio.cend(), inicio,
                                              [this](qsizetype i, qsizetype p) { return m_documento.tramos[i].inicio < p; });
        for (auto it = primero; it != m_porInicio.cend() && m_documento.tramos[*it].inicio < fin; ++it)
            aplican.append(*it);
        // The values are places in tramos, so sorting them brings back the document's order, which
        // decides the format where spans overlap.
        std::sort(aplican.begin(), aplican.end());
        QList<QTextLayout::FormatRange> rangos{{0, int(fin - inicio), formatoDe(m_documento.base)}};
        for (const qsizetype i : aplican) {
            const Tramo& t = m_documento.tramos[i];
            // For a line from 10 to 20, a span from 5 of length 8 is cut to 10-13 and becomes
            // start 0, length 3. A long span that does not reach the line ends up with hasta no
            // greater than desde and is dropped.
            const qsizetype desde = std::max(t.inicio, inicio);
            const qsizetype hasta = std::min(t.inicio + t.largo, fin);
            if (hasta > desde)
                rangos.append({int(desde - inicio), int(hasta - desde), formatoDe(t.formato)});
        }
        return rangos;
    }

private:
    DocumentoDetalle m_documento;
    QList<qsizetype> m_inicios;
    QList<qsizetype> m_fines;
    // Both lists hold places in tramos: this one the spans within a line, by start; m_largos those
    // that run on into a later line.
    QList<qsizetype> m_porInicio;
    QList<qsizetype> m_largos;
    qsizetype m_largoMaximo = 0;
    // The row with the most characters, the first of equals; -1 when there are no rows or all are
    // empty.
    int m_masLarga = -1;
};

// Draws a line with its formats, each later one over the earlier.
class VisorDetalle::Delegado final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        QStyleOptionViewItem fondo = opcion;
        initStyleOption(&fondo, indice);
        // Cleared after initStyleOption has filled it in, so the style draws only the background
        // and selection; otherwise the text would appear twice.
        fondo.text.clear();
        const QWidget* vista = opcion.widget;
        QStyle* estilo = vista ? vista->style() : QApplication::style();
        estilo->drawControl(QStyle::CE_ItemViewItem, &fondo, pintor, vista);
        // The cast needs the view to hold a Modelo directly; a proxy model between them would
        // break it.
        const auto& modelo = static_cast<const Modelo&>(*indice.model());
        QTextLayout diseno(modelo.linea(indice.row()), opcion.font);
        diseno.setFormats(modelo.formatos(indice.row()));
        diseno.beginLayout();
        // The line is given no width, so the text is not wrapped and stays on its row.
        diseno.createLine();
        diseno.endLayout();
        pintor->save();
        pintor->setPen(opcion.palette.color(QPalette::Text));
        diseno.draw(pintor, opcion.rect.topLeft() + QPointF(2, 0));
        pintor->restore();
    }
};

VisorDetalle::VisorDetalle(QWidget* padre) : QTreeView(padre), m_modelo(new Modelo(this))
{
    // The view is the QObject parent of the model and the delegate, and so deletes them; setModel
    // and setItemDelegate take no ownership.
    setModel(m_modelo);
    setItemDelegate(new Delegado(this));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets the view take one row's height for all instead of measuring each, which matters with
    // very long documents.
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The column keeps the width that muestra sets, so a long line can go past the viewport and be
    // scrolled to.
    header()->setStretchLastSection(false);
}

VisorDetalle::~VisorDetalle() = default;

void VisorDetalle::muestra(DocumentoDetalle documento)
{
    // First, since masLarga and linea below must speak of the new document.
    m_modelo->pon(std::move(documento));
    // Wide enough for the longest line, drawn bold.
    int ancho = viewport()->width();
    if (m_modelo->masLarga() >= 0) {
        QFont negrita = font();
        negrita.setBold(true);
        ancho = std::max(ancho, QFontMetrics(negrita).horizontalAdvance(m_modelo->linea(m_modelo->masLarga())) + 8);
    }
    setColumnWidth(0, ancho);
    scrollToTop();
}

void VisorDetalle::limpia()
{
    muestra({});
}

// A reference into the model: the next muestra or limpia changes what it reads.
const QString& VisorDetalle::texto() const
{
    return m_modelo->documento().texto;
}

std::unique_ptr<QTextDocument> VisorDetalle::documento() const
{
    auto destino = std::make_unique<QTextDocument>();
    destino->setDefaultFont(font());
    aplicaDocumento(m_modelo->documento(), *destino);
    // Rows come in the order of selection, so they are sorted to follow the text.
    QModelIndexList filas = selectionModel()->selectedRows();
    if (filas.isEmpty())
        return destino;
    std::sort(filas.begin(), filas.end());
    // Only the selected lines, with their formats.
    auto parte = std::make_unique<QTextDocument>();
    parte->setDefaultFont(font());
    QTextCursor escribe(parte.get());
    for (const QModelIndex& fila : std::as_const(filas)) {
        QTextCursor lee(destino.get());
        // With "\n" as the line break, each break takes one position in the QTextDocument too, so
        // the model's offsets serve as cursor positions.
        lee.setPosition(int(m_modelo->inicio(fila.row())));
        lee.setPosition(int(m_modelo->fin(fila.row())), QTextCursor::KeepAnchor);
        if (escribe.position() > 0)
            escribe.insertBlock();
        escribe.insertFragment(lee.selection());
    }
    return parte;
}

QList<QTextLayout::FormatRange> VisorDetalle::formatos(int linea) const
{
    return m_modelo->formatos(linea);
}

void VisorDetalle::keyPressEvent(QKeyEvent* evento)
{
    // Handled here because the base class would copy only the current item, not every selected
    // line.
    if (evento->matches(QKeySequence::Copy)) {
        QModelIndexList filas = selectionModel()->selectedRows();
        std::sort(filas.begin(), filas.end());
        QStringList lineas;
        for (const QModelIndex& fila : std::as_const(filas))
            lineas.append(m_modelo->linea(fila.row()));
        QApplication::clipboard()->setText(lineas.join(QLatin1Char('\n')));
        return;
    }
    QTreeView::keyPressEvent(evento);
}
