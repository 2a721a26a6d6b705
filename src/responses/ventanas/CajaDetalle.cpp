/*
 * Fills a QTextEdit from a detail document by merging partial character formats, so that each span
 * changes only the properties it sets.
 */
#include "responses/ventanas/CajaDetalle.h"

#include <QTextCursor>
#include <QTextEdit>

namespace
{
// An unset colour or weight stays out of the format; a negrita set to false writes normal weight,
// which undoes a bold base.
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

void CajaDetalle::muestra(const DocumentoDetalle& documento, QTextEdit& caja)
{
    caja.setPlainText(documento.texto);
    QTextCursor cursor(caja.document());
    // The edit block groups the format changes into one.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(formatoDe(documento.base));
    for (const Tramo& t : documento.tramos) {
        cursor.setPosition(int(t.inicio));
        cursor.setPosition(int(t.inicio + t.largo), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formatoDe(t.formato));
    }
    cursor.endEditBlock();
    caja.moveCursor(QTextCursor::Start);
}
