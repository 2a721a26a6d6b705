/*
 * Builds what the update tests run on: edition fixtures with their expected rows, scrambled push
 * lines, table dumps as text, and the environment that joins database, FTP server and update run.
 * EntornoActualizacion loads the sample catalogue and starts the server; ActualizacionConServidor
 * then points the client at its port and connects the update run to the recorded output. A server
 * that does not start only leaves iniciado false, so a test has to check it first.
 */
#include "EntornoActualizacion.h"

#include "platform/texto/CodigoWindows.h"
#include "shell/logica/Ayudas.h"

#include <QDir>

#include <gtest/gtest.h>

#include <utility>

// ZV_DIR_EDICIONES has to be a string literal, because it is joined to the "/" at compile time.
QString FixturasCatalogo::ruta(const QString& nombre)
{
    return QStringLiteral(ZV_DIR_EDICIONES "/") + nombre;
}

// A missing fixture marks the test as failed but still returns the empty bytes, so callers must
// cope with them.
QByteArray FixturasCatalogo::lee(const QString& nombre)
{
    const QByteArray bytes = BdPrueba::leeArchivo(ruta(nombre));
    EXPECT_FALSE(bytes.isEmpty()) << "falta la fixtura " << nombre.toStdString();
    return bytes;
}

QByteArray FixturasCatalogo::edicionQueRompeALibmdb()
{
    QByteArray bytes = lee(QStringLiteral("ACTE0002.mdb"));
    // With pages of 4096 bytes, page 2 starts at 0x2000 and this is byte 0x37 of it.
    constexpr qsizetype FILA_MAPA_DE_USO = 0x2037;
    EXPECT_GT(bytes.size(), FILA_MAPA_DE_USO);
    // The EXPECT above does not stop the function, so the size is tested again before writing.
    if (bytes.size() > FILA_MAPA_DE_USO)
        bytes[FILA_MAPA_DE_USO] = char(0xF9);
    return bytes;
}

QStringList FixturasCatalogo::tablas()
{
    return {QStringLiteral("ERRORESM"), QStringLiteral("ERRORESB"), QStringLiteral("ERRORESS"), QStringLiteral("ERRORESA"),
            QStringLiteral("ERRORESC"), QStringLiteral("ERRORESD"), QStringLiteral("INFORMACION")};
}

QStringList FixturasCatalogo::filasEdicion(const QString& tabla)
{
    // 300 repeats of 71 characters give a solution text of 21,300, ending in a space that the
    // comparison keeps. It shows that long texts are installed uncut.
    const QString larga =
        QStringLiteral("Revise el campo indicado y corrija la captura conforme al instructivo. ").repeated(300);
    const QString t = tabla.toUpper();
    // A row ending in "|" has an empty text in its last column, one ending in "(null)" has no
    // value; the two must not be mixed up.
    if (t == QLatin1String("ERRORESM"))
        return {QStringLiteral("1|501|2|3|1|El número de pedimento no corresponde a la patente.|"
                               "Verifique la patente y el número del pedimento."),
                QStringLiteral("2|501|5|3|1|La clave de pedimento no es válida para el régimen declarado.|(null)"),
                QStringLiteral("3|0|0|1|7|Estructura del registro inválida: faltan campos.|") + larga,
                QStringLiteral("4|551|5|3|7|La fracción arancelaria no existe en la tarifa.|Consulte la TIGIE vigente."),
                QStringLiteral("5|0|0|12|3|Tipo de error sin nombre en tipo_errores (no debe encontrarse).|")};
    if (t == QLatin1String("ERRORESB"))
        return {QStringLiteral("7|Firma electrónica inválida o vencida.|Renueve la firma ante el banco."),
                QStringLiteral("8|Línea de captura ya pagada.|(null)")};
    if (t == QLatin1String("ERRORESS"))
        return {QStringLiteral("1|1|15|Certificado fitosanitario no encontrado.|Capture el número de certificado."),
                QStringLiteral("2|4|2|Año de cosecha fuera de rango.|(null)")};
    if (t == QLatin1String("ERRORESA"))
        return {QStringLiteral("3|Buque no registrado en el puerto.|Verifique el nombre del buque y la escala.")};
    if (t == QLatin1String("ERRORESC"))
        return {QStringLiteral("2|7|CURP DEL IMPORTADOR NO VÁLIDA.|Corrija la CURP."),
                QStringLiteral("1|9|el encargo conferido ya fue revocado.|(null)")};
    // The "03" keeps its zero, so a column turned into a number on the way would show up here.
    if (t == QLatin1String("ERRORESD"))
        return {QStringLiteral("5|0|A|1|Folio de carta cupo duplicado (cualquier campo).|Solicite un folio nuevo."),
                QStringLiteral("5|3|A|2|Almacén general de depósito no autorizado.|(null)"),
                QStringLiteral("5|3|A|03|Consecutivo con cero a la izquierda (no debe encontrarse).|(null)")};
    if (t == QLatin1String("INFORMACION"))
        return {QStringLiteral("5|Nueva versión del catálogo de errores disponible"),
                QStringLiteral("7|Mantenimiento del servidor el sábado de 22:00 a 23:00 horas"),
                QStringLiteral("9|Año nuevo: el servicio de validación opera con horario extendido")};
    // The failure is recorded here because an empty list alone would match an empty table.
    ADD_FAILURE() << "tabla desconocida " << tabla.toStdString();
    return {};
}

QString cifra(const QString& texto)
{
    const Resultado<QString> r = Codifica_Cadena(texto);
    EXPECT_TRUE(r.ok()) << texto.toStdString();
    // A failed result has no value to read, so an empty text stands in after the failure is
    // recorded.
    return r ? *r : QString();
}

QByteArray lineaPush(std::initializer_list<QString> campos)
{
    QByteArray linea;
    // The last field gets its "|" too, so three fields give three bars. No line end is added;
    // callers append "\r\n" where they want one.
    for (const QString& c : campos) {
        // A scrambled text can come out with a "|" in it, which no push field can hold.
        EXPECT_FALSE(c.contains(QLatin1Char('|'))) << c.toStdString();
        linea += CodigoWindows::codifica(c) + '|';
    }
    return linea;
}

QStringList filasTabla(const QString& rutaBd, const QString& tabla)
{
    // Every column of the table's definition, joined by "|", nulls marked, in rowid order.
    QStringList partes;
    // Reading the column names from the table itself puts a new column into the dump without
    // changes here.
    const QStringList columnas =
        BdPrueba::consultaColumna(rutaBd, QStringLiteral("select name from pragma_table_info('%1')").arg(tabla));
    // Joining with || gives null as soon as one part is null, so without coalesce a single missing
    // value would blank the whole row.
    for (const QString& c : columnas)
        partes.append(QStringLiteral("coalesce(%1, '(null)')").arg(c));
    return BdPrueba::consultaColumna(
        rutaBd, QStringLiteral("select %1 from %2 order by rowid").arg(partes.join(QStringLiteral(" || '|' || ")), tabla));
}

EntornoActualizacion::EntornoActualizacion(OpcionesServidorFtp opciones) : servidor(std::move(opciones))
{
    BdPrueba::ejecutaSql(entorno.rutaBd(), BdPrueba::catalogoMuestra());
    // Asks the server for its options because the parameter was moved into it and can no longer be
    // relied on.
    estado().ajustes.ponClaveActualizacion(servidor.opciones().claveActualizacion);
    iniciado = servidor.inicia();
}

void EntornoActualizacion::publica(const QString& fixtura, const QString& nombre, const QString& carpeta)
{
    // An empty name keeps the fixture's own.
    ponEnServidor(nombre.isEmpty() ? fixtura : nombre, FixturasCatalogo::lee(fixtura), carpeta);
}

void EntornoActualizacion::ponEnServidor(const QString& nombre, const QByteArray& contenido, const QString& carpeta)
{
    servidor.ponArchivo(carpeta + QLatin1Char('/') + nombre, contenido);
}

QStringList EntornoActualizacion::enC() const
{
    // Hidden files are listed too, so a leftover whose name starts with a dot is not missed.
    return QDir(entorno.raizC()).entryList(QDir::Files | QDir::Hidden);
}

ActualizacionConServidor::ActualizacionConServidor(OpcionesServidorFtp opciones)
    : EntornoActualizacion(std::move(opciones)),
      ftp(estado().ajustes,
          [this] {
              // The hook is dropped only after it has returned true; clearing it from inside would
              // destroy the function while it runs.
              if (durante && durante())
                  durante = nullptr;
          }),
      actualizacion(estado(), entorno.campos, ftp, salida, [this] { return hoy; })
{
    // The base constructor has already started the server, so its port can be asked for here.
    ftp.ponPuerto(servidor.puerto());
}

// Tries a download and looks at the error: only the one for a missing session counts as closed. A
// success or another failure gives false.
bool ActualizacionConServidor::sesionCerrada()
{
    const Fallo f = ftp.recibe(enRaizC(QStringLiteral("prueba.txt")), QStringLiteral("/update"), QStringLiteral("prueba.txt"));
    return f && f->descripcion == ErrorFtp::sinSesion().descripcion;
}
