#include "platform/widgets/AjusteTexto.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <climits>

qreal AjusteTexto::puntosQueCaben(QFont letra, const std::function<bool(const QFont&)>& cabe)
{
    constexpr qreal PUNTOS_MINIMOS = 6;
    qreal puntos = letra.pointSizeF();
    for (; puntos > PUNTOS_MINIMOS; puntos -= 0.5) {
        letra.setPointSizeF(puntos);
        if (cabe(letra))
            break;
    }
    return puntos;
}

void AjusteTexto::cabeEnEtiqueta(QLabel& etiqueta)
{
    const QRect caja = etiqueta.contentsRect().marginsRemoved(QMargins(etiqueta.margin(), etiqueta.margin(),
                                                                       etiqueta.margin(), etiqueta.margin()));
    QFont letra = etiqueta.parentWidget() ? etiqueta.parentWidget()->font() : etiqueta.font();
    letra.setBold(etiqueta.font().bold());
    const int banderas = int(etiqueta.alignment()) | Qt::TextWordWrap;
    letra.setPointSizeF(puntosQueCaben(letra, [&](const QFont& prueba) {
        const QRect ocupa =
            QFontMetrics(prueba).boundingRect(QRect(0, 0, caja.width(), INT_MAX), banderas, etiqueta.text());
        return ocupa.width() <= caja.width() && ocupa.height() <= caja.height();
    }));
    etiqueta.setFont(letra);
}

int AjusteTexto::anchoCampo(const QComboBox& combo)
{
    // The field's own margins around its text, and a pixel for the cursor.
    constexpr int MARGENES_CAMPO = 2 * 2 + 1;
    QStyleOptionComboBox opcion;
    opcion.initFrom(&combo);
    opcion.editable = true;
    opcion.frame = combo.hasFrame();
    opcion.rect = QRect(QPoint(), combo.size());
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, &combo).width() -
           MARGENES_CAMPO;
}

int AjusteTexto::anchoItems(const QComboBox& combo, const QFont& letra)
{
    const QFontMetrics medida(letra);
    int ancho = 0;
    for (int i = 0; i < combo.count(); ++i)
        ancho = qMax(ancho, medida.horizontalAdvance(combo.itemText(i)) - qMin(0, medida.minLeftBearing()) -
                                qMin(0, medida.minRightBearing()));
    return ancho;
}

void AjusteTexto::anchoParaItems(QComboBox& combo)
{
    const int falta = anchoItems(combo, combo.font()) - anchoCampo(combo);
    if (falta > 0)
        combo.resize(combo.width() + falta, combo.height());
}
