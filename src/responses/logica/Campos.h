#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// Columns and "|" fields of one line of an answer or sent file, taken on the line's bytes. Columns
// count from 1; a field that lies past the end of a short line holds what the line has there.
namespace Campos
{
// A field as a record holds it; nothing when the record does not hold it at all (a line that ends
// before the field's first column, a "|" field that no "|" closes).
using Campo = std::optional<QByteArrayView>;

// The cuantos characters from column desde (Mid): fewer, or none, where the line is shorter.
QByteArrayView columnas(QByteArrayView linea, qsizetype desde, qsizetype cuantos);

// The cuantos characters from column desde, as columnas gives them; nothing when the line ends
// before column desde.
Campo columnasSiHay(QByteArrayView linea, qsizetype desde, qsizetype cuantos);

// From column desde to the end of the line.
QByteArrayView desde(QByteArrayView linea, qsizetype desde);

// The character in that column, '\0' past the end.
char caracter(QByteArrayView linea, qsizetype columna);

// The fields of a "|"-separated record: field n is the text before the n-th "|" (after the
// (n-1)-th), the tail what follows the last "|" (the whole line when it has none).
class CamposBarra final
{
public:
    explicit CamposBarra(QByteArrayView linea);

    // How many "|" the line holds: the number of closed fields.
    qsizetype cerrados() const { return m_campos.size(); }
    bool cerrado(qsizetype n) const { return n >= 1 && n <= m_campos.size(); }
    // Field n when a "|" closes it, empty otherwise.
    QByteArrayView campo(qsizetype n) const { return cerrado(n) ? m_campos[n - 1] : QByteArrayView(); }
    // Field n when a "|" closes it, nothing otherwise.
    Campo siCerrado(qsizetype n) const { return cerrado(n) ? Campo(m_campos[n - 1]) : std::nullopt; }
    // Field n, or the tail when field n is the one that no "|" closes.
    QByteArrayView campoOCola(qsizetype n) const;
    QByteArrayView cola() const { return m_cola; }

private:
    QList<QByteArrayView> m_campos;
    QByteArrayView m_cola;
};

// Field n of the line as CamposBarra gives it with campoOCola, found without splitting the rest.
QByteArrayView campoOColaDe(QByteArrayView linea, qsizetype n);

// Up to seven bytes packed into one number, their count first, so that no two such texts share it;
// nothing for a longer text. A key for the short fields that repeat from record to record.
// Inline: it runs several times for every record of an answer.
inline std::optional<quint64> empaqueta(QByteArrayView bytes)
{
    constexpr qsizetype MAS_LARGO = 7;
    if (bytes.size() > MAS_LARGO)
        return std::nullopt;
    quint64 k = quint64(bytes.size());
    for (const char c : bytes)
        k = (k << 8) | static_cast<unsigned char>(c);
    return k;
}

// The 0-based position of the n-th "|" (n from 1) in the text, -1 when it has fewer.
qsizetype posicionBarra(QByteArrayView texto, qsizetype n);

// The bytes as text, in the Windows code page.
QString texto(QByteArrayView bytes);
// A field as text; empty when the record does not hold it.
QString textoCampo(const Campo& campo);

// Appends the bytes as text, in the Windows code page.
void agrega(QString& destino, QByteArrayView bytes);
// Writes the bytes as text, in the Windows code page, from destino on (one character per byte);
// the end of what it wrote.
char16_t* escribe(char16_t* destino, QByteArrayView bytes);
} // namespace Campos
