/*
 * Checks the plain-text review of an answer file, from its name to the finished text. The name
 * alone picks the form: a reader, a prevalidation shown as it stands, a header without records, or
 * nothing. Readers add their records under a header built from title, name and clock, with error
 * descriptions looked up in CATALOGO. Data files must be in the environment's folders before
 * revisa is called, because a missing one turns into failure text. Carga_Revision runs beside it
 * where the list view reads another folder or gets an odd type.
 */
#include "EntornoRespuestas.h"
#include "responses/logica/CargaRevision.h"
#include "responses/logica/DespliegaRespuesta.h"
#include "responses/logica/Validacion.h"

#include <gtest/gtest.h>

namespace
{
const QString TITULO = u(u"Veltrano  -  Revisión");
const QDateTime MOMENTO(QDate(2026, 3, 5), QTime(14, 7, 9));
// Holds only for M1234001, in whatever case the request is typed, because the header prints the
// name in capitals; 14:07:09 comes out as 02:07:09 PM.
const QString ENCABEZADO = TITULO + QStringLiteral(" Archivo: M1234001.ERR  -  5 Mar 2026  02:07:09 PM\r\n\r\n");

// Error types 3, 4 and 6 add reg and campo to the key: a decoy of the same type and number comes
// first, and only the full key passes it. Types 1 and 5 are found whatever reg and campo hold.
const char* const CATALOGO = R"(
insert into tipo_errores (num_error, tipo_error) values
    (1, 'ESTRUCTURA'), (3, 'CATALOGO'), (4, 'VALIDACIÓN'), (5, 'FORMATO'), (6, 'PERMISOS');
insert into erroresm (numero, reg, campo, tipo_error, num_error, descripcion) values
    (1, 999, 9, 3, 1, 'SEÑUELO'),
    (2, 501, 2, 3, 1, 'EL PEDIMENTO NO CORRESPONDE A LA PATENTE'),
    (3, 999, 9, 5, 7, 'FRACCIÓN ARANCELARIA INEXISTENTE'),
    (4, 551, 9, 6, 5, 'SEÑUELO'),
    (5, 551, 4, 6, 5, 'PARTIDA SIN PERMISO ÑANDÚ'),
    (6, 999, 9, 4, 1, 'SEÑUELO'),
    (7, 501, 3, 4, 1, 'Valor FUERA de rango'),
    (8, 999, 9, 1, 2, 'REGISTRO DUPLICADO EN EL ARCHIVO');
)";

class RevisionTest : public ::testing::Test
{
protected:
    // Runs the review with the clock stopped at MOMENTO and the C locale, so the header does not
    // vary between machines. The edited folder goes in as a function, so a test may change
    // carpetaEditada between two calls.
    TextoRevision revisa(const QString& archivo)
    {
        const EntornoRevision entorno{e.bd, e.rutas, [this] { return carpetaEditada; }, [] { return MOMENTO; }, QLocale::c()};
        return Despliega_Respuesta(TITULO, archivo, entorno);
    }

    // Must stay declared before carpetaEditada, whose initializer calls e.carpeta: members are
    // built in declaration order.
    EntornoRespuestas e{QStringLiteral("prueba_revision"), {QString::fromUtf8(CATALOGO)}};
    QString carpetaEditada = e.carpeta(QStringLiteral("editada"));
};
} // namespace

TEST(Despliega_Respuesta, despachoPorNombreYExtension)
{
    using Forma = DespachoRevision::Forma;
    struct Caso
    {
        const char* nombre;
        Forma forma;
        std::optional<TipoRespuesta> tipo;
    };
    // Case matters in .err: M1234001.err goes to the reader, while .ERR and .Err give nothing. It
    // does not matter in .erp, which also wins over the first letter, so d1234001.erp is a
    // prevalidation although d1234001.err is cartas cupo. The tipo is absent when the form is
    // Vacia or SoloEncabezado.
    const Caso casos[] = {
        {"m1234001.err", Forma::Lector, TipoRespuesta::Validacion},
        {"M1234001.err", Forma::Lector, TipoRespuesta::Validacion},
        {"M1234001.ERR", Forma::Vacia, std::nullopt},
        {"M1234001.Err", Forma::Vacia, std::nullopt},
        {"c1234001.err", Forma::Lector, TipoRespuesta::EncargoConferido},
        {"d1234001.err", Forma::Lector, TipoRespuesta::CartasCupo},
        {"z1234001.err", Forma::SoloEncabezado, std::nullopt},
        {"k1234001.err", Forma::SoloEncabezado, std::nullopt},
        {"k1234001.123", Forma::Prevalidacion, TipoRespuesta::Prevalidacion},
        {"K1234001.123", Forma::Prevalidacion, TipoRespuesta::Prevalidacion},
        {"d1234001.erp", Forma::Prevalidacion, TipoRespuesta::Prevalidacion},
        {"D1234001.ERP", Forma::Prevalidacion, TipoRespuesta::Prevalidacion},
        {"x1234001.eRp", Forma::Prevalidacion, TipoRespuesta::Prevalidacion},
        {"a1234001.045", Forma::Lector, TipoRespuesta::PagoElectronicoCentralizado},
        {"X1234001.045", Forma::Lector, TipoRespuesta::Sagarpa},
        {"q1234001.045", Forma::Lector, TipoRespuesta::Profepa},
        {"t1234001.045", Forma::Vacia, std::nullopt},
        {"", Forma::Vacia, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(despachoRevision(QString::fromLatin1(c.nombre)), (DespachoRevision{c.forma, c.tipo}));
    }
}

TEST(Despliega_Respuesta, encabezadoConRelojFijo)
{
    struct Caso
    {
        QTime hora;
        QLocale locale;
        QString esperado;
    };
    const QString inicio = TITULO + QStringLiteral(" Archivo: M1234001.ERR  -  ");
    const QLocale mexico(QLocale::Spanish, QLocale::Mexico);
    // The edges of the twelve-hour clock: 00:05 must print as 12:05 AM and 12:00:01 as PM, not
    // with hour 00. The Mexican locale changes the form of the date as well, to 05/03/26.
    const Caso casos[] = {
        {QTime(14, 7, 9), QLocale::c(), inicio + QStringLiteral("5 Mar 2026  02:07:09 PM\r\n\r\n")},
        {QTime(0, 5, 0), QLocale::c(), inicio + QStringLiteral("5 Mar 2026  12:05:00 AM\r\n\r\n")},
        {QTime(12, 0, 1), QLocale::c(), inicio + QStringLiteral("5 Mar 2026  12:00:01 PM\r\n\r\n")},
        // The locale's own designator, whatever blank it holds.
        {QTime(9, 30, 0), mexico, inicio + QStringLiteral("05/03/26  09:30:00 ") + mexico.amText() + QStringLiteral("\r\n\r\n")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(encabezadoRevision(TITULO, QStringLiteral("m1234001.err"), QDateTime(MOMENTO.date(), c.hora), c.locale),
                  c.esperado);
    }
}

TEST_F(RevisionTest, validacionEnTextoConElCatalogo)
{
    // The copy takes a capital M but keeps .err in lower case, since an upper-case extension would
    // give an empty review.
    e.copia(QStringLiteral("m1234001.err"), e.valRec(), QStringLiteral("M1234001.err"));
    const TextoRevision r = revisa(QStringLiteral("M1234001.err"));
    EXPECT_FALSE(r.fallo);
    EXPECT_FALSE(r.negrita);
    // Numbers lose the leading zeros that the list rows keep: línea 0002 prints as 2. Descriptions
    // keep a capital first letter and the rest goes to lower case, Ñ and Ú included, while the
    // type's name stays as stored. Type 6 with number 5 must pass over row 4, whose campo is 9,
    // and take row 5 with reg 551 and campo 4; type 5 with number 7 takes row 3 although its reg
    // is 999.
    const QString esperado =
        ENCABEZADO + u(u"Validación del archivo M1234001.045 – resultado\r\n") + QStringLiteral("\r\n") +
        u(u"Pedimento: 1000001    Error   Reg: 501, Tipo: 3, Número: 1, Campo: 2, Línea: 2\r\n") +
        QStringLiteral("CATALOGO: El pedimento no corresponde a la patente\r\n\r\n") +
        u(u"Pedimento: 1000002    Error   Reg: 551, Tipo: 5, Número: 7, Campo: 4, Línea: 3\r\n") +
        u(u"FORMATO: Fracción arancelaria inexistente\r\n\r\n") +
        // A warning is written with the same words as an error.
        u(u"Pedimento: 1000001    Error   Reg: 551, Tipo: 6, Número: 5, Campo: 4, Línea: 4\r\n") +
        u(u"PERMISOS: Partida sin permiso ñandú\r\n\r\n") + QStringLiteral("Pedimento: 1000001    Firma: 12345678\r\n\r\n") +
        // Without a línea the record carries no numbers, and nothing is looked up.
        u(u"Pedimento: 1000002    Error   Reg: 551, Tipo: , Número: , Campo: , Línea: \r\n") +
        u(u"Pedimento: 1000002    Error   Reg: 501, Tipo: 4, Número: 1, Campo: 3, Línea: 2\r\n") +
        u(u"VALIDACIÓN: Valor fuera de rango\r\n\r\n") +
        u(u"Pedimento: 1000002    Error   Reg: 501, Tipo: 1, Número: 2, Campo: 4, Línea: 2\r\n") +
        QStringLiteral("ESTRUCTURA: Registro duplicado en el archivo\r\n\r\n");
    EXPECT_EQ(r.texto, esperado);
    for (int tipo = 0; tipo <= 9; ++tipo)
        EXPECT_EQ(Validacion::claveLargaEnRevision(tipo), tipo == 3 || tipo == 4 || tipo == 6) << tipo;
}

TEST_F(RevisionTest, encabezadoSoloVacioYRespuestasSinRegistros)
{
    e.escribe(e.valRec(), QStringLiteral("m1234003.err"), QByteArray());
    // No z file was written and still no failure text appears: this form needs only the name. The
    // expected text is a copy because replace changes the string it is called on.
    EXPECT_EQ(revisa(QStringLiteral("z1234001.err")).texto,
              QString(ENCABEZADO).replace(QStringLiteral("M1234001.ERR"), QStringLiteral("Z1234001.ERR")));
    EXPECT_EQ(revisa(QStringLiteral("M1234001.ERR")).texto, QString());
    // An empty answer that exists is a success with the header alone; a missing one sets fallo.
    const TextoRevision vacia = revisa(QStringLiteral("m1234003.err"));
    EXPECT_FALSE(vacia.fallo);
    EXPECT_EQ(vacia.texto, TITULO + QStringLiteral(" Archivo: M1234003.ERR  -  5 Mar 2026  02:07:09 PM\r\n\r\n"));
}

TEST_F(RevisionTest, prevalidacionSinCambiosDeLaCarpetaDeCadaRutina)
{
    // The saved val_rec folder holds one text, the folder that the configuration window shows another.
    e.copia(QStringLiteral("k1234001.045"), e.valRec());
    // Both folders now hold the name k1234001.045 with different contents, so the text that comes
    // back tells which folder was read.
    e.copia(QStringLiteral("k1234001.045.editada"), carpetaEditada, QStringLiteral("k1234001.045"));
    e.copia(QStringLiteral("d1234001.erp"), carpetaEditada, QStringLiteral("D1234001.ERP"));

    const TextoRevision enTexto = revisa(QStringLiteral("k1234001.045"));
    EXPECT_FALSE(enTexto.fallo);
    EXPECT_FALSE(enTexto.negrita);
    EXPECT_EQ(enTexto.texto, u(u"PREVALIDACION DE LA CARPETA EDITADA\r\nsegunda línea\r\n"));
    EXPECT_EQ(revisa(QStringLiteral("D1234001.ERP")).texto, QStringLiteral("ACUSE DE CARTAS CUPO\r\n"));

    // The list load is not given carpetaEditada and shows the saved folder's text, all of it in
    // the detail box with no rows. Its line ends are LF, where the review gives CR LF.
    const CargaRevision enLista = Carga_Revision(QStringLiteral("k1234001.045"), e.parametros, e.rutas, 0);
    EXPECT_FALSE(enLista.fallo);
    EXPECT_TRUE(enLista.filas.isEmpty());
    EXPECT_EQ(enLista.detalle.base.negrita, false);
    EXPECT_TRUE(enLista.detalle.tramos.isEmpty());
    // Shown as it stands: markup in the file is text, never interpreted.
    EXPECT_EQ(enLista.detalle.texto,
              u(u"PREVALIDACION GUARDADA\n<b>no es html</b> {\\rtf1 ni rtf}\nOperación € 100\n"));
}

TEST_F(RevisionTest, fallosQueNoTerminanElPrograma)
{
    // The review shows what it read, then the failure.
    const TextoRevision falta = revisa(QStringLiteral("m1234009.err"));
    ASSERT_TRUE(falta.fallo);
    EXPECT_EQ(falta.texto, TITULO + QStringLiteral(" Archivo: M1234009.ERR  -  5 Mar 2026  02:07:09 PM\r\n\r\n") +
                               QStringLiteral("No se encuentra el archivo juliano"));
    // A prevalidation has no header, so the failure message stands alone.
    EXPECT_EQ(revisa(QStringLiteral("k1234009.045")).texto, QStringLiteral("No se encuentra el archivo juliano"));
    // An empty folder field is no folder: nothing is read from the root.
    carpetaEditada.clear();
    EXPECT_EQ(revisa(QStringLiteral("k1234001.045")).texto, QStringLiteral("No se encuentra el archivo juliano"));

    e.copia(QStringLiteral("m1234002.err"), e.valRec());
    const TextoRevision mala = revisa(QStringLiteral("m1234002.err"));
    ASSERT_TRUE(mala.fallo);
    EXPECT_TRUE(mala.texto.contains(QStringLiteral("PRIMERA LINEA\r\nPedimento: 1000001    Error   Reg: 501")));
    // The failure closes the text after the records already written, parted from them by CR LF and
    // with CR LF inside it, where mensaje() uses a bare LF.
    EXPECT_TRUE(mala.texto.endsWith(u(u"\r\nError: 13\r\nDescripción: No coinciden los tipos: 'AB' no es un número "
                                      u"entero. (línea 3 del archivo m1234002.err)")));
}

TEST_F(RevisionTest, cargaDeUnTipoFueraDeLaLista)
{
    e.copia(QStringLiteral("m1234001.err"), e.valRec());
    // The answer file is in place, so the empty result comes from the type alone. Type 0 further
    // down does look for its file and reports that it is missing.
    for (int tipo : {-1, 10, 255}) {
        SCOPED_TRACE(tipo);
        const CargaRevision c = Carga_Revision(QStringLiteral("m1234001.err"), e.parametros, e.rutas, tipo);
        EXPECT_FALSE(c.fallo);
        EXPECT_TRUE(c.filas.isEmpty());
        EXPECT_EQ(c.detalle, DocumentoDetalle());
    }
    const CargaRevision falta = Carga_Revision(QStringLiteral("k1234009.045"), e.parametros, e.rutas, 0);
    EXPECT_EQ(falta.mensaje(), QStringLiteral("No se encuentra el archivo juliano"));
}
