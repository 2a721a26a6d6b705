/*
 * Turns the texts of an edited configuration into pending changes on the parametros row and writes
 * them. The access type, both folios and the password coding are checked before the first asigna,
 * so an early refusal has nothing to undo. Only a failed update has touched the held row, and it
 * is put back with descarta. On success the caller gets the server address of the chosen access
 * type.
 */
#include "shell/logica/GuardaConfiguracion.h"

#include "platform/bd/Valores.h"
#include "shell/logica/Ayudas.h"

#include <QRegularExpression>

namespace
{
Error rechazo(const QString& texto)
{
    return Error{NumeroError::ARGUMENTO_INVALIDO, texto};
}

// Blanks around the number are allowed, but an empty text is refused. Reading in 64 bits lets
// 2147483648 parse and then fail the range test instead of wrapping in the cast.
Resultado<qint32> folio(const QString& texto, const QString& etiqueta)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return rechazo(QStringLiteral("El %1 debe ser un número entero.").arg(etiqueta));
    return static_cast<qint32>(n);
}

// The column that a CHECK on length refused, from the engine's message.
QString columnaRechazada(const QString& mensaje)
{
    // A message that holds "length(rfc)" gives "rfc".
    static const QRegularExpression LARGO(QStringLiteral("length\\((\\w+)\\)"));
    const auto m = LARGO.match(mensaje);
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

Resultado<QString> GuardaConfiguracion::Guarda_Datos(const EdicionConfiguracion& edicion, RegistroParametros& fila,
                                                     const BaseDatos& bd, int sumando)
{
    const QString columnaServidor = DatosConfiguracion::columnaServidor(edicion.posicion);
    if (columnaServidor.isEmpty())
        return rechazo(QStringLiteral("Selecciona el Tipo de Zuvuzo (MODEM, INTERNET o RADIO MODEM) antes de guardar."));
    const auto inicial = folio(edicion.campos[16], QStringLiteral("Folio Inicial Muellaje"));
    if (!inicial)
        return inicial.error();
    const auto final_ = folio(edicion.campos[17], QStringLiteral("Folio Final Muellaje"));
    if (!final_)
        return final_.error();
    // The password is put in capitals before coding, so the case the user typed is not kept.
    const auto password = Codifica_Cadena(edicion.campos[13].toUpper(), sumando);
    if (!password)
        return rechazo(QStringLiteral("El Password contiene caracteres que no se pueden guardar."));

    fila.asigna(u"tipo_acceso", edicion.posicion);
    fila.asigna(u"acc_tel", ValoresBd::siNo(edicion.posicion == 0));
    fila.asigna(u"telefono", edicion.campos[3]);
    fila.asigna(columnaServidor, edicion.campos[2]);
    fila.asigna(u"proxy", ValoresBd::siNo(edicion.proxy));
    fila.asigna(u"ip_proxy", edicion.campos[4]);
    fila.asigna(u"Password", *password);
    for (const DatosConfiguracion::CampoCarpeta& c : DatosConfiguracion::CARPETAS)
        fila.asigna(QString::fromLatin1(c.columna), edicion.campos[c.campo]);
    fila.asigna(u"numfol_ini", *inicial);
    fila.asigna(u"numfol_fin", *final_);
    fila.asigna(u"rfc", edicion.campos[18]);
    fila.asigna(u"vererr", 1);

    // After a failure actualiza keeps its changes pending. Without descarta the next save by any
    // caller would send the refused values again.
    if (Fallo f = fila.actualiza(bd)) {
        fila.descarta();
        const QString columna = columnaRechazada(f->descripcion);
        if (!columna.isEmpty())
            return rechazo(QStringLiteral("No se guardaron los parámetros: el valor de %1 es más largo de lo que admite "
                                          "su campo.").arg(columna));
        // The database's own number is kept here, while a refused length is reported as an invalid
        // argument.
        return Error{f->numero, QStringLiteral("No se guardaron los parámetros: %1").arg(f->descripcion)};
    }
    return fila.texto(columnaServidor);
}
