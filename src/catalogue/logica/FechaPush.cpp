/*
 * Reads the day from which a push applies and tells whether it has come.
 */
#include "catalogue/logica/FechaPush.h"

#include "shell/logica/Ayudas.h"

#include <QRegularExpression>

namespace
{
Error noEsFecha(const QString& texto)
{
    return Error{NumeroError::TIPOS_NO_COINCIDEN,
                 QStringLiteral("No coinciden los tipos: '%1' no es una fecha (día/mes/año).").arg(texto)};
}
} // namespace

Resultado<QDate> FechaPush::leeDia(const QString& texto)
{
    // The separators are matched independently, so "5/3-2024" is read as 5 March 2024.
    static const QRegularExpression FORMA(QStringLiteral("^\\s*([0-9]{1,2})[/-]([0-9]{1,2})[/-]([0-9]{4})\\s*$"));
    const QRegularExpressionMatch partes = FORMA.match(texto);
    if (!partes.hasMatch())
        return noEsFecha(texto);
    // QDate takes year, month, day, hence the reversed order. "31/2/2024" fits the pattern but is
    // rejected as a day that does not exist.
    const QDate dia(partes.captured(3).toInt(), partes.captured(2).toInt(), partes.captured(1).toInt());
    if (!dia.isValid())
        return noEsFecha(texto);
    return dia;
}

Resultado<QDate> FechaPush::diaDeCampo(const std::optional<QString>& campo, int sumando)
{
    if (!campo)
        return FECHA_CERO;
    const Resultado<QString> texto = Decodifica_Cadena(*campo, sumando);
    if (!texto)
        return texto.error();
    return leeDia(*texto);
}

bool FechaPush::esDebido(const QDate& dia, const QDate& hoy)
{
    return dia <= hoy;
}
