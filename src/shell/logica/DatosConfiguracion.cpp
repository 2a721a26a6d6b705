#include "shell/logica/DatosConfiguracion.h"

#include "shell/logica/Ayudas.h"

namespace
{
struct CampoColumna
{
    int campo;
    const char* columna;
};

// Fields filled straight from a text column.
constexpr CampoColumna CAMPOS_TEXTO[] = {
    {3, "telefono"}, {4, "ip_proxy"}, {5, "val_env"},   {6, "val_rec"},   {7, "tra_env"},    {8, "tra_rec"},
    {9, "pag_env"},  {10, "pag_rec"}, {11, "sag_env"},  {12, "sag_rec"},  {14, "api_env"},   {15, "api_rec"},
    {16, "numfol_ini"}, {17, "numfol_fin"}, {18, "rfc"}, {19, "prof_env"}, {20, "prof_rec"},
};
} // namespace

int DatosConfiguracion::campoDeSelector(int selector)
{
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
    v.posicion = tipo.isNull() ? -1 : tipo.toInt();
    const QString columna = columnaServidor(v.posicion);
    if (!columna.isEmpty()) {
        v.campos[2] = fila.texto(columna);
        v.ponCampo2 = true;
    }
    v.proxy = fila.siNo(u"proxy");
    for (const CampoColumna& c : CAMPOS_TEXTO)
        v.campos[c.campo] = fila.texto(QString::fromLatin1(c.columna));
    const auto password = Decodifica_Cadena(fila.texto(u"Password"), sumando);
    v.campos[13] = password ? password->toLower() : QString();
    return v;
}
