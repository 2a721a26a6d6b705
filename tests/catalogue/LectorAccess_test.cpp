/*
 * Checks what comes out of real edition files when they are read through LectorAccessAislado. A
 * sound edition has to match the fixture's rows exactly, value by value and with the right types.
 * Files that are incomplete, damaged, of another kind or missing have to fail with a number that
 * tells these situations apart. The last test uses a file that breaks libmdb, and shows that this
 * program goes on and can still read a good edition afterwards.
 */
#include "EntornoActualizacion.h"
#include "catalogue/logica/InflaArchivo.h"
#include "catalogue/logica/LectorAccessAislado.h"
#include "catalogue/logica/NumerosActualizacion.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// A null QVariant turns into an empty string with toString, so it gets a visible mark; otherwise a
// missing value and an empty text would look the same in the comparison.
QString texto(const QVariant& v)
{
    if (v.isNull())
        return QStringLiteral("(null)");
    return v.toString();
}

// Finds the table by its exact name and gives each row as its values joined with bars, the form in
// which filasEdicion states the expected rows.
QStringList filas(const ContenidoEdicion& c, const char* tabla)
{
    for (std::size_t i = 0; i < TABLAS_EDICION.size(); ++i) {
        if (qstrcmp(TABLAS_EDICION[i].nombre, tabla) != 0)
            continue;
        QStringList resultado;
        for (const QVariantList& fila : c.filas[i]) {
            QStringList valores;
            for (const QVariant& v : fila)
                valores.append(texto(v));
            resultado.append(valores.join(QLatin1Char('|')));
        }
        return resultado;
    }
    // An unknown name marks the test as failed and returns an empty list, so a misspelt table
    // cannot pass unnoticed.
    ADD_FAILURE() << tabla;
    return {};
}

class LectorAccessTest : public testing::Test
{
protected:
    // An edition of the fixtures unpacked, as the run leaves it in "C:\".
    QString desempaca(const QString& archivo)
    {
        // Drops the three characters of ".mz": ACTE0003.mdb.mz is unpacked as ACTE0003.mdb.
        const QString destino = m_dir.filePath(archivo.chopped(3));
        EXPECT_EQ(InflaArchivo::inflaArchivo(FixturasCatalogo::ruta(archivo), destino), std::nullopt);
        return destino;
    }
    // Returns the path, so the file can be created right inside the table of cases.
    QString escribe(const QString& nombre, const QByteArray& contenido)
    {
        BdPrueba::escribeArchivo(m_dir.filePath(nombre), contenido);
        return m_dir.filePath(nombre);
    }

    QTemporaryDir m_dir;
};
} // namespace

TEST_F(LectorAccessTest, laEdicionCompletaSaleTalComoSeEscribio)
{
    const Resultado<ContenidoEdicion> r = LectorAccessAislado::leeTodo(FixturasCatalogo::ruta(QStringLiteral("ACTE0002.mdb")));
    ASSERT_TRUE(r.ok()) << r.error().descripcion.toStdString();
    // Accented letters as written, no value apart from an empty text, a memo of 21,300 characters whole.
    for (const QString& tabla : FixturasCatalogo::tablas())
        EXPECT_EQ(filas(*r, tabla.toLatin1().constData()), FixturasCatalogo::filasEdicion(tabla)) << tabla.toStdString();
    // Third row of the first table. A reader that cut long memos at some buffer size would be
    // caught here.
    EXPECT_EQ(r->filas[0][2][6].toString().size(), 21300);
    // Numbers come as numbers, texts as texts.
    EXPECT_EQ(r->filas[0][0][0].typeId(), QMetaType::LongLong);
    // Column 3 of ERRORESD is consecutivo, which is text and must not be turned into a number on
    // the way.
    EXPECT_EQ(r->filas[5][2][3].typeId(), QMetaType::QString);
}

TEST_F(LectorAccessTest, loQueNoEsUnaEdicionCompletaNoSeEntrega)
{
    // The damaged files are cut from the sound edition, so what fails is the missing part and not
    // the kind of file.
    const QByteArray mdb = FixturasCatalogo::lee(QStringLiteral("ACTE0002.mdb"));
    const struct
    {
        const char* nota;
        QString ruta;
        int numero;
        // Null where only the number is fixed: for a truncated file the wording may depend on
        // where the reading stops.
        const char* descripcion;
    } casos[] = {
        {"sin la tabla INFORMACION", desempaca(QStringLiteral("ACTE0003.mdb.mz")), NumeroActualizacion::TABLA_NO_ENCONTRADA,
         "La edición no tiene la tabla INFORMACION."},
        {"ERRORESB sin descripcion", desempaca(QStringLiteral("ACTE0004.mdb.mz")), NumeroActualizacion::COLUMNA_NO_ENCONTRADA,
         "La tabla ERRORESB de la edición no tiene la columna descripcion."},
        {"la mitad del archivo", escribe(QStringLiteral("ACTE0006.mdb"), mdb.left(mdb.size() / 2)),
         NumeroActualizacion::FORMATO_NO_RECONOCIDO, nullptr},
        {"solo su primera pagina", escribe(QStringLiteral("ACTE0007.mdb"), mdb.left(4096)),
         NumeroActualizacion::FORMATO_NO_RECONOCIDO, nullptr},
        {"vacio", escribe(QStringLiteral("ACTE0008.mdb"), QByteArray()), NumeroActualizacion::FORMATO_NO_RECONOCIDO,
         "La base de datos de la edición ACTE0008.mdb no se puede leer: está vacía."},
        {"texto", escribe(QStringLiteral("ACTE0009.mdb"), "Standard Jet DB, pero no\r\n"),
         NumeroActualizacion::FORMATO_NO_RECONOCIDO,
         "La base de datos de la edición ACTE0009.mdb no se puede leer: no es una base de datos de Access."},
        {"el archivo comprimido sin desempacar", FixturasCatalogo::ruta(QStringLiteral("ACTE0002.mdb.mz")),
         NumeroActualizacion::FORMATO_NO_RECONOCIDO,
         "La base de datos de la edición ACTE0002.mdb.mz no se puede leer: no es una base de datos de Access."},
        {"no existe", m_dir.filePath(QStringLiteral("ACTE0010.mdb")), NumeroError::ARCHIVO_NO_ENCONTRADO,
         "No se encuentra la base de datos de la edición ACTE0010.mdb."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Resultado<ContenidoEdicion> r = LectorAccessAislado::leeTodo(caso.ruta);
        ASSERT_FALSE(r.ok());
        // A missing table, a missing column, an unreadable file and an absent one each have their
        // own number, and a caller can act on it without parsing the message.
        EXPECT_EQ(r.error().numero, caso.numero) << r.error().descripcion.toStdString();
        if (caso.descripcion) {
            EXPECT_EQ(r.error().descripcion, QString::fromUtf8(caso.descripcion));
        }
    }
}

TEST_F(LectorAccessTest, unaEdicionQueRompeALibmdbSeRechazaSinRomperAlPrograma)
{
    const QString ruta = escribe(QStringLiteral("ACTE0002.mdb"), FixturasCatalogo::edicionQueRompeALibmdb());
    // The second round shows that the first failure left this process able to start another
    // reader.
    for (int vez = 0; vez < 2; ++vez) {
        ColectorEdicion colector;
        const Fallo f = LectorAccessAislado::lee(ruta, colector);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->numero, NumeroActualizacion::FORMATO_NO_RECONOCIDO);
        // Its signal, or the sanitizer's exit status in a sanitized build.
        EXPECT_TRUE(f->descripcion.startsWith(
            QStringLiteral("La base de datos de la edición ACTE0002.mdb no se puede leer: su lector ")))
            << f->descripcion.toStdString();
        // The failure must come before any row is delivered, because a collector keeps what it has
        // already been given.
        for (const auto& filas : colector.contenido.filas)
            EXPECT_TRUE(filas.isEmpty());
    }
    // Read whole, the sound edition still comes out.
    EXPECT_TRUE(LectorAccessAislado::leeTodo(FixturasCatalogo::ruta(QStringLiteral("ACTE0002.mdb"))).ok());
}
