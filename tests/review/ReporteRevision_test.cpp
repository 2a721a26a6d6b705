/*
 * Prints result lists on a recording surface and checks the calls it received: texts, positions,
 * fonts, alignment and pages. Imprime_Revision gets the rows, the catalogue that supplies error
 * descriptions and a fixed moment for the header; the helpers bandas, texto and cuantos then
 * search the recorded calls. The recorder keeps adding to its list, so a test that prints several
 * reports replaces it between them. Positions follow from the step that each row adds to the line,
 * which depends on the kind of answer and on whether a description was found.
 */
#include "EntornoRevision.h"
#include "ayudas/ImprimeQString.h"
#include "ayudas/SuperficieGrabada.h"
#include "review/logica/ReporteRevision.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{
// A fixed moment, so that the header's date and time can be compared as text.
const QDateTime AHORA(QDate(2026, 3, 5), QTime(14, 7, 9));
// The size, 120, differs from the 80 that the bands use, so a recorded text shows whether it was
// written in the control's own font or in the report's.
const SuperficieImpresion::Fuente FUENTE{QStringLiteral("Liberation Serif"), 120, 0, 0x112233};
const QString ERROR = QStringLiteral("ERROR");
const QString FIRMA = QStringLiteral("FIRMA");

using Llamada = SuperficieGrabada::Llamada;

// Holds the database, the catalogue and the recording surface of one test, with the program's
// language fixed while it runs.
class ReporteRevision : public testing::Test
{
protected:
    // The header takes its date and time format from the default locale, so without this the
    // expected texts would depend on the machine.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico)); }
    // The default locale belongs to the whole process; left as it was, it would carry over into
    // the tests that run next.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    Fallo imprime(TipoRespuesta tipo, const QList<FilaResultado>& filas, const QString& archivo = QStringLiteral("m1234001.err"))
    {
        // The empty argument is the detail printer, which the kinds printed through this helper
        // are given no use for; the test of Prevalidación passes its own.
        return Imprime_Revision(archivo, static_cast<int>(tipo), {}, s, filas, catalogo, AHORA);
    }

    // The line y of each band: its first frame starts 10 above it.
    QList<int> bandas(int pagina = 0) const
    {
        QList<int> ys;
        bool nueva = false;
        for (const Llamada& l : s.llamadas()) {
            if (l.operacion == QLatin1String("Fija_Relleno"))
                nueva = true;
            else if (nueva && l.operacion == QLatin1String("Dibuja_Rectangulo")) {
                nueva = false;
                if (pagina == 0 || l.pagina == pagina)
                    ys.append(l.argumentos[1].toInt() + 10);
            }
        }
        return ys;
    }

    // The first written text that begins so.
    Llamada texto(const QString& inicio) const
    {
        // The two writing calls keep their text in different places: argument 2 after x and y in
        // Escribe_Texto, argument 0 in Escribe_Texto_Ajustado. When nothing matches, the test is
        // marked as failed and an empty call is returned, so callers must not index its arguments
        // blindly.
        for (const Llamada& l : s.llamadas())
            if ((l.operacion == QLatin1String("Escribe_Texto") && l.argumentos[2].toString().startsWith(inicio)) ||
                (l.operacion == QLatin1String("Escribe_Texto_Ajustado") && l.argumentos[0].toString().startsWith(inicio)))
                return l;
        ADD_FAILURE() << "no se escribió " << inicio.toStdString();
        return {};
    }

    int cuantos(const QString& texto) const { return int(s.textos().count(texto)); }

    // The order of these members matters: the catalogue is built on the connection of the
    // environment, so the environment has to come first. They are destroyed in reverse, so the
    // catalogue goes before the connection it was given.
    EntornoRevision e;
    CatalogoRevision catalogo{e.estado->Conexion};
    SuperficieGrabada s{FUENTE};
};

// A validation row in which the operation and summary are fixed and just the result and the data
// vary; data columns that are not given are left to filaRevision.
FilaResultado validacion(const QString& resultado, const QStringList& datos)
{
    return filaRevision(resultado, QStringLiteral("3001234"), QStringLiteral("Tipo:3 - Registro:501"), datos);
}

// A row with its data columns 4 to 10.
FilaResultado fila(const QString& resultado, const QString& desglose, const QStringList& datos = {})
{
    return filaRevision(resultado, QStringLiteral("3001234"), desglose, datos);
}
} // namespace

// For these kinds nothing may reach the surface, not even the opening of a document, and no
// failure is reported.
TEST_F(ReporteRevision, sinTipoOTiposSinReporteNoImprimenNada)
{
    int detalles = 0;
    const ImprimeDetalle detalle = [&]() -> Fallo {
        ++detalles;
        return std::nullopt;
    };
    // Values on both sides of the printable kinds, among them -1 for no kind at all. The row
    // passed is a normal error, so the empty result is due to the kind and not to an empty list.
    for (int tipo : {-1, 7, 8, 9, 10, 255})
        EXPECT_FALSE(Imprime_Revision(QStringLiteral("c1234001.err"), tipo, detalle, s, {fila(ERROR, "x")}, catalogo, AHORA));
    EXPECT_EQ(detalles, 0);
    EXPECT_TRUE(s.llamadas().isEmpty());

    // Prevalidación prints the detail box, never a document; its failure comes back.
    EXPECT_FALSE(Imprime_Revision(QStringLiteral("k1234001.045"), 0, detalle, s, {}, catalogo, AHORA));
    EXPECT_EQ(detalles, 1);
    // The failure of the detail printer is handed back as it came, with its number 68, and the
    // report's own surface stays untouched.
    const Fallo fallo = Imprime_Revision(QStringLiteral("k1234001.045"), 0,
                                         [] { return Fallo(Error{68, QStringLiteral("sin impresora")}); }, s, {},
                                         catalogo, AHORA);
    ASSERT_TRUE(fallo);
    EXPECT_EQ(fallo->numero, 68);
    EXPECT_TRUE(s.llamadas().isEmpty());
}

TEST_F(ReporteRevision, unaListaVaciaDaElEncabezadoSolo)
{
    ASSERT_FALSE(imprime(TipoRespuesta::Sagarpa, {}, QStringLiteral("x1234001.045")));
    QStringList operaciones;
    for (const Llamada& l : s.llamadas())
        operaciones.append(l.operacion);
    // The whole sequence is compared, so an added or reordered call fails. The smaller font is set
    // after the two header lines, which is why these keep the control's font, and the document is
    // closed even with no rows.
    EXPECT_EQ(operaciones, (QStringList{"Inicia_Documento", "Fija_Unidades", "Fija_Opcion", "Fija_Pagina",
                                        "Fija_Alineacion", "Escribe_Texto", "Escribe_Texto", "Fija_Alineacion",
                                        "Fija_Fuente", "Termina_Documento"}));
    EXPECT_EQ(s.llamadas(QStringLiteral("Fija_Unidades"))[0].argumentos, QVariantList{2});
    EXPECT_EQ(s.llamadas(QStringLiteral("Fija_Opcion"))[0].argumentos, QVariantList{1});
    EXPECT_EQ(s.llamadas(QStringLiteral("Fija_Pagina"))[0].argumentos, QVariantList{1});

    // The title says VALIDACIÓN for every kind; the name upper-cased; Mexican date and time, upper-cased.
    const QList<Llamada> encabezado = s.llamadas(QStringLiteral("Escribe_Texto"));
    EXPECT_EQ(encabezado[0].argumentos,
              (QVariantList{1050, 100, u(u"REVISIÓN DEL ARCHIVO DE RESULTADO DE VALIDACIÓN X1234001.045")}));
    // 14:07 comes out as 02:07 with its designator, and the seconds of the fixed moment are not
    // shown.
    EXPECT_EQ(encabezado[1].argumentos, (QVariantList{1050, 200, u(u"FECHA: 05/MAR/2026   -   HORA: 02:07 P.\u00A0M.")}));
    for (const Llamada& l : encabezado) {
        EXPECT_EQ(l.alineacion, SuperficieImpresion::ALINEA_CENTRO);
        EXPECT_EQ(l.fuente.tamano, FUENTE.tamano) << "el encabezado usa la letra del control";
    }
    EXPECT_EQ(s.llamadas(QStringLiteral("Fija_Fuente"))[0].argumentos,
              (QVariantList{FUENTE.nombre, 80, 0, FUENTE.color}));
}

TEST_F(ReporteRevision, laFechaSigueAlIdiomaDelPrograma)
{
    // Replaces the Mexican locale set in SetUp; TearDown restores the default afterwards. The
    // header is called directly, as the rows have no part in this.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Encabezado_Revision(QStringLiteral("m1234001.err"), s,
                        QDateTime(QDate(2026, 9, 25), QTime(9, 5)));
    // The designator as the locale writes it, a no-break space inside.
    EXPECT_EQ(s.textos()[1], u(u"FECHA: 25/SEPT/2026   -   HORA: 09:05 A.\u00A0M."));
}

// Each case gives rows and the line at which each of them must start. The difference between two
// lines is the step of the row before, so most lists end in a plain row that makes the step of the
// last special one visible.
TEST_F(ReporteRevision, elPasoDeCadaBandaPorTipo)
{
    struct Caso
    {
        TipoRespuesta tipo;
        QList<FilaResultado> filas;
        QList<int> bandas;
        // How many rows must find a description in the catalogue or in their own data; counted
        // from the "DESCRIPCION:" labels printed.
        int descripciones;
        const char* nota;
    };
    // Validation, traced: a signature at 400 adds 150; the 501 error at 550 has a description and
    // adds 210; the 502 error at 760 has none and adds 150, as does the free text at 910; the
    // warning at 1060 has a description and adds 210, so the last row stands at 1270.
    const QList<Caso> casos{
        {TipoRespuesta::Validacion,
         {validacion(FIRMA, {}), validacion(ERROR, {"501", "0012", "3", "02", "01"}),
          validacion(ERROR, {"502", "0012", "3", "02", "01"}), filaRevision(QString(), QString(), QStringLiteral("LIBRE")),
          validacion(u(u"ADVERTENCIA"), {"10", "0001", "5", "01", "07"}), validacion(FIRMA, {})},
         {400, 550, 760, 910, 1060, 1270},
         2,
         "firma 150; error con descripción 210; sin entrada o texto libre 150"},
        {TipoRespuesta::Transito,
         {fila(FIRMA, "F"), fila(ERROR, "x", {"501", "1", "2", "33", u(u"descripción")}), fila(FIRMA, "F")},
         {400, 500, 660},
         1,
         "firma 100, error 160 sin catálogo"},
        {TipoRespuesta::PagoElectronico,
         {fila(FIRMA, "F"), fila(ERROR, "07"), fila(ERROR, "99"), fila(ERROR, "x7"), fila(FIRMA, "F")},
         {400, 560, 780, 880, 980},
         1,
         "firma 160; error 220 con descripción, 100 sin ella o con clave no numérica"},
        {TipoRespuesta::PagoElectronicoCentralizado,
         {fila(FIRMA, "F"), fila(ERROR, "005"), fila(FIRMA, "F")},
         {400, 560, 780},
         1,
         "como Pago Electrónico"},
        {TipoRespuesta::Sagarpa,
         {fila(QStringLiteral("FOLIO"), "R"), fila(ERROR, "x", {"1", "15"}), fila(ERROR, "x", {"1", "99"}),
          fila(QStringLiteral("FOLIO"), "R")},
         {400, 470, 660, 730},
         1,
         "folio 70; error 190 con descripción, 70 sin ella"},
        {TipoRespuesta::MuellajesApi,
         {fila(FIRMA, "F", {"RFC", "NOMBRE", "CALLE", "COLONIA", "CIUDAD", "91700"}), fila(ERROR, "x", {"", "", "3"}),
          fila(ERROR, "x", {"", "", "4"}), fila(FIRMA, "F")},
         {400, 660, 850, 920},
         1,
         "firma 260; error 190 con descripción, 70 sin ella"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // Without a new recorder the bands and labels of the earlier cases would be counted again.
        s = SuperficieGrabada(FUENTE);
        ASSERT_FALSE(imprime(c.tipo, c.filas));
        EXPECT_EQ(bandas(), c.bandas);
        EXPECT_EQ(cuantos(QStringLiteral("DESCRIPCION:")), c.descripciones);
        EXPECT_EQ(s.documentosTerminados(), 1);
        EXPECT_EQ(s.paginas(), 1);
    }
}

TEST_F(ReporteRevision, elEjemploDeValidacionConSuDescripcion)
{
    ASSERT_FALSE(imprime(TipoRespuesta::Validacion,
                         {validacion(FIRMA, {}), validacion(ERROR, {"501", "0012", "3", "02", "01"})}));
    const QList<Llamada> marcos = s.llamadas(QStringLiteral("Dibuja_Rectangulo"));
    // Row 1 at 400, its frames 390 to 450; row 2 at 550, frames 540 to 600.
    EXPECT_EQ(marcos[0].argumentos, (QVariantList{200, 390, 400, 450}));
    // Index 4 is the first frame of the second band, since each of these bands draws four. A frame
    // runs from 10 above the line to 50 below it.
    EXPECT_EQ(marcos[4].argumentos, (QVariantList{200, 540, 400, 600}));
    const Llamada etiqueta = texto(QStringLiteral("DESCRIPCION:"));
    // The description stands 60 below the line of its row, 550 + 60 = 610.
    EXPECT_EQ(etiqueta.argumentos, (QVariantList{220, 610, QStringLiteral("DESCRIPCION:")}));
    EXPECT_EQ(etiqueta.fuente.estilo, 4);
    const Llamada ajustado = s.llamadas(QStringLiteral("Escribe_Texto_Ajustado"))[0];
    // The text is wrapped in a box from 430 to 2050 across and from 610 to 710 down. The step of
    // 210 puts the next row at 760 and its frame at 750, clear of that box.
    EXPECT_EQ(ajustado.argumentos.mid(0, 7), (QVariantList{QStringLiteral("El pedimento no corresponde a la patente"), 430,
                                                           610, 2050, 710, 16, 1}));
    EXPECT_EQ(ajustado.fuente.estilo, 0);
    // Texts start 20 to the right of the left edge of their frame: 200 gives 220, and 400 gives
    // 420.
    EXPECT_EQ(texto(QStringLiteral("PEDIMENTO")).argumentos, (QVariantList{220, 400, QStringLiteral("PEDIMENTO")}));
    EXPECT_EQ(texto(QStringLiteral("3001234")).argumentos, (QVariantList{420, 400, QStringLiteral("3001234")}));
}

TEST_F(ReporteRevision, estilosYAlineacionDeCadaTexto)
{
    struct Caso
    {
        TipoRespuesta tipo;
        QList<FilaResultado> filas;
        // The beginning of the text to look for. The search takes the first match in the order of
        // printing, so it has to be long enough to tell the text from others.
        QString texto;
        int x;
        int estilo;
        int alineacion;
        const char* nota;
    };
    // The signature comes first and the error second, because a signature's centred texts would
    // leave their alignment on the error's if the report did not set it again.
    const QList<FilaResultado> pago{fila(FIRMA, "FIRMA1", {"OPB", "BANCO1", "CAJA1", "05/03/2026", "10:11:12", "$ 1,000", "$ 90"}),
                                    fila(ERROR, "07")};
    const QList<FilaResultado> sagarpa{fila(QStringLiteral("FOLIO"), "RESULTADO"), fila(ERROR, "Tipo:1", {"1", "15"})};
    const QList<FilaResultado> muellajes{fila(FIRMA, "F1 - Importe: $1.00", {"RFC1", "NOMBRE1", "CALLE1", "COL1", "CD1", "91700"}),
                                         fila(ERROR, "Registro:1", {"", "", "3"})};
    // The accent tells two labels apart: "OPERACION" belongs to the error band and "OPERACIÓN" to
    // the folio band, so each search finds its own.
    const QList<Caso> casos{
        {TipoRespuesta::Validacion, {validacion(ERROR, {"502"})}, QStringLiteral("ERROR: Tipo:3"), 600, 4, 0,
         "el error de Validación en estilo de etiqueta"},
        {TipoRespuesta::Validacion, {validacion(FIRMA, {})}, QStringLiteral("Tipo:3 - Registro"), 690, 0, 0,
         "la firma, normal"},
        {TipoRespuesta::Sagarpa, sagarpa, QStringLiteral("ERROR: Tipo:1"), 670, 0, 0,
         "el error de Sagarpa normal y a la izquierda tras una banda centrada"},
        {TipoRespuesta::Sagarpa, sagarpa, QStringLiteral("OPERACION"), 220, 4, 0, "sin acento en el error"},
        {TipoRespuesta::Sagarpa, sagarpa, u(u"OPERACIÓN"), 300, 4, 6, "con acento en el folio, centrada"},
        {TipoRespuesta::Sagarpa, sagarpa, QStringLiteral("RESULTADO"), 1025, 0, 6, "el folio"},
        {TipoRespuesta::PagoElectronico, pago, QStringLiteral("CONTRIB. PAG."), 1875, 4, 6, "la cabeza de la rejilla"},
        {TipoRespuesta::PagoElectronico, pago, QStringLiteral("$ 90"), 1875, 0, 6, "el dato bajo su cabeza"},
        {TipoRespuesta::PagoElectronico, pago, QStringLiteral("NUM. ERROR"), 620, 4, 0, "el error a la izquierda"},
        {TipoRespuesta::MuellajesApi, muellajes, QStringLiteral("F1 - Importe"), 1025, 0, 0, "firma e importe a la izquierda"},
        {TipoRespuesta::MuellajesApi, muellajes, QStringLiteral("CP: 91700"), 1000, 0, 0, "el código postal"},
        {TipoRespuesta::MuellajesApi, muellajes, QStringLiteral("ERROR: Registro:1"), 670, 0, 0, "el error, normal"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        s = SuperficieGrabada(FUENTE);
        ASSERT_FALSE(imprime(c.tipo, c.filas));
        const Llamada l = texto(c.texto);
        // Read with value(0) because texto returns a call without arguments when it finds nothing;
        // indexing would stop the whole run and hide the message.
        EXPECT_EQ(l.argumentos.value(0), c.x);
        EXPECT_EQ(l.fuente.estilo, c.estilo);
        EXPECT_EQ(l.alineacion, c.alineacion);
        EXPECT_EQ(l.fuente.tamano, 80);
        EXPECT_EQ(l.fuente.nombre, FUENTE.nombre);
        EXPECT_EQ(l.fuente.color, FUENTE.color);
        // The fill set for a band must be back to hollow by the time a text is written.
        EXPECT_EQ(l.estiloRelleno, SuperficieImpresion::RELLENO_HUECO);
    }
    // The grid of a payment's signature: two rows of frames and eight dividing lines, heads above.
    s = SuperficieGrabada(FUENTE);
    ASSERT_FALSE(imprime(TipoRespuesta::PagoElectronico, pago));
    const QList<Llamada> lineas = s.llamadas(QStringLiteral("Dibuja_Linea"));
    ASSERT_EQ(lineas.size(), 8);
    // The dividing line crosses both rows of the grid, from 390 to 510: the heads are framed from
    // 390 to 450 and the data from 450 to 510.
    EXPECT_EQ(lineas[0].argumentos, (QVariantList{400, 390, 400, 510}));
    EXPECT_EQ(s.llamadas(QStringLiteral("Dibuja_Rectangulo"))[1].argumentos, (QVariantList{200, 450, 2000, 510}));
    // The data are written 60 below their heads, at 460 for a row that starts at 400.
    EXPECT_EQ(texto(QStringLiteral("BANCO1")).argumentos, (QVariantList{875, 460, QStringLiteral("BANCO1")}));
    // The report never sets the pen nor draws a rounded frame.
    EXPECT_TRUE(s.llamadas(QStringLiteral("Fija_Pluma")).isEmpty());
    EXPECT_TRUE(s.llamadas(QStringLiteral("Dibuja_Rectangulo_Redondeado")).isEmpty());
}

TEST_F(ReporteRevision, laDescripcionImpresaEsLaDeLaVentana)
{
    // A type-4 error is found only with its record and field, as the detail finds it.
    ASSERT_FALSE(imprime(TipoRespuesta::Validacion, {validacion(ERROR, {"551", "0001", "4", "03", "02"}),
                                                    validacion(ERROR, {"700", "0001", "4", "01", "02"})}));
    const QList<Llamada> ajustados = s.llamadas(QStringLiteral("Escribe_Texto_Ajustado"));
    ASSERT_EQ(ajustados.size(), 2);
    EXPECT_EQ(ajustados[0].argumentos[0], u(u"Fracción arancelaria inválida en la señal"));
    // Both rows have tipo 4 and número 02 and differ in registro and campo. A look-up by tipo and
    // número alone would print the same description for both.
    EXPECT_EQ(ajustados[1].argumentos[0], u(u"Señuelo: mismo tipo y número, otro registro"));
    // Tránsito's description is its own column 8, upper-cased.
    s = SuperficieGrabada(FUENTE);
    // Column 8 is the fifth data value, as the data start at column 4. Upper-casing has to reach
    // the accented letters too.
    ASSERT_FALSE(imprime(TipoRespuesta::Transito, {fila(ERROR, "x", {"501", "1", "2", "33", u(u"señal inválida")})}));
    EXPECT_EQ(s.llamadas(QStringLiteral("Escribe_Texto_Ajustado"))[0].argumentos.mid(0, 2),
              (QVariantList{u(u"SEÑAL INVÁLIDA"), 450}));
}

TEST_F(ReporteRevision, unaListaLargaSigueEnOtraPaginaConSuEncabezado)
{
    QList<FilaResultado> filas;
    // Twenty signatures of 150 each need more height than one page has.
    for (int i = 0; i < 20; ++i)
        filas.append(validacion(FIRMA, {}));
    ASSERT_FALSE(imprime(TipoRespuesta::Validacion, filas));
    EXPECT_EQ(s.paginas(), 2);
    QList<int> primera;
    // Fifteen lines fit, from 400 to 2500; the next would be 2650 and goes to the second page,
    // where the count starts again at 400. The other five end at 1000.
    for (int y = 400; y < 2650; y += 150)
        primera.append(y);
    EXPECT_EQ(bandas(1), primera);
    EXPECT_EQ(bandas(2), (QList<int>{400, 550, 700, 850, 1000}));
    EXPECT_EQ(primera.size() + 5, 20);
    // The header again, in the control's own font as on the first page, then the bands in theirs.
    QList<Llamada> segunda;
    for (const Llamada& l : s.llamadas(QStringLiteral("Escribe_Texto")))
        if (l.pagina == 2)
            segunda.append(l);
    // The first two texts of the page are the header and the third is the first one of a band,
    // where the font and alignment must have changed back.
    ASSERT_GE(segunda.size(), 3);
    EXPECT_EQ(segunda[0].argumentos, (QVariantList{1050, 100, u(u"REVISIÓN DEL ARCHIVO DE RESULTADO DE VALIDACIÓN M1234001.ERR")}));
    EXPECT_EQ(segunda[0].fuente.tamano, FUENTE.tamano);
    EXPECT_EQ(segunda[0].fuente.estilo, FUENTE.estilo);
    EXPECT_EQ(segunda[0].alineacion, SuperficieImpresion::ALINEA_CENTRO);
    EXPECT_EQ(segunda[2].fuente.tamano, 80);
    EXPECT_EQ(segunda[2].alineacion, SuperficieImpresion::ALINEA_IZQUIERDA);
    const QList<Llamada> paginas = s.llamadas(QStringLiteral("Fija_Pagina"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[1].argumentos, QVariantList{2});

    // A wharfage signature's last line stands 190 below its line: the ninth, at 2480, would pass 2650.
    s = SuperficieGrabada(FUENTE);
    filas.clear();
    for (int i = 0; i < 12; ++i)
        filas.append(fila(FIRMA, "F", {"R", "N", "C1", "C2", "C3", "CP"}));
    ASSERT_FALSE(imprime(TipoRespuesta::MuellajesApi, filas));
    // A wharfage signature takes 260, so the eighth stands at 2220. The ninth would start at 2480,
    // and 2480 + 190 = 2670 passes the limit, so it moves whole to the next page with the
    // remaining three.
    EXPECT_EQ(bandas(1), (QList<int>{400, 660, 920, 1180, 1440, 1700, 1960, 2220}));
    EXPECT_EQ(bandas(2).size(), 4);
    for (const Llamada& l : s.llamadas(QStringLiteral("Escribe_Texto")))
        EXPECT_LE(l.argumentos[1].toInt() + 35, 2650) << l.argumentos[2].toString().toStdString();
}

TEST_F(ReporteRevision, unFalloDeLaBaseODelControlTerminaElReporte)
{
    // The recorder is told to fail, and the report has to hand back that same error.
    s.ponFallo(Error{68, QStringLiteral("La impresora no pudo imprimir el documento.")});
    const Fallo control = imprime(TipoRespuesta::PagoElectronico, {fila(FIRMA, "F")});
    ASSERT_TRUE(control);
    EXPECT_EQ(control->numero, 68);

    s = SuperficieGrabada(FUENTE);
    // Takes away the table of payment errors, so that the look-up for the second row fails once
    // the first has already been drawn.
    BdPrueba::ejecutaSql(e.rutaBd(), QStringLiteral("drop table erroresb;"));
    const Fallo base = imprime(TipoRespuesta::PagoElectronico, {fila(FIRMA, "F"), fila(ERROR, "07"), fila(FIRMA, "F")});
    ASSERT_TRUE(base);
    // The number comes from the database layer, so the test asks just that there is one.
    EXPECT_NE(base->numero, 0);
    EXPECT_EQ(s.documentosTerminados(), 0) << "nada sale a medias";
    // Rows without a look-up still print.
    s = SuperficieGrabada(FUENTE);
    // The key "x" is not a number, so the table is not consulted and its absence does no harm: the
    // report runs to its end.
    EXPECT_FALSE(imprime(TipoRespuesta::PagoElectronico, {fila(FIRMA, "F"), fila(ERROR, "x")}));
    EXPECT_EQ(s.documentosTerminados(), 1);
}
