/*
 * Holds the state that a push can change and puts it back to its starting values. The constructor
 * opens a second connection to the database file of entorno(), records the stored columns in
 * inicial and calls reinicia(). Writes go through estado.Conexion, while guardadas() and
 * pendientes() read through entorno().bd, so they see what reached the file and not what the state
 * holds in memory.
 */
#include "comun/EstadoPush.h"

#include "comun/EntornoFuzz.h"
#include "comun/Exige.h"
#include "shell/logica/Arranque.h"

namespace
{
constexpr int ULTIMO_CODIGO = 15;
const QString CLAVE_FTP = QStringLiteral("demo");
} // namespace

Fuzz::EstadoPush::EstadoPush()
    : estado(Ajustes(entorno().carpeta + QStringLiteral("/ajustes"), false), entorno().rutas)
{
    const Fallo abierta = estado.Conexion.abre(entorno().carpeta + QStringLiteral("/bd/Revovidaz.mdb"));
    ZV_EXIGE(!abierta, abierta->texto());
    // Each run writes the file many times; a crash of the run loses nothing it needs.
    const auto rapida = estado.Conexion.ejecuta(QStringLiteral("pragma synchronous = off"));
    ZV_EXIGE(rapida.ok(), rapida.error().texto());
    const Fallo cargada = estado.rsParametros.carga(estado.Conexion);
    ZV_EXIGE(!cargada, cargada->texto());
    // Must come before reinicia(), which writes these values back: with an empty map it would
    // restore no column.
    inicial = guardadas();
    reinicia();
}

void Fuzz::EstadoPush::reinicia()
{
    RegistroParametros& fila = estado.rsParametros;
    fila.descarta();
    for (const auto& [columna, valor] : inicial)
        fila.asigna(columna, valor);
    const Fallo guardada = fila.actualiza(estado.Conexion);
    ZV_EXIGE(!guardada, guardada->texto());
    const auto borrados = estado.Conexion.ejecuta(QStringLiteral("delete from actualizaciones"));
    ZV_EXIGE(borrados.ok(), borrados.error().texto());

    estado.ClaveFTP = CLAVE_FTP;
    // Read once the row has its starting values again, so that the folders held in the state agree
    // with it.
    estado.Dir_valin = fila.texto(u"qor_valin");
    estado.Dir_pagin = fila.texto(u"qor_pagin");
    estado.Dir_sagin = fila.texto(u"qor_sagin");
    estado.Dir_update = fila.texto(u"qor_update");
    campos = CamposFuzz();
}

std::map<QString, QString> Fuzz::EstadoPush::guardadas() const
{
    std::map<QString, QString> columnas;
    for (int codigo = 1; codigo <= ULTIMO_CODIGO; ++codigo) {
        const QString columna = Arranque::columnaDeCodigo(codigo);
        const auto rs = entorno().bd.consulta(QStringLiteral("select \"%1\" as valor from parametros").arg(columna));
        // Exactly one parameters row is expected; with none or several, the value read would not
        // be the one to restore.
        ZV_EXIGE(rs.ok() && rs->count() == 1, columna);
        columnas[columna] = rs->texto(0, u"valor");
    }
    return columnas;
}

QStringList Fuzz::EstadoPush::pendientes() const
{
    // SQLite promises no order without an "order by", and the result is a list whose order matters
    // when it is compared.
    const auto rs =
        entorno().bd.consulta(QStringLiteral("select campo, valor, fecha from actualizaciones order by rowid"));
    ZV_EXIGE(rs.ok(), rs.error().texto());
    QStringList filas;
    for (qsizetype i = 0; i < rs->count(); ++i)
        filas.append(QStringLiteral("%1|%2|%3")
                         .arg(rs->texto(i, u"campo"), rs->texto(i, u"valor"), rs->texto(i, u"fecha")));
    return filas;
}

Fuzz::EstadoPush& Fuzz::estadoPush()
{
    // Never destroyed, as the environment it stands on.
    static EstadoPush* e = new EstadoPush();
    return *e;
}
