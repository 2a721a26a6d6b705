/*
 * Looks up, inserts and overwrites rows of actualizaciones. A caller runs busca first and then
 * picks by its answer: agrega when the code has no row, reemplaza with the rowid that busca handed
 * back. agrega does not look for an existing row itself, so one row per code rests on that order.
 */
#include "catalogue/logica/Pendientes.h"

#include "platform/bd/Valores.h"

namespace
{
// The number stays the database's own, so a caller that chooses by number is not misled; only the
// description gains the context in front.
Error conContexto(const Error& e, const QString& que)
{
    return Error{e.numero, QStringLiteral("%1: %2").arg(que, e.descripcion)};
}
} // namespace

Resultado<std::optional<Pendientes::Fila>> Pendientes::busca(const BaseDatos& bd, int codigo)
{
    const auto rs = bd.consulta(
        QStringLiteral("select rowid as fila, valor, fecha from actualizaciones where campo = ? order by rowid limit 1"),
        {codigo});
    if (!rs)
        return conContexto(rs.error(), QStringLiteral("No se pudo consultar el cambio pendiente del código %1").arg(codigo));
    // No row is a success with an empty optional, which callers must tell apart from a failed
    // query.
    if (rs->vacio())
        return std::optional<Fila>();
    return std::optional<Fila>(
        Fila{rs->valor(0, u"fila").toLongLong(), rs->texto(0, u"valor"), ValoresBd::aFecha(rs->valor(0, u"fecha"))});
}

Fallo Pendientes::agrega(const BaseDatos& bd, int codigo, const QString& valor, const QDate& dia)
{
    const auto r = bd.ejecuta(QStringLiteral("insert into actualizaciones (campo, valor, fecha) values (?, ?, ?)"),
                              {codigo, valor, ValoresBd::fecha(dia)});
    if (!r)
        return conContexto(r.error(), QStringLiteral("No se pudo guardar el cambio pendiente del código %1").arg(codigo));
    return std::nullopt;
}

Fallo Pendientes::reemplaza(const BaseDatos& bd, qlonglong fila, const QString& valor, const QDate& dia)
{
    const auto r = bd.ejecuta(QStringLiteral("update actualizaciones set valor = ?, fecha = ? where rowid = ?"),
                              {valor, ValoresBd::fecha(dia), fila});
    if (!r)
        return conContexto(r.error(), QStringLiteral("No se pudo guardar el cambio pendiente"));
    return std::nullopt;
}
