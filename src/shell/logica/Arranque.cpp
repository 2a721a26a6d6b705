#include "shell/logica/Arranque.h"

#include "platform/bd/Valores.h"
#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Ayudas.h"
#include "shell/logica/DatosConfiguracion.h"
#include "shell/logica/IndicesCatalogo.h"

#include <QDir>
#include <QFile>

namespace
{
constexpr qsizetype CARACTERES_SALTADOS = 8;

Error columnaNula(const QString& columna)
{
    return Error{NumeroError::USO_NULL,
                 QStringLiteral("Uso no válido de Null: la columna %1 de parametros no tiene valor.").arg(columna)};
}

// Separates a column without a value, which is an error here, from one holding an empty text,
// which passes.
Resultado<QString> textoRequerido(const RegistroParametros& fila, const QString& columna)
{
    if (fila.esNulo(columna))
        return columnaNula(columna);
    return fila.texto(columna);
}

// Oldest first, so that of several changes of one column the latest-dated one is applied last.
const QString CONSULTA_PENDIENTES = QStringLiteral("select campo, valor from actualizaciones "
                                                   "where fecha is not null and date(fecha) <= date(?) "
                                                   "order by date(fecha), rowid");
// The condition matches that of CONSULTA_PENDIENTES, and both must be changed together: a wider
// one here would delete changes that were not applied, a narrower one would leave applied ones to
// run again. Rows without a date are neither applied nor deleted.
const QString BORRA_PENDIENTES = QStringLiteral("delete from actualizaciones "
                                                "where fecha is not null and date(fecha) <= date(?)");
} // namespace

Resultado<QString> Arranque::carpetaDeIni(const QByteArray& contenido)
{
    if (contenido.isEmpty())
        return Error{62, QStringLiteral("Se leyó más allá del final del archivo Zuvuzo.ini: no tiene ninguna línea.")};
    // The line is cut on the raw bytes, before decoding. A file that starts with a line break
    // therefore gives an empty line, which the length check below refuses.
    qsizetype fin = 0;
    while (fin < contenido.size() && contenido[fin] != '\r' && contenido[fin] != '\n')
        ++fin;
    const QString linea = CodigoWindows::decodifica(contenido.left(fin));
    if (linea.size() < CARACTERES_SALTADOS)
        return Error{NumeroError::ARGUMENTO_INVALIDO,
                     QStringLiteral("La primera línea de Zuvuzo.ini tiene menos de ocho caracteres.")};
    // With "12345678C:\Datos  " the first eight characters go and the loop below removes the two
    // final blanks, leaving "C:\Datos". A line of exactly eight characters passes the check and
    // gives an empty folder.
    QString carpeta = linea.mid(CARACTERES_SALTADOS);
    while (!carpeta.isEmpty() && carpeta.back().isSpace())
        carpeta.chop(1);
    return carpeta;
}

Resultado<QString> Arranque::leeZuvuzoIni(const QString& carpetaPrograma)
{
    QFile archivo(carpetaPrograma + QStringLiteral("/Zuvuzo.ini"));
    if (!archivo.open(QIODevice::ReadOnly))
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("No se encontró el archivo Zuvuzo.ini en la carpeta del programa (%1).")
                         .arg(QDir::toNativeSeparators(carpetaPrograma))};
    return carpetaDeIni(archivo.readAll());
}

Resultado<qint16> Arranque::patenteDeCampo(const QString& texto)
{
    bool esNumero = false;
    // Parsed wider than the 16 bits of the result so that the two errors stay apart: "40000"
    // parses and is then refused as an overflow, while "12a" or an empty text is refused as not a
    // number.
    const qlonglong n = texto.trimmed().toLongLong(&esNumero);
    if (!esNumero)
        return Error{NumeroError::TIPOS_NO_COINCIDEN,
                     QStringLiteral("No coinciden los tipos: la patente '%1' no es un número.").arg(texto)};
    if (n < -32768 || n > 32767)
        return Error{NumeroError::DESBORDAMIENTO,
                     QStringLiteral("Desbordamiento: la patente %1 no cabe en un entero de 16 bits.").arg(n)};
    return static_cast<qint16>(n);
}

Resultado<QString> Arranque::eligeServidor(const RegistroParametros& fila, const CamposConfiguracion& campos)
{
    // Fallback address, kept when tipo_acceso is null, not a number or outside 0-2. The fields
    // must already hold the row, so Imprime_Datos has to run before this.
    QString servidor = fila.siNo(u"acc_tel") ? campos.campo(2) : campos.campo(4);
    const QVariant tipo = fila.valor(u"tipo_acceso");
    bool esNumero = false;
    const int t = tipo.toInt(&esNumero);
    // Null is tested on its own because it could convert to 0, which is a real access type
    // (Host_Ras). Once a column is chosen it must have a value: a null there is an error, not a
    // return to the fallback.
    const QString columna = tipo.isNull() || !esNumero ? QString() : DatosConfiguracion::columnaServidor(t);
    if (!columna.isEmpty())
        return textoRequerido(fila, columna);
    return servidor;
}

QString Arranque::columnaDeCodigo(int codigo)
{
    // The position in the table is the code stored in actualizaciones, so 1 gives rasoc and 12
    // gives PassFTP. Inserting or reordering entries would send pending changes to other columns.
    // Slot 0 only fills the place of the unused code, and the range check keeps it from being
    // read.
    static const char* const COLUMNAS[] = {nullptr,       "rasoc",       "qor_valin", "qor_valout", "qor_valresp",
                                           "qor_pagin",   "qor_pagout",  "qor_pagin1", "qor_pagout1", "qor_sagin",
                                           "qor_sagout",  "qor_update",  "PassFTP",   "Password",   "qor_apiin",
                                           "qor_apiout"};
    if (codigo < 1 || codigo > 15)
        return {};
    return QString::fromLatin1(COLUMNAS[codigo]);
}

Resultado<int> Arranque::aplicaPendientes(const BaseDatos& bd, RegistroParametros& fila, const QDate& hoy)
{
    const auto rs = bd.consulta(CONSULTA_PENDIENTES, {ValoresBd::fecha(hoy)});
    if (!rs)
        return rs.error();
    for (qsizetype i = 0; i < rs->count(); ++i) {
        // A campo that is not a number converts to 0, which names no column, so the row is skipped
        // like one with an unknown code.
        const QString columna = columnaDeCodigo(rs->valor(i, u"campo").toInt());
        if (!columna.isEmpty())
            fila.asigna(columna, rs->valor(i, u"valor"));
    }
    // Skipped rows count too: the caller saves when this is above zero, and that also deletes them
    // from the table.
    return int(rs->count());
}

Fallo Arranque::guardaPendientes(const BaseDatos& bd, RegistroParametros& fila, const QDate& hoy)
{
    // The deletion and the row's update belong together: deleting alone would lose the changes,
    // and updating alone would leave them pending for the next start.
    return bd.enTransaccion([&]() -> Fallo {
        const auto borrados = bd.ejecuta(BORRA_PENDIENTES, {ValoresBd::fecha(hoy)});
        if (!borrados)
            return borrados.error();
        return fila.actualiza(bd);
    });
}

QString Arranque::tituloVentana(qint16 patente, const QString& agente)
{
    // The patente is padded with zeros to four digits, 512 becoming "0512". The agent's name goes
    // in last, so a "%1" inside it is not taken for a marker by a later arg.
    return QStringLiteral("VELTRANO - VERSIÓN %1.%2.%3  |  PATENTE %4 - %5")
        .arg(ZV_VERSION_MAYOR)
        .arg(ZV_VERSION_MENOR)
        .arg(ZV_VERSION_REVISION)
        .arg(patente, 4, 10, QLatin1Char('0'))
        .arg(agente);
}

QString Arranque::textoDiaJuliano(qint16 dia)
{
    return QStringLiteral("Día Juliano:  %1").arg(dia, 3, 10, QLatin1Char('0'));
}

Fallo Arranque::ejecuta(EstadoCompartido& estado, CamposConfiguracion& campos, const QDate& hoy, const Pasos& pasos)
{
    // Every password is unscrambled with the addend: a stored one out of its range stops here.
    if (const auto sumando = estado.ajustes.leeSumandoCifrado(); !sumando)
        return sumando.error();
    if (!estado.rutas.preparaRaiz())
        return Error{NumeroError::RUTA_NO_ENCONTRADA,
                     QStringLiteral("No se pudo crear la carpeta de trabajo %1.")
                         .arg(QDir::toNativeSeparators(estado.rutas.carpetaTrabajo()))};
    if (pasos.limpiaBoletin)
        pasos.limpiaBoletin();

    const auto carpetaBd = leeZuvuzoIni(estado.rutas.carpetaPrograma());
    if (!carpetaBd)
        return carpetaBd.error();
    const QString rutaBd = estado.rutas.carpeta(*carpetaBd) + QStringLiteral("/Revovidaz.mdb");
    if (Fallo f = estado.Conexion.abre(rutaBd))
        return f;
    if (pasos.procesaEventos)
        pasos.procesaEventos();
    if (Fallo f = estado.rsParametros.carga(estado.Conexion))
        return f;

    campos.Imprime_Datos();
    const auto servidor = eligeServidor(estado.rsParametros, campos);
    if (!servidor)
        return servidor.error();

    RegistroParametros& fila = estado.rsParametros;
    const auto aplicados = aplicaPendientes(estado.Conexion, fila, hoy);
    if (!aplicados)
        return aplicados.error();

    // The shared state is worked out from the row with the changes in force; the row is written only
    // once nothing can fail any more, so a failed start-up leaves the database as it was.
    const auto patente = patenteDeCampo(campos.campo(0));
    if (!patente)
        return patente.error();
    Resultado<QString> textos[] = {textoRequerido(fila, QStringLiteral("PassBan")),
                                   textoRequerido(fila, QStringLiteral("PassFTP")),
                                   textoRequerido(fila, QStringLiteral("qor_valin")),
                                   textoRequerido(fila, QStringLiteral("qor_pagin")),
                                   textoRequerido(fila, QStringLiteral("qor_sagin")),
                                   textoRequerido(fila, QStringLiteral("qor_update"))};
    for (const auto& t : textos) {
        if (!t)
            return t.error();
    }
    const auto passBan = Decodifica_Cadena(*textos[0], estado.sumando());
    if (!passBan)
        return passBan.error();
    const auto passFtp = Decodifica_Cadena(*textos[1], estado.sumando());
    if (!passFtp)
        return passFtp.error();
    // The configuration window shows Password decoded: a column it cannot show would be blanked by its
    // next save.
    if (const auto password = DatosConfiguracion::passwordDeFila(fila, estado.sumando()); !password)
        return password.error();

    if (*aplicados > 0) {
        if (Fallo f = guardaPendientes(estado.Conexion, fila, hoy)) {
            fila.descarta();
            return f;
        }
        // The configuration copy must not write the old values back at its next save.
        campos.Imprime_Datos();
    }

    estado.Servidor = *servidor;
    estado.NumPatente = *patente;
    estado.ExigePassBan = QStringLiteral("N");
    estado.PassBanActual = *passBan;
    estado.ClaveFTP = passFtp->toLower();
    estado.Dir_valin = *textos[2];
    estado.Dir_pagin = *textos[3];
    estado.Dir_sagin = *textos[4];
    estado.Dir_update = *textos[5];
    estado.DiaJuliano = Dia_Juliano(hoy);
    // A database made before the catalogue's indexes gets them once start-up has succeeded. Without
    // them the look-ups still work, only slower, so a failure is not reported.
    IndicesCatalogo::crea(estado.Conexion);
    return std::nullopt;
}
