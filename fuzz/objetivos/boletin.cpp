// The news file InfoQOR.txt: its first line made into the news sentence, the codes looked up in the
// demonstration database's news texts.
#include "comun/EntornoFuzz.h"
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"
#include "platform/texto/LectorTexto.h"
#include "shell/logica/Boletin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray linea = separaLineas(Fuzz::bytes(datos, tamano)).value(0);
    const auto boletin = Boletin::compone(linea, Fuzz::entorno().bd);

    // The fields that a "|" ends; the codes start at the third and must all be whole numbers.
    QList<QByteArray> campos = linea.split('|');
    campos.removeLast();
    bool codigosNumericos = true;
    for (qsizetype i = 2; i < campos.size(); ++i) {
        bool ok = false;
        campos[i].trimmed().toInt(&ok);
        codigosNumericos = codigosNumericos && ok;
    }
    ZV_EXIGE(boletin.ok() == codigosNumericos, boletin ? boletin->texto : boletin.error().texto());
    if (!boletin) {
        ZV_EXIGE(boletin.error().numero == NumeroError::TIPOS_NO_COINCIDEN, boletin.error().texto());
        return 0;
    }
    const QString inicio = QStringLiteral("Información del ");
    ZV_EXIGE(boletin->campos == campos.size(), boletin->texto);
    ZV_EXIGE(boletin->texto.startsWith(inicio), boletin->texto);
    if (!campos.isEmpty())
        ZV_EXIGE(boletin->texto.mid(inicio.size()).startsWith(CodigoWindows::decodifica(campos[0])), boletin->texto);
    else
        ZV_EXIGE(boletin->texto == inicio, boletin->texto);
    return 0;
}
