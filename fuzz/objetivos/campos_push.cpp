// One line of a push file split into its three fields, against the line itself: the fields there,
// each with the "|" that ends it, are the line up to its third "|" (or its last, when it has fewer).
#include "catalogue/logica/CamposPush.h"
#include "comun/Exige.h"
#include "platform/texto/CodigoWindows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray linea = Fuzz::bytes(datos, tamano);
    const qsizetype barras = linea.count('|');
    const Resultado<CamposPush> campos = separaCamposPush(linea);
    if (!campos) {
        ZV_EXIGE(barras > 255 && campos.error().numero == NumeroError::DESBORDAMIENTO, campos.error().texto());
        return 0;
    }
    ZV_EXIGE(barras <= 255, QStringLiteral("%1 barras sin desbordamiento").arg(barras));

    QByteArray unidos;
    for (int i = 0; i < int(campos->campos.size()); ++i) {
        const std::optional<QString>& campo = (*campos)[i];
        ZV_EXIGE(campo.has_value() == (i < barras), QStringLiteral("campo %1 de %2 barras").arg(i + 1).arg(barras));
        if (!campo)
            continue;
        ZV_EXIGE(!campo->contains(QLatin1Char('|')), *campo);
        unidos += CodigoWindows::codifica(*campo) + '|';
    }
    ZV_EXIGE(linea.startsWith(unidos), CodigoWindows::decodifica(unidos));
    return 0;
}
