/*
 * Builds the text of the detail box from a file's bytes or from its separated lines, decoding each
 * piece through Campos::agrega. Breaks are written as single LF characters, so that positions in
 * the text can serve for colouring.
 */
#include "responses/logica/DocumentoDetalle.h"

#include "responses/logica/Campos.h"
#include "responses/logica/Numeros.h"

QString Detalle::textoDeArchivo(const QByteArray& contenido)
{
    QString texto;
    texto.reserve(contenido.size());
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < contenido.size(); ++i) {
        if (contenido[i] != '\r')
            continue;
        Campos::agrega(texto, QByteArrayView(contenido).sliced(inicio, i - inicio));
        texto.append(QLatin1Char('\n'));
        // Skips the LF of a CR LF pair, which would otherwise show as a second break.
        if (i + 1 < contenido.size() && contenido[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    Campos::agrega(texto, QByteArrayView(contenido).sliced(inicio));
    return texto;
}

namespace
{
QString numerado(const QList<QByteArray>& lineas, bool saltosAlFinal)
{
    QString texto;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // Lines A and B give "[0001] => A", a blank line and "[0002] => B"; with saltosAlFinal two
        // more breaks follow B.
        if (!saltosAlFinal && i > 0)
            texto += QStringLiteral("\n\n");
        texto += QLatin1Char('[') + Numeros::conCeros(i + 1, 4) + QStringLiteral("] => ");
        Campos::agrega(texto, lineas[i]);
        if (saltosAlFinal)
            texto += QStringLiteral("\n\n");
    }
    return texto;
}
} // namespace

QString Detalle::numeradoCompartido(const QList<QByteArray>& lineas)
{
    return numerado(lineas, true);
}

QString Detalle::numeradoSeparado(const QList<QByteArray>& lineas)
{
    return numerado(lineas, false);
}
