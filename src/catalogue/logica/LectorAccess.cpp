/*
 * Walks an Access database with libmdb and pushes its rows into a ReceptorEdicion.
 * leeEdicionAccess checks the file's signature, opens it, and prepares one LectorTabla per entry
 * of TABLAS_EDICION. abre turns column names into positions, and lee binds buffers at those
 * positions and fetches the rows, passing each value through convierte. The handle must outlive
 * the table readers, and abre must succeed before lee is called. The first failure, whether from
 * the file or the receiver, is returned at once, so the receiver may already hold part of the
 * edition.
 */
#include "catalogue/logica/LectorAccess.h"

#include "catalogue/logica/NumerosActualizacion.h"

#include <QFile>
#include <QFileInfo>

// glib's C++ parts must come before the library's C-only block includes it.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <memory>
#include <vector>

namespace
{
// A memo longer than this, in UTF-8, is refused rather than cut.
constexpr std::size_t TAMANO_VALOR = std::size_t(1) << 20;
// The offset of a row within its page; the bits above it are the row's flags.
constexpr int MASCARA_DESPLAZAMIENTO = 0x1fff;

// Messages carry the file name without its folder.
QString nombreDe(const QString& ruta)
{
    return QFileInfo(ruta).fileName();
}

Error noSeLee(const QString& ruta, const QString& por)
{
    return EdicionCatalogo::ilegible(ruta, por);
}

// Jet and ACE files begin with the engine's signature.
bool esAccess(const QByteArray& cabecera)
{
    // Lengths are given explicitly because both literals contain zero bytes, where a plain C
    // string would end. The four leading bytes and the sixteen of the engine's name, its closing
    // zero included, make the 20 bytes that the caller reads.
    return cabecera.size() >= 20 && cabecera.startsWith(QByteArray::fromRawData("\x00\x01\x00\x00", 4)) &&
           (cabecera.mid(4, 16) == QByteArray("Standard Jet DB\0", 16) ||
            cabecera.mid(4, 16) == QByteArray("Standard ACE DB\0", 16));
}

// Decides on the declared column type, before any value is seen. A type outside the listed ones,
// such as a date or a floating-point number, is refused even if its values would happen to
// convert.
bool tipoConvertible(int tipo, TipoColumna destino)
{
    switch (tipo) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return destino == TipoColumna::Entero;
    case MDB_TEXT:
    case MDB_MEMO:
        return destino == TipoColumna::Texto;
    default:
        return false;
    }
}

// unique_ptr calls its deleter only for a non-null pointer, so a failed mdb_open never reaches
// mdb_close.
struct CierraMdb
{
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct LiberaTabla
{
    void operator()(MdbTableDef* tabla) const { mdb_free_tabledef(tabla); }
};
using Mdb = std::unique_ptr<MdbHandle, CierraMdb>;
using Tabla = std::unique_ptr<MdbTableDef, LiberaTabla>;

// The entry returned belongs to the handle's catalogue and must not be freed. Case is ignored for
// ASCII letters only; null means no table has that name.
MdbCatalogEntry* buscaTabla(MdbHandle* mdb, const char* nombre)
{
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* entrada = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (entrada->object_type == MDB_TABLE && g_ascii_strcasecmp(entrada->object_name, nombre) == 0)
            return entrada;
    }
    return nullptr;
}

// One table of the edition: its columns bound, the program's columns found by name.
class LectorTabla
{
public:
    // The definition and the path are kept as references, so both must outlive this object.
    LectorTabla(MdbHandle* mdb, const TablaEdicion& definicion, const QString& ruta)
        : m_mdb(mdb), m_def(definicion), m_ruta(ruta)
    {
    }

    Fallo abre(MdbCatalogEntry* entrada)
    {
        m_tabla.reset(mdb_read_table(entrada));
        if (!m_tabla || !mdb_read_columns(m_tabla.get()))
            return noSeLee(m_ruta, QStringLiteral("la tabla %1 está dañada").arg(QLatin1String(m_def.nombre)));
        const unsigned columnas = m_tabla->num_cols;
        // Goes in the program's column order, not the file's, so m_indices[k] is the file position
        // of m_def.columnas[k]. If the program wants A, B and the file holds B, X, A, m_indices
        // becomes 2, 0. leeFilas relies on this pairing.
        for (const ColumnaEdicion& c : m_def.columnas) {
            MdbColumn* columna = nullptr;
            unsigned indice = 0;
            for (unsigned i = 0; i < columnas; ++i) {
                auto* col = static_cast<MdbColumn*>(g_ptr_array_index(m_tabla->columns, i));
                if (g_ascii_strcasecmp(col->name, c.nombre) == 0) {
                    columna = col;
                    indice = i;
                    break;
                }
            }
            if (!columna)
                return Error{NumeroActualizacion::COLUMNA_NO_ENCONTRADA,
                             QStringLiteral("La tabla %1 de la edición no tiene la columna %2.")
                                 .arg(QLatin1String(m_def.nombre), QLatin1String(c.nombre))};
            if (!tipoConvertible(columna->col_type, c.tipo))
                return Error{NumeroError::TIPOS_NO_COINCIDEN,
                             QStringLiteral("La columna %2 de la tabla %1 de la edición es de un tipo que no se puede "
                                            "convertir (%3).")
                                 .arg(QLatin1String(m_def.nombre), QLatin1String(c.nombre),
                                      c.tipo == TipoColumna::Entero ? QStringLiteral("se espera un número entero")
                                                                    : QStringLiteral("se espera texto"))};
            m_indices.push_back(indice);
        }
        return std::nullopt;
    }

    // Hands every row over; the value buffers live only while the table is read.
    Fallo lee(ReceptorEdicion& receptor)
    {
        MdbTableDef* tabla = m_tabla.get();
        m_valores.assign(tabla->num_cols, std::vector<char>());
        m_largos.assign(tabla->num_cols, 0);
        // Columns the program does not read keep an empty buffer and stay unbound. libmdb numbers
        // columns from 1, hence the added one. It keeps the raw pointers, so neither vector may be
        // resized until the last row has been fetched.
        for (const unsigned indice : m_indices) {
            m_valores[indice].assign(TAMANO_VALOR, '\0');
            mdb_bind_column(tabla, int(indice) + 1, m_valores[indice].data(), &m_largos[indice]);
        }
        const Fallo fallo = leeFilas(receptor);
        m_valores.clear();
        return fallo;
    }

private:
    Fallo leeFilas(ReceptorEdicion& receptor)
    {
        MdbTableDef* tabla = m_tabla.get();
        mdb_rewind_table(tabla);
        // mdb_crack_row fills one entry per column of the row, so the array has room for at least
        // MDB_MAX_COLS whatever the table declares.
        std::vector<MdbField> campos(std::max<unsigned>(tabla->num_cols, MDB_MAX_COLS));
        std::vector<unsigned char> nulos(tabla->num_cols, 0);
        qsizetype leidas = 0;
        while (mdb_fetch_row(tabla)) {
            // The bound values cannot tell an empty text from no value: the row itself can.
            int inicio = 0;
            size_t largo = 0;
            std::fill(nulos.begin(), nulos.end(), 0);
            // mdb_fetch_row has already moved cur_row past the row it delivered, so that row is
            // cur_row - 1. The start comes back with flag bits in it: 0x4fa0 masked with 0x1fff
            // gives the offset 0x0fa0.
            if (tabla->cur_row > 0 && mdb_find_row(m_mdb, int(tabla->cur_row) - 1, &inicio, &largo) == 0) {
                const int n = mdb_crack_row(tabla, inicio & MASCARA_DESPLAZAMIENTO, largo, campos.data());
                for (int i = 0; i < n && i < int(campos.size()); ++i) {
                    if (campos[std::size_t(i)].colnum >= 0 && unsigned(campos[std::size_t(i)].colnum) < nulos.size())
                        nulos[std::size_t(campos[std::size_t(i)].colnum)] = campos[std::size_t(i)].is_null;
                }
            }
            QVariantList fila;
            fila.reserve(qsizetype(m_indices.size()));
            for (std::size_t k = 0; k < m_indices.size(); ++k) {
                const ColumnaEdicion& c = m_def.columnas[k];
                // Null flags are indexed by file position, like the buffers. The record number
                // passed on counts from 1 and serves the error messages.
                Resultado<QVariant> valor = convierte(c, m_indices[k], nulos[m_indices[k]] != 0, leidas + 1);
                if (!valor)
                    return valor.error();
                fila.append(std::move(*valor));
            }
            ++leidas;
            if (Fallo f = receptor.fila(std::move(fila)))
                return f;
        }
        // A table that stops before its row count is cut short: the file is incomplete.
        if (quint64(leidas) != tabla->num_rows)
            return noSeLee(m_ruta, QStringLiteral("la tabla %1 está incompleta (%2 de %3 registros)")
                                       .arg(QLatin1String(m_def.nombre))
                                       .arg(leidas)
                                       .arg(tabla->num_rows));
        return std::nullopt;
    }

    // The null flag is tested first, because an absent value and an empty text both look like an
    // empty buffer.
    Resultado<QVariant> convierte(const ColumnaEdicion& c, unsigned indice, bool nulo, qsizetype fila) const
    {
        const std::vector<char>& buffer = m_valores[indice];
        const auto largo = qsizetype(qstrnlen(buffer.data(), uint(buffer.size())));
        if (nulo) {
            if (c.requerida)
                return Error{NumeroActualizacion::VALOR_NULO,
                             QStringLiteral("La columna %2 de la tabla %1 de la edición no tiene valor en el registro %3.")
                                 .arg(QLatin1String(m_def.nombre), QLatin1String(c.nombre))
                                 .arg(fila)};
            // The null keeps its column's type, so the receiver can still tell a missing number
            // from a missing text.
            return QVariant(c.tipo == TipoColumna::Entero ? QMetaType(QMetaType::LongLong)
                                                          : QMetaType(QMetaType::QString));
        }
        // A value that fills its buffer cannot be told from one that was cut to fit. With 1048576
        // bytes of buffer, 1048574 bytes of text pass and 1048575 are refused.
        if (largo >= qsizetype(buffer.size()) - 1)
            return Error{NumeroError::DESBORDAMIENTO,
                         QStringLiteral("El valor de la columna %2 de la tabla %1 de la edición es demasiado largo "
                                        "(registro %3).")
                             .arg(QLatin1String(m_def.nombre), QLatin1String(c.nombre))
                             .arg(fila)};
        // Wraps the buffer without copying. That is enough here, since the text or number made
        // from it is independent of the buffer, which the next row overwrites.
        const QByteArray texto = QByteArray::fromRawData(buffer.data(), largo);
        if (c.tipo == TipoColumna::Texto)
            return QVariant(QString::fromUtf8(texto));
        // An empty or non-numeric text leaves ok false and becomes a type error, not a zero.
        bool ok = false;
        const qlonglong numero = texto.toLongLong(&ok);
        if (!ok)
            return Error{NumeroError::TIPOS_NO_COINCIDEN,
                         QStringLiteral("La columna %2 de la tabla %1 de la edición no tiene un número entero en el "
                                        "registro %3.")
                             .arg(QLatin1String(m_def.nombre), QLatin1String(c.nombre))
                             .arg(fila)};
        return QVariant(numero);
    }

    MdbHandle* m_mdb;
    const TablaEdicion& m_def;
    const QString& m_ruta;
    Tabla m_tabla;
    std::vector<std::vector<char>> m_valores;
    std::vector<int> m_largos;
    std::vector<unsigned> m_indices;
};
} // namespace

Fallo leeEdicionAccess(const QString& ruta, ReceptorEdicion& receptor)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return Error{NumeroError::ARCHIVO_NO_ENCONTRADO,
                     QStringLiteral("No se encuentra la base de datos de la edición %1.").arg(nombreDe(ruta))};
    if (archivo.size() == 0)
        return noSeLee(ruta, QStringLiteral("está vacía"));
    if (!esAccess(archivo.read(20)))
        return noSeLee(ruta, QStringLiteral("no es una base de datos de Access"));
    archivo.close();

    // Declared before the table readers, so it is destroyed after them and their table definitions
    // are freed while the handle is still open.
    Mdb mdb(mdb_open(QFile::encodeName(ruta).constData(), MDB_NOFLAGS));
    if (!mdb)
        return noSeLee(ruta, QStringLiteral("no es una base de datos de Access"));
    // Must equal the size of the buffers made in lee: libmdb takes this as the room it has when it
    // writes a bound value.
    mdb_set_bind_size(mdb.get(), TAMANO_VALOR);
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        return noSeLee(ruta, QStringLiteral("su catálogo de tablas está dañado"));

    // Every table and column is checked before any row is read.
    std::vector<std::unique_ptr<LectorTabla>> lectores;
    for (const TablaEdicion& definicion : TABLAS_EDICION) {
        MdbCatalogEntry* entrada = buscaTabla(mdb.get(), definicion.nombre);
        if (!entrada)
            return Error{NumeroActualizacion::TABLA_NO_ENCONTRADA,
                         QStringLiteral("La edición no tiene la tabla %1.").arg(QLatin1String(definicion.nombre))};
        auto lector = std::make_unique<LectorTabla>(mdb.get(), definicion, ruta);
        if (Fallo f = lector->abre(entrada))
            return *f;
        lectores.push_back(std::move(lector));
    }
    // Readers were added in the order of TABLAS_EDICION, so i is also the table's index there. The
    // receiver hears of a table before its first row, and also when the table has no rows.
    for (std::size_t i = 0; i < lectores.size(); ++i) {
        if (Fallo f = receptor.tabla(i))
            return f;
        if (Fallo f = lectores[i]->lee(receptor))
            return f;
    }
    return std::nullopt;
}
