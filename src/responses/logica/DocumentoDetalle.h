#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One byte a component: a large file's detail holds a span per line.
struct Color
{
    quint8 rojo = 0;
    quint8 verde = 0;
    quint8 azul = 0;

    bool operator==(const Color&) const = default;
};

namespace Colores
{
constexpr Color NEGRO{0, 0, 0};
constexpr Color VERDE{0, 128, 0};
constexpr Color AZUL{0, 0, 255};
constexpr Color ROJO{255, 0, 0};
} // namespace Colores

// What a format sets; what it leaves unset stays as it was.
struct FormatoTexto
{
    std::optional<Color> color;
    std::optional<bool> negrita;

    bool operator==(const FormatoTexto&) const = default;
};

// A run of characters of the text, in positions of the text (0-based).
struct Tramo
{
    qsizetype inicio = 0;
    qsizetype largo = 0;
    FormatoTexto formato;

    bool operator==(const Tramo&) const = default;
};

// The text of the review window's detail box and how it is coloured. The text is plain text, to be
// put in as such (setPlainText), never read as rich text or HTML; its line breaks are single "\n",
// as a text edit holds them, so positions in the text are positions in the box. The base format
// goes on the whole text first, then each span in order; the caret then goes to the start.
struct DocumentoDetalle
{
    QString texto;
    FormatoTexto base{std::nullopt, true};
    QList<Tramo> tramos;

    bool operator==(const DocumentoDetalle&) const = default;
};

namespace Detalle
{
// A file's text shown whole: decoded from the Windows code page, each CR LF or lone CR made one "\n".
QString textoDeArchivo(const QByteArray& contenido);

// The form that several kinds share for their sent file: each line as "[", its number formatted
// "0000", "] => ", the line and two line breaks.
QString numeradoCompartido(const QList<QByteArray>& lineas);

// The Profepa variant: the same numbered lines, one blank line between them and none at the end.
QString numeradoSeparado(const QList<QByteArray>& lineas);
} // namespace Detalle
