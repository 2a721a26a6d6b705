// The line reader over any bytes, and the Windows code page that decodes its lines.
#include "comun/EntornoFuzz.h"
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray entrada = Fuzz::bytes(datos, tamano);
    const QList<QByteArray> lineas = separaLineas(entrada);

    // Each line stands where the one before it ended, followed by CR, CR LF or the end of the text;
    // only a line that ends the text without CR can be missing, when it would be empty.
    qsizetype p = 0;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QByteArray& linea = lineas[i];
        ZV_EXIGE(!linea.contains('\r'), QStringLiteral("línea %1 con CR").arg(i));
        ZV_EXIGE(p + linea.size() <= entrada.size() && entrada.sliced(p, linea.size()) == linea,
                 QStringLiteral("línea %1 fuera de su lugar").arg(i));
        p += linea.size();
        if (p == entrada.size()) {
            ZV_EXIGE(i == lineas.size() - 1 && !linea.isEmpty(), QStringLiteral("final en la línea %1").arg(i));
            continue;
        }
        ZV_EXIGE(entrada[p] == '\r', QStringLiteral("línea %1 sin CR").arg(i));
        ++p;
        if (p < entrada.size() && entrada[p] == '\n')
            ++p;
    }
    ZV_EXIGE(p == entrada.size(), QStringLiteral("%1 de %2 bytes en líneas").arg(p).arg(entrada.size()));

    // Every byte is one character of the code page and back.
    const QString texto = CodigoWindows::decodifica(entrada);
    ZV_EXIGE(texto.size() == entrada.size() && CodigoWindows::codifica(texto) == entrada, QStringLiteral("código"));

    // The file reader gives the same lines, one after the other.
    const QString ruta = Fuzz::entorno().carpeta + QStringLiteral("/lineas.txt");
    Fuzz::escribe(ruta, entrada);
    LectorTexto lector;
    ZV_EXIGE(lector.abre(ruta) && lector.lineas() == lineas, ruta);
    for (const QByteArray& linea : lineas)
        ZV_EXIGE(lector.siguienteLinea() == linea, ruta);
    ZV_EXIGE(lector.alFinal() && !lector.siguienteLinea(), ruta);
    return 0;
}
