/*
 * Defines both ends of the record stream between the reader process and the program that started
 * it. EscritorFlujoEdicion turns each call it receives as a ReceptorEdicion into one record.
 * LectorFlujoEdicion gathers the bytes in whatever pieces they arrive, cuts them into records,
 * checks each against TABLAS_EDICION and repeats the call on the real receiver. The two sides
 * share the kinds, tags and limits below, so a change to any of them must reach both programs
 * together.
 */
#include "catalogue/logica/LectorAccessFlujo.h"

#include "catalogue/logica/NumerosActualizacion.h"

#include <QUtf8StringView>
#include <QtEndian>

#include <algorithm>
#include <iterator>
#include <limits>

namespace
{
constexpr char TABLA = 'T';
constexpr char FILA = 'F';
constexpr char FALLA = 'E';
constexpr char FIN = 'Z';
// One byte for the kind and four for the length.
constexpr qsizetype CABECERA = 5;

constexpr char NULO = 0;
constexpr char ENTERO = 1;
constexpr char TEXTO = 2;

// The failures a reader may send; any other number is invalid data.
constexpr int NUMEROS_LECTOR[] = {
    NumeroActualizacion::FORMATO_NO_RECONOCIDO, NumeroActualizacion::TABLA_NO_ENCONTRADA,
    NumeroActualizacion::COLUMNA_NO_ENCONTRADA, NumeroActualizacion::VALOR_NULO,
    NumeroError::TIPOS_NO_COINCIDEN,            NumeroError::DESBORDAMIENTO,
    NumeroError::ARCHIVO_NO_ENCONTRADO};
// In bytes of UTF-8, not characters; the writer cuts at this size and the reader refuses anything
// longer.
constexpr qsizetype MENSAJE_MAXIMO = 4096;

// Lowest byte first whatever the machine: 258 is written as 02 01 00 00.
void agregaEntero(QByteArray& destino, quint32 n)
{
    char bytes[4];
    qToLittleEndian(n, bytes);
    destino.append(bytes, 4);
}

void agregaEntero64(QByteArray& destino, qint64 n)
{
    char bytes[8];
    qToLittleEndian(n, bytes);
    destino.append(bytes, 8);
}

// Reads from a record's bytes, never past their end.
class Cursor
{
public:
    // Holds a view, so the bytes must outlive the cursor. A read that does not fit returns false
    // and leaves the position where it was.
    explicit Cursor(QByteArrayView datos) : m_datos(datos) {}
    bool byte(char& b)
    {
        if (m_pos + 1 > m_datos.size())
            return false;
        b = m_datos[m_pos++];
        return true;
    }
    template<typename T> bool entero(T& n)
    {
        if (m_pos + qsizetype(sizeof(T)) > m_datos.size())
            return false;
        n = qFromLittleEndian<T>(m_datos.data() + m_pos);
        m_pos += qsizetype(sizeof(T));
        return true;
    }
    bool bytes(quint32 largo, QByteArrayView& salida)
    {
        // Compares with the bytes left instead of adding to the position, so a huge length sent by
        // the reader cannot overflow the sum.
        if (qsizetype(largo) > m_datos.size() - m_pos)
            return false;
        salida = m_datos.sliced(m_pos, qsizetype(largo));
        m_pos += qsizetype(largo);
        return true;
    }
    QByteArrayView resto() const { return m_datos.sliced(m_pos); }
    bool alFinal() const { return m_pos == m_datos.size(); }

private:
    QByteArrayView m_datos;
    qsizetype m_pos = 0;
};

std::optional<QString> textoUtf8(QByteArrayView bytes)
{
    // Checked first because fromUtf8 would quietly put replacement characters in place of bad
    // bytes.
    if (!QUtf8StringView(bytes.data(), bytes.size()).isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}
} // namespace

// A short write of either part counts as failure. With no data only the header goes out: the end
// record is 5A 00 00 00 00.
bool EscritorFlujoEdicion::escribe(char tipo, const QByteArray& datos)
{
    char cabecera[CABECERA];
    cabecera[0] = tipo;
    qToLittleEndian(quint32(datos.size()), cabecera + 1);
    return std::fwrite(cabecera, 1, CABECERA, m_salida) == std::size_t(CABECERA) &&
           std::fwrite(datos.constData(), 1, std::size_t(datos.size()), m_salida) == std::size_t(datos.size());
}

Fallo EscritorFlujoEdicion::tabla(std::size_t indice)
{
    m_tabla = indice;
    if (!escribe(TABLA, QByteArray(1, char(indice))))
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo entregar la edición.")};
    return std::nullopt;
}

// The tag comes from the value's own type, and null is tested first because a null also carries a
// type. The row 7, null, "ño" takes 9 + 1 + 8 = 18 bytes: a tag and eight bytes, a tag alone, then
// a tag, four bytes of length and three of text.
Fallo EscritorFlujoEdicion::fila(QVariantList valores)
{
    m_registro.clear();
    for (const QVariant& valor : valores) {
        if (valor.isNull()) {
            m_registro.append(NULO);
        } else if (valor.typeId() == QMetaType::QString) {
            const QByteArray texto = valor.toString().toUtf8();
            m_registro.append(TEXTO);
            agregaEntero(m_registro, quint32(texto.size()));
            m_registro.append(texto);
        } else {
            m_registro.append(ENTERO);
            agregaEntero64(m_registro, valor.toLongLong());
        }
    }
    if (!escribe(FILA, m_registro))
        return Error{NumeroError::PERMISO_DENEGADO, QStringLiteral("No se pudo entregar la edición.")};
    return std::nullopt;
}

bool EscritorFlujoEdicion::error(const Error& error)
{
    QByteArray datos;
    agregaEntero(datos, quint32(error.numero));
    datos.append(error.descripcion.toUtf8().left(MENSAJE_MAXIMO));
    return escribe(FALLA, datos);
}

bool EscritorFlujoEdicion::fin()
{
    return escribe(FIN, QByteArray());
}

LectorFlujoEdicion::LectorFlujoEdicion(ReceptorEdicion& receptor, QString rutaEdicion)
    : m_receptor(receptor), m_ruta(std::move(rutaEdicion))
{
}

Error LectorFlujoEdicion::invalido() const
{
    return EdicionCatalogo::ilegible(m_ruta, QStringLiteral("su lector entregó datos no válidos"));
}

// Handles as many whole records as the buffer holds and keeps the rest for the next call. If a row
// record of 5 + 18 bytes arrives as 10 and then 13, the first call hands over nothing and the
// second completes it.
Fallo LectorFlujoEdicion::agrega(QByteArrayView datos)
{
    // What was handed over goes before more is kept.
    if (m_leido > 0) {
        m_pendiente.remove(0, m_leido);
        m_leido = 0;
    }
    m_pendiente.append(datos.data(), datos.size());
    for (;;) {
        const qsizetype disponible = m_pendiente.size() - m_leido;
        if (disponible == 0)
            return std::nullopt;
        // Nothing may follow the end or the reader's failure.
        if (m_terminado || m_errorLector)
            return invalido();
        if (disponible < CABECERA)
            return std::nullopt;
        const char* cabecera = m_pendiente.constData() + m_leido;
        const quint32 largo = qFromLittleEndian<quint32>(cabecera + 1);
        // Tested as soon as the header is there, so an absurd length is refused at once instead of
        // being waited for while the buffer grows.
        if (largo > LectorAccessFlujo::LARGO_MAXIMO)
            return invalido();
        if (disponible - CABECERA < qsizetype(largo))
            return std::nullopt;
        const char tipo = cabecera[0];
        // A view into m_pendiente, valid because the buffer is not changed again until the next
        // call to agrega.
        const QByteArrayView contenido(cabecera + CABECERA, qsizetype(largo));
        m_leido += CABECERA + qsizetype(largo);
        if (Fallo f = registro(tipo, contenido))
            return f;
    }
}

Fallo LectorFlujoEdicion::registro(char tipo, QByteArrayView datos)
{
    switch (tipo) {
    case TABLA:
        // The index must be the next one expected, which rules out a skipped, repeated or extra
        // table.
        if (datos.size() != 1 || std::size_t(quint8(datos[0])) != m_tablas || m_tablas >= TABLAS_EDICION.size())
            return invalido();
        // The receiver gets the old value. From here on m_tablas - 1 is the current table, which
        // is how fila finds its columns.
        return m_receptor.tabla(m_tablas++);
    case FILA:
        if (m_tablas == 0)
            return invalido();
        return fila(datos);
    case FALLA: {
        Cursor cursor(datos);
        qint32 numero = 0;
        if (!cursor.entero(numero) || cursor.resto().isEmpty() || cursor.resto().size() > MENSAJE_MAXIMO ||
            std::find(std::begin(NUMEROS_LECTOR), std::end(NUMEROS_LECTOR), numero) == std::end(NUMEROS_LECTOR))
            return invalido();
        const std::optional<QString> texto = textoUtf8(cursor.resto());
        if (!texto)
            return invalido();
        // Stored, not returned: the record itself is well formed, and the caller asks for the
        // error once the process has ended.
        m_errorLector = Error{numero, *texto};
        return std::nullopt;
    }
    case FIN:
        // The end is accepted only after all the tables were announced; a table without rows still
        // needs its record.
        if (!datos.isEmpty() || m_tablas != TABLAS_EDICION.size())
            return invalido();
        m_terminado = true;
        return std::nullopt;
    default:
        return invalido();
    }
}

Fallo LectorFlujoEdicion::fila(QByteArrayView datos)
{
    const TablaEdicion& tabla = TABLAS_EDICION[m_tablas - 1];
    Cursor cursor(datos);
    QVariantList valores;
    valores.reserve(qsizetype(tabla.columnas.size()));
    // The row carries no column names or count, so the definition drives the reading and each tag
    // must suit the column at that place.
    for (const ColumnaEdicion& columna : tabla.columnas) {
        const bool entero = columna.tipo == TipoColumna::Entero;
        char etiqueta = 0;
        if (!cursor.byte(etiqueta))
            return invalido();
        if (etiqueta == NULO) {
            if (columna.requerida)
                return invalido();
            valores.append(QVariant(entero ? QMetaType(QMetaType::LongLong) : QMetaType(QMetaType::QString)));
        } else if (etiqueta == ENTERO && entero) {
            qint64 n = 0;
            // Sent as 64 bits but limited to 32: 2147483647 passes and 2147483648 is refused.
            if (!cursor.entero(n) || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
                return invalido();
            valores.append(QVariant(qlonglong(n)));
        } else if (etiqueta == TEXTO && !entero) {
            quint32 largo = 0;
            QByteArrayView bytes;
            if (!cursor.entero(largo) || !cursor.bytes(largo, bytes))
                return invalido();
            std::optional<QString> texto = textoUtf8(bytes);
            if (!texto)
                return invalido();
            valores.append(QVariant(std::move(*texto)));
        } else {
            return invalido();
        }
    }
    // Bytes left after the last column mean the row does not match its table.
    if (!cursor.alFinal())
        return invalido();
    return m_receptor.fila(std::move(valores));
}
