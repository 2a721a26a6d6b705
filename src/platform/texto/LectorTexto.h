#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstring>
#include <optional>

// Splits single-byte text into lines: a line ends at CR, with or without a following LF;
// a lone LF belongs to the line. Text after the last CR is a line when it is not empty.
QList<QByteArray> separaLineas(const QByteArray& contenido);

// The same lines as views on the bytes, which must outlive them.
QList<QByteArrayView> vistasDeLineas(QByteArrayView contenido);

// Hands each of those lines in order to cadaLinea, without keeping them.
template <typename F>
void recorreLineas(QByteArrayView contenido, F&& cadaLinea)
{
    const char* p = contenido.data();
    const char* const fin = p + contenido.size();
    while (p < fin) {
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(fin - p)));
        if (!cr) {
            cadaLinea(QByteArrayView(p, fin));
            return;
        }
        cadaLinea(QByteArrayView(p, cr));
        p = cr + 1;
        if (p < fin && *p == '\n')
            ++p;
    }
}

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
