/*
 * Checks the readers of all kinds of answer side by side. The first test looks at which readers
 * each kind has. The second loads one fixture of each kind and reads its rows as the result detail
 * does, through the catalogue where the text comes from there. The third writes answers with
 * values that are not valid numbers and compares the two routines, the load into rows and the
 * plain-text review, which do not always stop at the same record or for the same reason.
 */
#include "EntornoRespuestas.h"
#include "responses/logica/Catalogo.h"
#include "responses/logica/DespliegaRespuesta.h"
#include "responses/logica/Lectores.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A failed lookup and one without a row give the same text here, and either one fails the
// comparison with the expected description.
QString descripcion(const BusquedaCatalogo& b)
{
    return b && *b ? (*b)->descripcion : QStringLiteral("(ninguna)");
}

// Leading zeros are dropped, so "005" gives 5, and a text that is no number gives 0 instead of an
// error.
int n(const QString& texto)
{
    return texto.toInt();
}
} // namespace

TEST(Lectores, cadaTipoTieneSusLectores)
{
    // Every kind loads into the review window; every kind that the review names by its answer's name
    // is read in text, and the kinds that the transfer window never fetches are not.
    const QList<TipoRespuesta> enTexto{TipoRespuesta::Validacion, TipoRespuesta::PagoElectronicoCentralizado,
                                       TipoRespuesta::Sagarpa,    TipoRespuesta::EncargoConferido,
                                       TipoRespuesta::CartasCupo, TipoRespuesta::Profepa};
    // Goes through the full list of kinds, so a kind added there must have a load reader, and its
    // review reader must agree with enTexto.
    for (const DatosTipoRespuesta& d : TiposRespuesta::todos()) {
        SCOPED_TRACE(d.texto.toStdString());
        EXPECT_NE(Lectores::de(d.tipo).carga, nullptr);
        EXPECT_EQ(Lectores::de(d.tipo).revision != nullptr, enTexto.contains(d.tipo));
    }
    // Looks from the other side: the kind that each of these file names leads to must be one of
    // those with a review reader. The optional tipo is read directly, so a name used here must be
    // one that has a kind.
    for (const char* nombre :
         {"m1234001.err", "a1234001.045", "x1234001.045", "c1234001.err", "d1234001.err", "q1234001.045"})
        EXPECT_TRUE(enTexto.contains(*despachoRevision(QString::fromLatin1(nombre)).tipo)) << nombre;
}

TEST(Lectores, loQueLaVentanaDeRevisionLeeDeCadaTipo)
{
    EntornoRespuestas e(QStringLiteral("prueba_lectores_columnas"), {catalogoDeRespuestas()});
    // The folder is given by its column in the parameters row, not by a path, so each file lands
    // where that row says. Without a third argument the fixture keeps its own name.
    const auto copia = [&](const char* dato, const char* columna, const char* nombre = nullptr) {
        e.copia(QString::fromLatin1(dato), e.carpetaDe(QString::fromLatin1(columna)),
                nombre ? QString::fromLatin1(nombre) : QString());
    };
    copia("k1234001.045", "val_rec");
    copia("m1234001.err", "val_rec");
    copia("M1234001.045", "val_env");
    copia("t1234001.err", "tra_rec");
    // The sent file's name differs from the answer's only in the case of its first letter, so the
    // fixture is stored under a longer name and renamed as it is copied.
    copia("T1234001.err.enviado", "tra_env", "T1234001.err");
    copia("r1234001.045", "pag_rec");
    copia("a1234001.045", "pag_rec");
    copia("x1234001.045", "sag_rec");
    copia("S1234001.045", "sag_env");
    copia("p1234001.045", "api_rec");
    copia("I1234001.045", "api_env");
    copia("c1234001.err", "val_rec");
    copia("C1234001.002", "val_env");
    copia("d1234001.err", "val_rec");
    copia("D1234001.045", "val_env");
    copia("q1234001.045", "prof_rec");
    copia("P1234001.045", "prof_env");

    // What the result detail shows for one row of each kind, read from the columns where it reads
    // them and converted as it converts them.
    using Lee = std::function<QString(const CargaRevision&)>;
    // Makes a reader for row i that puts the row's resultado before the text, so the expected
    // value checks the kind of row as well. Both i and lee are captured by value because the
    // returned function outlives this call. A load with too few rows gives "(sin fila)" instead of
    // reading past the end of the list.
    const auto en = [](qsizetype i, std::function<QString(const FilaResultado&)> lee) -> Lee {
        return [i, lee](const CargaRevision& c) {
            return i < c.filas.size() ? c.filas[i].resultado + QLatin1Char(' ') + lee(c.filas[i])
                                      : QStringLiteral("(sin fila)");
        };
    };
    struct Caso
    {
        TipoRespuesta tipo;
        const char* archivo;
        Lee lee;
        QString esperado;
    };
    // The readers below capture this reference, so e must live as long as the cases are used.
    const BaseDatos& bd = e.bd;
    const Caso casos[] = {
        {TipoRespuesta::Prevalidacion, "k1234001.045",
         [](const CargaRevision& c) {
             // This kind is expected to give no rows, only a detail text. If rows do appear, the
             // empty result fails the comparison.
             return c.filas.isEmpty() ? c.detalle.texto.section(QLatin1Char('\n'), 0, 0) : QString();
         },
         QStringLiteral("PREVALIDACION GUARDADA")},
        {TipoRespuesta::Validacion, "m1234001.err",
         en(2,
            [&](const FilaResultado& f) {
                // The columns are not in the order of the arguments: type and number come from
                // columns 2 and 4, registro and campo from 0 and 3.
                return descripcion(Catalogo::buscaValidacion(bd, n(f.dato[2]), n(f.dato[4]),
                                                             Catalogo::RegistroCampo{n(f.dato[0]), n(f.dato[3])}));
            }),
         QStringLiteral("ERROR EL PEDIMENTO NO CORRESPONDE A LA PATENTE")},
        {TipoRespuesta::Transito, "t1234001.err", en(0, [](const FilaResultado& f) { return f.dato[4]; }),
         QStringLiteral("ERROR CAMPO NO VALIDO")},
        {TipoRespuesta::PagoElectronico, "r1234001.045",
         en(2, [&](const FilaResultado& f) { return descripcion(Catalogo::buscaPago(bd, n(f.desglose))); }),
         QStringLiteral("ERROR BANCO NO AUTORIZADO")},
        {TipoRespuesta::PagoElectronicoCentralizado, "a1234001.045",
         en(1, [&](const FilaResultado& f) { return descripcion(Catalogo::buscaPago(bd, n(f.desglose))); }),
         QStringLiteral("ERROR FIRMA VENCIDA")},
        {TipoRespuesta::Sagarpa, "x1234001.045",
         en(1,
            [&](const FilaResultado& f) {
                // Columns 0 and 1 are the tipo and codigo of the catalogue row, in that order.
                return descripcion(Catalogo::buscaSagarpa(bd, n(f.dato[0]), n(f.dato[1])));
            }),
         QStringLiteral("ERROR SIN CERTIFICADO FITOSANITARIO")},
        {TipoRespuesta::MuellajesApi, "p1234001.045",
         en(4, [&](const FilaResultado& f) { return descripcion(Catalogo::buscaMuellajes(bd, n(f.dato[2]))); }),
         QStringLiteral("ERROR BUQUE NO REGISTRADO")},
        // The payer's data of a firma row: R.F.C., name, address and postal code.
        {TipoRespuesta::MuellajesApi, "p1234001.045",
         en(0,
            [](const FilaResultado& f) {
                // Joining the first six columns checks their order as well as their contents.
                return QStringList(f.dato.cbegin(), f.dato.cbegin() + 6).join(QLatin1Char('/'));
            }),
         QStringLiteral("FIRMA RFC010101AAA/NAVIERA DEL GOLFO/AV. PUERTO 1/COL. CENTRO/VERACRUZ/91700")},
        // The class named from the record's own tipo.
        {TipoRespuesta::EncargoConferido, "c1234001.err",
         en(1,
            [&](const FilaResultado& f) {
                // Column 3 is the tipo written in the record and column 5 the clave that is looked
                // up.
                return f.dato[3] + QLatin1Char(':') + descripcion(Catalogo::buscaEncargo(bd, n(f.dato[5])));
            }),
         u(u"ERROR 2:CURP NO VALIDA EN EL PADRÓN")},
        {TipoRespuesta::CartasCupo, "d1234001.err",
         en(1,
            [&](const FilaResultado& f) {
                // The catalogue compares the consecutivo as text, so "01" is turned into the
                // number 1 and back into "1". The number of the field, "03", becomes 3, and the
                // type in column 0 stays as it is.
                return descripcion(
                    Catalogo::buscaCartasCupo(bd, f.dato[0], QString::number(n(f.dato[3])), n(f.dato[2])));
            }),
         QStringLiteral("ERROR CAMPO TRES DEL REGISTRO")},
        {TipoRespuesta::Profepa, "q1234001.045", en(1, [](const FilaResultado& f) { return f.dato[5].toUpper(); }),
         u(u"ERROR TEXTO DEL ERROR ÑANDÚ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        const CargaRevision carga = e.carga(QString::fromLatin1(c.archivo), c.tipo);
        EXPECT_FALSE(carga.fallo) << carga.mensaje().toStdString();
        EXPECT_EQ(c.lee(carga), c.esperado);
    }
}

TEST(Lectores, numeroQueNoEsNumeroEnCadaRutina)
{
    EntornoRespuestas e(QStringLiteral("prueba_lectores_numeros"), {catalogoDeRespuestas()});
    const QString juliano = QStringLiteral("No se encuentra el archivo juliano");
    // Builds the failure as the review writes it, with "\r\n" after the number. The load's message
    // has a plain "\n" there, so the cases write that one out in full.
    const auto falla = [](int numero, const char16_t* descripcion) {
        return QStringLiteral("Error: %1\r\n").arg(numero) + u(u"Descripción: ") + u(descripcion);
    };
    struct Caso
    {
        TipoRespuesta tipo;
        const char* nombre;
        // The whole answer file. The message of a failure names the line, counted from 1, and the
        // file.
        QByteArray contenido;
        // The review window's load: the rows it keeps and its message.
        int filas;
        QString mensajeCarga;
        // The plain-text review after its header, the failure's message at its end.
        QString revision;
        const char* nota;
    };
    const Caso casos[] = {
        {TipoRespuesta::Sagarpa, "x1234002.045", "R|X|1|Y|Z|F\r\nE|0A|015|0003|501|\r\nR|X|2|Y|Z|G\r\n", 1,
         u(u"Error: 13\nDescripción: No coinciden los tipos: '0A' no es un número entero. (línea 2 del archivo "
           u"x1234002.045)"),
         u(u"ID. Operación: 1     Resultado: F\r\n\r\n") +
             falla(13, u"No coinciden los tipos: '0A' no es un número entero. (línea 2 del archivo x1234002.045)"),
         "sagarpa: las dos rutinas se detienen en el registro"},
        {TipoRespuesta::EncargoConferido, "c1234003.err", "501|F1|1|1|2|4|7|\r\n40000|F2|1|1|2|4|7|\r\n", 1,
         u(u"Error: 6\nDescripción: Desbordamiento: el número '40000' es demasiado grande. (línea 2 del archivo "
           u"c1234003.err)"),
         QStringLiteral("Registro: 501   Folio: F1   Pos. Reg. Act: 1   Pos. Reg. Arch: 1   T. Error: 2   Campo: 4   "
                        "Clave: 7\r\n") +
             u(u"Error Sintáctico-Catalógico: Curp no valida en el padrón\r\n\r\n") +
             falla(6, u"Desbordamiento: el número '40000' es demasiado grande. (línea 2 del archivo c1234003.err)"),
         "encargo: fuera de 16 bits"},
        {TipoRespuesta::EncargoConferido, "c1234004.err", "501|F1|1|1|X|4|7|\r\n", 1, juliano,
         falla(13, u"No coinciden los tipos: 'X' no es un número entero. (línea 1 del archivo c1234004.err)"),
         "encargo: el tipo es texto en la lista y numero en la revision"},
        {TipoRespuesta::Profepa, "q1234002.045", "F|1|01|FO|FE|FI|\r\nf|2|02|FOLIO2|05/03/2024|FIRMA|\r\n", 1,
         u(u"Error: 13\nDescripción: No coinciden los tipos: '05/03/2024' no es un número entero. (línea 2 del "
           u"archivo q1234002.045)"),
         QStringLiteral("Consecutivo: 1     Pedimento: 1     Firma: FI     Folio:FO     Fecha: FE\r\n"
                        "Consecutivo: 2     Pedimento: 2     Firma: FIRMA     Folio:FOLIO2     Fecha: 05/03/2024\r\n"),
         "profepa: la f minuscula es firma en la revision y error en la lista"},
        {TipoRespuesta::PagoElectronicoCentralizado, "a1234002.045", "123456781000001007\r\n12345678100000200A\r\n", 2,
         QString(),
         u(u"Pedimento: 1000001 - Error: 007\r\nDescripción: FIRMA VENCIDA\r\n\r\n") +
             falla(13, u"No coinciden los tipos: '00A' no es un número entero. (línea 2 del archivo a1234002.045)"),
         "centralizado: la lista no convierte"},
        {TipoRespuesta::CartasCupo, "d1234002.err", "E1000001005001230301\r\nE10000020A5001230301\r\n", 2, juliano,
         u(u"Tipo Error: 3  -  Registro: 5  -  Número: 3  -  Consecutivo: 01  -  Línea: 12\r\n") +
             QStringLiteral("CAMPO TRES DEL REGISTRO\r\n\r\n") +
             falla(13, u"No coinciden los tipos: '0A5' no es un número entero. (línea 2 del archivo d1234002.err)"),
         "cartas cupo: la lista no convierte"},
    };
    // No sent files are written, so a load that gets through its records may still end with the
    // juliano message. The two centralised payment rows load with no message at all.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const QString nombre = QString::fromLatin1(c.nombre);
        // The kind's own data name the parameters column of its answer folder, so the file is put
        // where both routines look for it.
        e.escribe(e.carpetaDe(TiposRespuesta::datos(c.tipo).carpetaRespuesta), nombre, c.contenido);
        const CargaRevision carga = e.carga(nombre, c.tipo);
        EXPECT_EQ(carga.filas.size(), c.filas);
        EXPECT_EQ(carga.mensaje(), c.mensajeCarga);
        // The review is given no kind, only the file name, so each case's name must lead to the
        // kind in its tipo.
        const TextoRevision revision = e.revisa(nombre);
        EXPECT_EQ(revision.texto, EntornoRespuestas::encabezado(nombre) + c.revision);
        // A failure stands at the start of a line. The second test is for an answer that fails in
        // its first record, such as c1234004.err, where nothing comes before the message. Texts
        // such as "Tipo Error: 3" or "- Error: 007" have other words before them on the line and
        // do not count as failures.
        EXPECT_EQ(revision.fallo.has_value(), c.revision.contains(QStringLiteral("\r\nError: ")) ||
                                                  c.revision.startsWith(QStringLiteral("Error: ")));
    }
}
