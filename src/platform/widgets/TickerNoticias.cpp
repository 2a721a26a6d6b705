/*
 * Scrolls a caption from right to left, over and over. A timer advances an offset and asks for a
 * repaint, and painting places the text that far in from the right edge.
 */
#include "platform/widgets/TickerNoticias.h"

#include <QFontMetrics>
#include <QPainter>

TickerNoticias::TickerNoticias(QWidget* padre) : QWidget(padre)
{
    QFont letra = font();
    letra.setPointSize(12);
    letra.setBold(true);
    setFont(letra);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(140, 172, 221));
    paleta.setColor(QPalette::WindowText, Qt::white);
    setPalette(paleta);
    m_timer.setInterval(MILISEGUNDOS_PASO);
    connect(&m_timer, &QTimer::timeout, this, &TickerNoticias::avanza);
}

void TickerNoticias::setCaption(const QString& texto)
{
    m_caption = texto;
    m_desplazamiento = 0;
    // An empty caption stops the timer; setting a new one does not restart it, so setPlay must be
    // called again.
    if (m_caption.isEmpty())
        m_timer.stop();
    update();
}

void TickerNoticias::setPlay(bool activo)
{
    if (activo && !m_caption.isEmpty())
        m_timer.start();
    else
        m_timer.stop();
}

void TickerNoticias::avanza()
{
    const int anchoTexto = QFontMetrics(font()).horizontalAdvance(m_caption);
    m_desplazamiento += PIXELES_PASO;
    // With a width of 400 and a text of 200, the text has left the view past 600 and starts again
    // at the right.
    if (m_desplazamiento > width() + anchoTexto)
        m_desplazamiento = 0;
    update();
}

QSize TickerNoticias::sizeHint() const
{
    return {400, QFontMetrics(font()).height() + 8};
}

void TickerNoticias::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Centres the text by its baseline: height 30, ascent 15 and descent 5 give 20, so it spans 5
    // to 25.
    const int y = (height() + QFontMetrics(font()).ascent() - QFontMetrics(font()).descent()) / 2;
    p.drawText(width() - m_desplazamiento, y, m_caption);
}
