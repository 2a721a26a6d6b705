#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Splits single-byte text into lines: a line ends at CR, with or without a following LF;
// a lone LF belongs to the line. Text after the last CR is a line when it is not empty.
QList<QByteArray> separaLineas(const QByteArray& contenido);

// Reads the lines of a text file, as bytes; decoding is the caller's (CodigoWindows).
class LectorTexto final
{
public:
    // Reads the whole file; false when it does not exist or cannot be read.
    bool abre(const QString& ruta);

    std::optional<QByteArray> siguienteLinea();
    bool alFinal() const { return m_siguiente >= m_lineas.size(); }
    const QList<QByteArray>& lineas() const { return m_lineas; }

private:
    QList<QByteArray> m_lineas;
    qsizetype m_siguiente = 0;
};
