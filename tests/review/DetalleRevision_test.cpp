/*
 * Runs Muestra_Detalle over hand-made result rows and checks the three captions, the three texts
 * under them and the failure it reports. Many of the expected texts come from the catalogue that
 * EntornoRevision loads into a temporary database, so an edit to that SQL can change what is right
 * here. Each test declares its EntornoRevision before the CatalogoRevision that works on its
 * connection, so the connection is destroyed last.
 */
#include "EntornoRevision.h"
#include "ayudas/ImprimeQString.h"
#include "review/logica/DetalleRevision.h"

#include <gtest/gtest.h>

namespace
{
const QString ERROR = QStringLiteral("ERROR");
const QString FIRMA = QStringLiteral("FIRMA");

// A default Esperado has three empty texts and means no detail at all; the cases use it through
// the constant nada.
struct Esperado
{
    QString tipoError;
    QString descripcion;
    QString solucion;
};

// The list of cases fills this by position, so the order of the fields matters. The row is held by
// value, which keeps its address good for the call that takes a pointer.
struct Caso
{
    TipoRespuesta tipo;
    FilaResultado fila;
    Esperado esperado;
    const char* nota;
};

// Validación's data columns 4 to 8: registro, línea, tipo, campo, número.
FilaResultado validacion(const QString& resultado, const QStringList& datos)
{
    return filaRevision(resultado, QStringLiteral("3001234"), QStringLiteral("Tipo: ..."), datos);
}

// A row with only the given data columns (4 to 10) filled.
FilaResultado conDatos(const QString& resultado, std::initializer_list<std::pair<int, const char16_t*>> columnas)
{
    // All the cells exist from the start as empty strings, so a column can be set by index in any
    // order.
    QStringList datos(FilaResultado::DATOS);
    // Column 8 goes to index 4. Only 4 to 10 are valid, as anything else would index outside the
    // list.
    for (const auto& [columna, texto] : columnas)
        datos[columna - 4] = u(texto);
    return filaRevision(resultado, QStringLiteral("3001234"), QString(), datos);
}
} // namespace

TEST(Muestra_Detalle, cadaTipoConSuReglaSobreElCatalogo)
{
    EntornoRevision e;
    CatalogoRevision catalogo(e.estado->Conexion);
    const Esperado nada;
    // In the Validación cases the codes compare as numbers, so 02 and a 2 with a blank find the
    // same entry, while x2 or 99999 finds none. A type 3 or 4 entry also needs its record to
    // agree: 501 is found and 502 is not. Descriptions come out in capitals, but the type name
    // keeps its spelling, as Catálogo shows. In Cartas Cupo column 4 is the record, 6 the field
    // and 7 the number, so a, 4, 5 finds the entry for field 4 and a, 3, 5 finds nothing.
    const QList<Caso> casos{
        {TipoRespuesta::Validacion, validacion(ERROR, {"501", "0012", "3", "02", "01"}),
         {u(u"Catálogo"), QStringLiteral("EL PEDIMENTO NO CORRESPONDE A LA PATENTE"),
          QStringLiteral("VERIFIQUE LA PATENTE DEL AGENTE")},
         "tipo 3: registro y campo del catálogo; el nombre del tipo tal como está"},
        {TipoRespuesta::Validacion, validacion(ERROR, {"502", "0012", "3", "02", "01"}), nada,
         "tipo 3 con otro registro: nada"},
        {TipoRespuesta::Validacion, validacion(u(u"ADVERTENCIA"), {"100", "0001", "5", "09", "07"}),
         {QStringLiteral("Estructura"), QStringLiteral("REGISTRO FUERA DE ORDEN"), QString()},
         "tipo 5: tipo y número, cualquier registro; solución nula vacía"},
        {TipoRespuesta::Validacion, validacion(ERROR, {"551", "0001", "4", "03", "02"}),
         {QStringLiteral("Formato"), u(u"FRACCIÓN ARANCELARIA INVÁLIDA EN LA SEÑAL"), u(u"CORRIJA LA FRACCIÓN DEL AÑO")},
         "tipo 4: también registro y campo; mayúsculas con acentos"},
        {TipoRespuesta::Validacion, validacion(ERROR, {"552", "0001", "4", "03", "02"}), nada,
         "tipo 4 con otro registro: nada"},
        {TipoRespuesta::Validacion, validacion(ERROR, {"10", "0001", "8", "01", "02"}), nada,
         "un tipo que falta en tipo_errores: nada"},
        {TipoRespuesta::Validacion, validacion(ERROR, {" 501 ", "0012", " 3", "2 ", " 1"}),
         {u(u"Catálogo"), QStringLiteral("EL PEDIMENTO NO CORRESPONDE A LA PATENTE"),
          QStringLiteral("VERIFIQUE LA PATENTE DEL AGENTE")},
         "blancos alrededor de los números"},
        {TipoRespuesta::Validacion, validacion(ERROR, {"501", "", "3", "x2", "01"}), nada, "campo no numérico"},
        {TipoRespuesta::Validacion, validacion(ERROR, {"501", "", "", "", ""}), nada, "sin línea numérica"},
        {TipoRespuesta::Validacion, validacion(ERROR, {"501", "0012", "3", "02", "99999"}), nada,
         "número fuera de 16 bits"},
        {TipoRespuesta::Validacion, validacion(FIRMA, {"501", "0012", "3", "02", "01"}), nada, "firma"},
        {TipoRespuesta::Validacion, filaRevision(QString(), QString(), QStringLiteral("LINEA LIBRE DE LA RESPUESTA")),
         {QStringLiteral("LINEA LIBRE DE LA RESPUESTA"), QString(), QString()}, "línea de texto"},
        {TipoRespuesta::Transito, conDatos(ERROR, {{8, u"campo inválido ñ"}}), {QString(), u(u"CAMPO INVÁLIDO Ñ"), QString()},
         "tránsito: su propia descripción"},
        {TipoRespuesta::Transito, conDatos(FIRMA, {{8, u"no"}}), nada, "tránsito, firma"},
        {TipoRespuesta::Profepa, conDatos(ERROR, {{9, u"falta el permiso"}}), {QString(), QStringLiteral("FALTA EL PERMISO"), QString()},
         "profepa: su propio texto"},
        {TipoRespuesta::PagoElectronico, filaRevision(ERROR, QStringLiteral("3001234"), QStringLiteral("07")),
         {QString(), QStringLiteral("FIRMA VENCIDA"), QStringLiteral("GENERE UNA NUEVA FIRMA")}, "pago"},
        {TipoRespuesta::PagoElectronico, filaRevision(FIRMA, QStringLiteral("3001234"), QStringLiteral("07")), nada,
         "pago, firma"},
        {TipoRespuesta::PagoElectronicoCentralizado, filaRevision(ERROR, QStringLiteral("3001234"), QStringLiteral("005")),
         {QString(), QStringLiteral("BANCO NO AUTORIZADO"), QString()}, "pago centralizado"},
        {TipoRespuesta::Sagarpa, conDatos(ERROR, {{4, u"1"}, {5, u"15"}}),
         {QStringLiteral("ERROR TIPO UNO"), QStringLiteral("SIN CERTIFICADO FITOSANITARIO"),
          QStringLiteral("TRAMITE EL CERTIFICADO")},
         "sagarpa: tipo y código en su orden"},
        {TipoRespuesta::Sagarpa, conDatos(ERROR, {{4, u"4"}, {5, u"2"}}),
         {QStringLiteral("ERROR TIPO TRES"), QStringLiteral("ERROR DEL TIPO CUATRO"), QStringLiteral("UNO")},
         "sagarpa tipo 4"},
        {TipoRespuesta::Sagarpa, conDatos(ERROR, {{4, u"3"}, {5, u"2"}}),
         {QString(), QStringLiteral("ERROR DEL TIPO TRES"), QStringLiteral("DOS")}, "sagarpa tipo 3: sin nombre"},
        {TipoRespuesta::Sagarpa, conDatos(ERROR, {{4, u"1"}, {5, u"99"}}), nada, "sagarpa sin entrada: ni el tipo"},
        {TipoRespuesta::Sagarpa, conDatos(QStringLiteral("FOLIO"), {{4, u"1"}, {5, u"15"}}), nada, "sagarpa, folio"},
        {TipoRespuesta::MuellajesApi, conDatos(ERROR, {{6, u"3"}}),
         {QString(), QStringLiteral("BUQUE NO REGISTRADO"), QStringLiteral("REGISTRE EL BUQUE")}, "muellajes"},
        {TipoRespuesta::EncargoConferido, conDatos(ERROR, {{7, u"2"}, {9, u"7"}}),
         {u(u"ERROR SINTÁCTICO-CATALÓGICO"), u(u"CURP NO VÁLIDA EN EL PADRÓN"), u(u"CONSULTE EL PADRÓN")},
         "encargo: la clase de la respuesta, no la del catálogo"},
        {TipoRespuesta::EncargoConferido, conDatos(ERROR, {{7, u"9"}, {9, u"7"}}),
         {QString(), u(u"CURP NO VÁLIDA EN EL PADRÓN"), u(u"CONSULTE EL PADRÓN")}, "encargo, clase desconocida"},
        {TipoRespuesta::CartasCupo, conDatos(ERROR, {{4, u"3"}, {6, u"8"}, {7, u"01"}}),
         {QString(), QStringLiteral("CUALQUIER CAMPO DEL REGISTRO"), QStringLiteral("REVISE EL REGISTRO")},
         "cartas cupo: consecutivo sin ceros, campo 0 para cualquiera"},
        {TipoRespuesta::CartasCupo, conDatos(ERROR, {{4, u"a"}, {6, u"4"}, {7, u"5"}}),
         {QString(), u(u"SÓLO EL CAMPO CUATRO"), QString()}, "cartas cupo, su campo"},
        {TipoRespuesta::CartasCupo, conDatos(ERROR, {{4, u"a"}, {6, u"3"}, {7, u"5"}}), nada,
         "cartas cupo, otro campo y ninguno 0"},
        {TipoRespuesta::Prevalidacion, validacion(ERROR, {"501", "0012", "3", "02", "01"}), nada, "prevalidación"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // The type goes as an int because the function also takes values that are no type, such as
        // the -1 tested below.
        const DetalleResultado d = Muestra_Detalle(static_cast<int>(c.tipo), &c.fila, catalogo);
        // The cases of this list, wharfage errors included, keep the default captions; the next
        // test has the payment row that changes them.
        EXPECT_EQ(d.titulos, DetalleResultado::TITULOS);
        EXPECT_EQ(d.tipoError, c.esperado.tipoError);
        EXPECT_EQ(d.descripcion, c.esperado.descripcion);
        EXPECT_EQ(d.solucion, c.esperado.solucion);
        // Finding no entry is a normal result with empty texts, so it must not fill fallo.
        EXPECT_FALSE(d.fallo);
    }
}

TEST(Muestra_Detalle, elPagoDeMuellajesConOtrosTitulosYSinTipoOFilaNada)
{
    EntornoRevision e;
    CatalogoRevision catalogo(e.estado->Conexion);
    // A signature gives no detail in the cases above, but for wharfage its columns 4 to 9 hold the
    // R.F.C., the name and four parts of the address, which take the place of the error texts.
    const FilaResultado pago = conDatos(FIRMA, {{4, u"NGO010101AB1"},
                                                {5, u"Naviera del Golfo"},
                                                {6, u"Av. Puerto 1"},
                                                {7, u"Col. Centro"},
                                                {8, u"Veracruz"},
                                                {9, u"91700"}});
    const DetalleResultado d = Muestra_Detalle(static_cast<int>(TipoRespuesta::MuellajesApi), &pago, catalogo);
    EXPECT_EQ(d.titulos, (std::array<QString, 3>{QStringLiteral("R.F.C."), u(u"Nombre o Razón Social"),
                                                 QStringLiteral("Domicilio Fiscal")}));
    EXPECT_EQ(d.tipoError, QStringLiteral("NGO010101AB1"));
    EXPECT_EQ(d.descripcion, QStringLiteral("Naviera del Golfo"));
    // Columns 6 to 9 are joined with a line end after each, the last one too.
    EXPECT_EQ(d.solucion, QStringLiteral("Av. Puerto 1\r\nCol. Centro\r\nVeracruz\r\n91700\r\n"));

    // No kind, a kind out of the list, or no selected row: the default captions and empty boxes.
    using Caso = std::pair<int, const FilaResultado*>;
    // The first two pairs pass a filled row, so only the type can empty the texts; the third has a
    // good type and no row.
    for (const auto& [tipo, fila] :
         {Caso{-1, &pago}, Caso{10, &pago}, Caso{static_cast<int>(TipoRespuesta::MuellajesApi), nullptr}}) {
        const DetalleResultado vacio = Muestra_Detalle(tipo, fila, catalogo);
        EXPECT_EQ(vacio.titulos, DetalleResultado::TITULOS) << tipo;
        EXPECT_TRUE(vacio.tipoError.isEmpty() && vacio.descripcion.isEmpty() && vacio.solucion.isEmpty()) << tipo;
    }
}

TEST(Muestra_Detalle, unaConsultaQueLaBaseRechazaDaSuErrorYCajasVacias)
{
    EntornoRevision e;
    // The table goes after the environment is built and before the detail is asked for. Code 3
    // finds BUQUE NO REGISTRADO in the first test, so here the missing table alone explains the
    // empty texts.
    BdPrueba::ejecutaSql(e.rutaBd(), QStringLiteral("drop table erroresa;"));
    CatalogoRevision catalogo(e.estado->Conexion);
    const FilaResultado fila = conDatos(ERROR, {{6, u"3"}});
    const DetalleResultado d = Muestra_Detalle(static_cast<int>(TipoRespuesta::MuellajesApi), &fila, catalogo);
    // This must be an ASSERT, since the next lines read through fallo, which may be empty.
    ASSERT_TRUE(d.fallo);
    EXPECT_NE(d.fallo->numero, 0);
    EXPECT_FALSE(d.fallo->descripcion.isEmpty());
    EXPECT_TRUE(d.descripcion.isEmpty());
    EXPECT_TRUE(d.solucion.isEmpty());
}
