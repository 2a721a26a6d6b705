// The day of a push line, in Windows-1252 as it comes out of the scrambler, against a plain reading:
// ASCII blanks, one or two digits, "/" or "-", one or two digits, "/" or "-", four digits, blanks. A day read
// is one that exists, and written back as day/month/year it reads as itself; scrambled, it reads the same.
#include "catalogue/logica/FechaPush.h"
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Ayudas.h"

namespace
{
// The number of one to cifras digits at the start of texto, or -1.
int numero(QStringView& texto, int minimas, int maximas)
{
    int valor = 0;
    int cifras = 0;
    while (cifras < texto.size() && cifras < maximas && texto[cifras] >= u'0' && texto[cifras] <= u'9')
        valor = valor * 10 + (texto[cifras++].unicode() - u'0');
    if (cifras < minimas || (cifras < texto.size() && texto[cifras] >= u'0' && texto[cifras] <= u'9'))
        return -1;
    texto = texto.mid(cifras);
    return valor;
}

bool separador(QStringView& texto)
{
    if (texto.isEmpty() || (texto[0] != u'/' && texto[0] != u'-'))
        return false;
    texto = texto.mid(1);
    return true;
}

bool esBlanco(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

QDate referencia(const QString& texto)
{
    QStringView resto(texto);
    while (!resto.isEmpty() && esBlanco(resto.front()))
        resto = resto.mid(1);
    while (!resto.isEmpty() && esBlanco(resto.back()))
        resto.chop(1);
    const int dia = numero(resto, 1, 2);
    if (dia < 0 || !separador(resto))
        return {};
    const int mes = numero(resto, 1, 2);
    if (mes < 0 || !separador(resto))
        return {};
    const int anio = numero(resto, 4, 4);
    if (anio < 0 || !resto.isEmpty())
        return {};
    return QDate(anio, mes, dia);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QString texto = CodigoWindows::decodifica(Fuzz::bytes(datos, tamano));
    const Resultado<QDate> dia = FechaPush::leeDia(texto);
    const QDate esperado = referencia(texto);
    if (!dia) {
        ZV_EXIGE(!esperado.isValid() && dia.error().numero == NumeroError::TIPOS_NO_COINCIDEN, dia.error().texto());
    } else {
        ZV_EXIGE(dia->isValid() && *dia == esperado, texto + QStringLiteral(" -> ") + dia->toString(Qt::ISODate));
        for (const QString& forma : {QStringLiteral("d/M/yyyy"), QStringLiteral("dd-MM-yyyy")}) {
            const Resultado<QDate> otra = FechaPush::leeDia(dia->toString(forma));
            ZV_EXIGE(otra && *otra == *dia, dia->toString(forma));
        }
    }

    // The third field of a line: the same day once scrambled; the zero date when the line lacks it.
    const Resultado<QString> cifrado = Codifica_Cadena(texto);
    if (cifrado) {
        const Resultado<QDate> deCampo = FechaPush::diaDeCampo(*cifrado, Ajustes::SUMANDO_PREDETERMINADO);
        ZV_EXIGE(deCampo.ok() == dia.ok() && (!dia || *deCampo == *dia), *cifrado);
    }
    const Resultado<QDate> sinCampo = FechaPush::diaDeCampo(std::nullopt, Ajustes::SUMANDO_PREDETERMINADO);
    ZV_EXIGE(sinCampo && *sinCampo == FechaPush::FECHA_CERO && FechaPush::esDebido(*sinCampo, QDate(1900, 1, 1)),
             QStringLiteral("la fecha cero"));
    return 0;
}
