#include "RecortesTexto.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeView>

namespace
{
// The line edit's own horizontal margin on each side of its text.
constexpr int MARGEN_CAMPO = 2;

// A negative bearing means a glyph draws outside its advance, so that overhang is added on each
// side; positive bearings add nothing.
int anchoTexto(const QFontMetrics& fm, const QString& texto)
{
    return qMax(0, -fm.minLeftBearing()) + fm.horizontalAdvance(texto) + 1 + qMax(0, -fm.minRightBearing());
}

QString nombreDe(const QWidget& w)
{
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}
} // namespace

bool RecortesTexto::cabe(const QLineEdit& campo)
{
    // Rebuilds the style option a line edit uses to paint itself, so that the style returns the
    // real text area. A field without a frame gets line width 0, or its area would come out too
    // small.
    QStyleOptionFrame panel;
    panel.initFrom(&campo);
    panel.rect = campo.rect();
    panel.lineWidth = campo.hasFrame() ? campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &campo) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    const QRect contenido = campo.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &campo)
                                .marginsRemoved(campo.textMargins());
    // displayText() is what is painted, for instance the mask characters of a password field, and
    // its width can differ from that of text().
    return anchoTexto(campo.fontMetrics(), campo.displayText()) <= contenido.width() - 2 * MARGEN_CAMPO;
}

QStringList RecortesTexto::recortados(const QWidget& ventana)
{
    QStringList cortados;
    const auto corta = [&](const QWidget& w, const QString& texto) { cortados.append(nombreDe(w) + QStringLiteral(": ") + texto); };
    for (const QWidget* w : ventana.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&ventana) || w->width() <= 0)
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            // A wrapped caption needs the label's height for all its lines.
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    corta(*l, l->text());
                continue;
            }
            const int disponible = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
            if (l->fontMetrics().horizontalAdvance(l->text()) > disponible)
                corta(*l, l->text());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            // A button lower than it needs draws its caption over its picture.
            if (!b->text().isEmpty() && (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height()))
                corta(*b, b->text());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            if (c->lineEdit() && !cabe(*c->lineEdit()))
                corta(*c, c->currentText());
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            // A combo's own field is judged with its combo.
            if (!qobject_cast<const QComboBox*>(e->parentWidget()) && !cabe(*e) && e->cursorPosition() != 0)
                corta(*e, e->text());
        } else if (const auto* a = qobject_cast<const QAbstractScrollArea*>(w)) {
            if (a->horizontalScrollBar()->isVisibleTo(&ventana))
                corta(*a, QStringLiteral("barra de desplazamiento horizontal"));
            // Each shown column as wide as its rows need.
            if (const auto* t = qobject_cast<const QTreeView*>(a)) {
                for (int c = 0; t->model() && c < t->model()->columnCount(); ++c) {
                    const QAbstractItemView* vista = t;
                    if (!t->isColumnHidden(c) && vista->sizeHintForColumn(c) > t->header()->sectionSize(c))
                        corta(*t, QStringLiteral("columna %1").arg(c));
                }
            }
        }
    }
    return cortados;
}

void RecortesTexto::guardaCaptura(QWidget& ventana, const QString& nombre)
{
    // An unset variable reads as empty, and then nothing is saved.
    const QByteArray carpeta = qgetenv("ZV_CAPTURAS");
    if (!carpeta.isEmpty())
        ventana.grab().toImage().save(QString::fromLocal8Bit(carpeta) + u'/' + nombre + QStringLiteral(".png"));
}
