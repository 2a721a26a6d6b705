#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// A one-line scrolling news ticker: the program sets only its caption and whether it plays.
class TickerNoticias final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TickerNoticias)

public:
    static constexpr int MILISEGUNDOS_PASO = 30;
    static constexpr int PIXELES_PASO = 3;

    explicit TickerNoticias(QWidget* padre = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& texto);
    bool Play() const { return m_timer.isActive(); }
    void setPlay(bool activo);

    // Horizontal offset of the text, for tests.
    int desplazamiento() const { return m_desplazamiento; }
    // One movement, as the timer makes it.
    void avanza();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QString m_caption;
    QTimer m_timer;
    int m_desplazamiento = 0;
};
