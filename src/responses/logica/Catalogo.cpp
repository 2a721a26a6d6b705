#include "responses/logica/Catalogo.h"

#include "platform/bd/ComparacionTexto.h"

namespace
{
BusquedaCatalogo primera(const BaseDatos& bd, const QString& sql, const QVariantList& valores)
{
    const auto rs = bd.consulta(sql, valores);
    if (!rs)
        return rs.error();
    if (rs->vacio())
        return std::optional<EntradaCatalogo>();
    EntradaCatalogo entrada;
    entrada.descripcion = rs->texto(0, u"descripcion");
    entrada.solucion = rs->texto(0, u"solucion");
    entrada.Nombre_te = rs->texto(0, u"Nombre_te");
    entrada.tipo_error = rs->valor(0, u"tipo_error").toInt();
    return std::optional<EntradaCatalogo>(std::move(entrada));
}
} // namespace

BusquedaCatalogo Catalogo::buscaValidacion(const BaseDatos& bd, int tipo, int numero,
                                           std::optional<RegistroCampo> registroCampo)
{
    QString sql = QStringLiteral("select erroresm.*, (tipo_errores.tipo_error) as Nombre_te from erroresm, tipo_errores"
                                 " where erroresm.tipo_error = ? and erroresm.num_error = ?");
    QVariantList valores{tipo, numero};
    if (registroCampo) {
        sql += QStringLiteral(" and reg = ? and campo = ?");
        valores << registroCampo->reg << registroCampo->campo;
    }
    sql += QStringLiteral(" and erroresm.tipo_error = tipo_errores.num_error");
    return primera(bd, sql, valores);
}

BusquedaCatalogo Catalogo::buscaPago(const BaseDatos& bd, int numero)
{
    return primera(bd, QStringLiteral("select * from erroresb where num_error = ?"), {numero});
}

BusquedaCatalogo Catalogo::buscaSagarpa(const BaseDatos& bd, int tipo, int codigo)
{
    return primera(bd, QStringLiteral("select * from erroress where tipo = ? and codigo = ?"), {tipo, codigo});
}

BusquedaCatalogo Catalogo::buscaMuellajes(const BaseDatos& bd, int numero)
{
    return primera(bd, QStringLiteral("select * from erroresa where num_error = ?"), {numero});
}

BusquedaCatalogo Catalogo::buscaEncargo(const BaseDatos& bd, int numero)
{
    return primera(bd, QStringLiteral("select * from erroresc where num_error = ?"), {numero});
}

BusquedaCatalogo Catalogo::buscaCartasCupo(const BaseDatos& bd, const QString& tipo, const QString& consecutivo, int campo)
{
    const QString colacion = QString::fromLatin1(ComparacionTexto::COLACION);
    return primera(bd,
                   QStringLiteral("select * from erroresd where tipo_error = ? collate %1 and consecutivo = ? collate %1"
                                  " and (campo = ? or campo = 0)")
                       .arg(colacion),
                   {tipo, consecutivo, campo});
}

QString Catalogo::primeraComoEsta(const QString& descripcion)
{
    return descripcion.left(1) + descripcion.mid(1).toLower();
}
