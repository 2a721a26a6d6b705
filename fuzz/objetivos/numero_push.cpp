// The two 16-bit numbers of the parameter push, against a plain reading: the push number on the first
// line of "revactp.txt" (a whole number) with the name of the file it leads to, and the code of a push
// line once unscrambled (a number whose whole part is taken). Both may have blanks around them.
#include "catalogue/logica/PushParametros.h"
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"

#include <QRegularExpression>

namespace
{
bool esBlanco(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool esCifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView cifras(QStringView& resto)
{
    qsizetype n = 0;
    while (n < resto.size() && esCifra(resto[n]))
        ++n;
    const QStringView leidas = resto.left(n);
    resto = resto.mid(n);
    return leidas;
}

// What a reader must give: the number, or the error for text that is no number (13) or a number
// outside -32768 to 32767 (6).
struct Esperado
{
    int error = 0;
    int valor = 0;
};

Esperado lee(const QString& texto, bool conFraccion)
{
    QStringView resto(texto);
    while (!resto.isEmpty() && esBlanco(resto.front()))
        resto = resto.mid(1);
    while (!resto.isEmpty() && esBlanco(resto.back()))
        resto.chop(1);
    const bool negativo = resto.startsWith(u'-');
    if (negativo || resto.startsWith(u'+'))
        resto = resto.mid(1);
    QStringView entera = cifras(resto);
    qsizetype fraccion = 0;
    if (conFraccion && resto.startsWith(u'.')) {
        resto = resto.mid(1);
        fraccion = cifras(resto).size();
    }
    if (!resto.isEmpty() || entera.size() + fraccion == 0)
        return {NumeroError::TIPOS_NO_COINCIDEN};
    while (entera.size() > 1 && entera.front() == u'0')
        entera = entera.mid(1);
    const int valor = entera.size() > 5 ? 99999 * (negativo ? -1 : 1) : entera.toInt() * (negativo ? -1 : 1);
    if (entera.size() > 5 || valor < -32768 || valor > 32767)
        return {NumeroError::DESBORDAMIENTO};
    return {0, valor};
}

void exige(const Resultado<qint16>& leido, const Esperado& esperado, const QString& texto)
{
    if (esperado.error) {
        ZV_EXIGE(!leido && leido.error().numero == esperado.error,
                 texto + QStringLiteral(" -> ") + (leido ? QString::number(*leido) : leido.error().texto()));
        return;
    }
    ZV_EXIGE(leido && *leido == esperado.valor,
             texto + QStringLiteral(" -> ") + (leido ? QString::number(*leido) : leido.error().texto()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray contenido = Fuzz::bytes(datos, tamano);
    const QList<QByteArray> lineas = separaLineas(contenido);
    if (!lineas.isEmpty()) {
        const QByteArray& linea = lineas.front();
        const QString texto = CodigoWindows::decodifica(linea);
        const Resultado<qint16> numero = PushParametros::numeroDe(linea);
        exige(numero, lee(texto, false), texto);
        if (numero) {
            // "Actpm", the number in at least three digits, ".act": a plain file name that names it again.
            static const QRegularExpression NOMBRE(QStringLiteral("^Actpm(-?)([0-9]{3,})\\.act$"));
            const QString nombre = PushParametros::nombreArchivo(*numero);
            const QRegularExpressionMatch m = NOMBRE.match(nombre);
            const QString digitos = m.captured(2);
            ZV_EXIGE(m.hasMatch() && (digitos.size() == 3 || !digitos.startsWith(u'0')) &&
                         digitos.toInt() * (m.captured(1).isEmpty() ? 1 : -1) == *numero,
                     nombre);
        }
    }

    const QString codigo = CodigoWindows::decodifica(contenido);
    exige(PushParametros::codigoDe(codigo), lee(codigo, true), codigo);
    return 0;
}
