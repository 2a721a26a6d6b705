/*
 * Translates between the parameters row and the numbered fields of the configuration window.
 * desdeFila builds the whole view, taking the address column from columnaServidor and the password
 * from passwordDeFila, which start-up also calls to refuse a row whose password cannot be decoded.
 */
#include "shell/logica/DatosConfiguracion.h"

#include "shell/logica/Ayudas.h"

namespace
{
// Fields other than the folders that are filled straight from a column.
constexpr DatosConfiguracion::CampoCarpeta OTROS_CAMPOS[] = {
    {3, "telefono"}, {4, "ip_proxy"}, {16, "numfol_ini"}, {17, "numfol_fin"}, {18, "rfc"},
};
} // namespace

int DatosConfiguracion::campoDeSelector(int selector)
{
    // The ranges follow the folder fields of CARPETAS and jump over the others: button 7 gives
    // field 12, button 8 gives 14 because 13 is the password, and button 10 gives 19 because 16 to
    // 18 are not folders.
    if (selector >= 0 && selector <= 7)
        return selector + 5;
    if (selector == 8 || selector == 9)
        return selector + 6;
    if (selector == 10 || selector == 11)
        return selector + 9;
    return -1;
}

QString DatosConfiguracion::columnaServidor(int tipoAcceso)
{
    switch (tipoAcceso) {
    case 0:
        return QStringLiteral("Host_Ras");
    case 1:
        return QStringLiteral("Host_Internet");
    case 2:
        return QStringLiteral("Host");
    default:
        return {};
    }
}

DatosConfiguracion::Vista DatosConfiguracion::desdeFila(const RegistroParametros& fila, int sumando)
{
    Vista v;
    v.campos[0] = fila.texto(u"Patente");
    v.campos[1] = fila.texto(u"Agente");
    const QVariant tipo = fila.valor(u"tipo_acceso");
    // Null becomes -1 so that it names no address column; as 0 it would select Host_Ras.
    v.posicion = tipo.isNull() ? -1 : tipo.toInt();
    const QString columna = columnaServidor(v.posicion);
    if (!columna.isEmpty()) {
        v.campos[2] = fila.texto(columna);
        v.ponCampo2 = true;
    }
    v.proxy = fila.siNo(u"proxy");
    for (const CampoCarpeta& c : CARPETAS)
        v.campos[c.campo] = fila.texto(QString::fromLatin1(c.columna));
    for (const CampoCarpeta& c : OTROS_CAMPOS)
        v.campos[c.campo] = fila.texto(QString::fromLatin1(c.columna));
    const auto password = passwordDeFila(fila, sumando);
    v.campos[13] = password ? *password : QString();
    return v;
}

Resultado<QString> DatosConfiguracion::passwordDeFila(const RegistroParametros& fila, int sumando)
{
    const auto password = Decodifica_Cadena(fila.texto(u"Password"), sumando);
    if (!password)
        return password.error();
    return password->toLower();
}
