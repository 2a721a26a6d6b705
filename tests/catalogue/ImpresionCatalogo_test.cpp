/*
 * Checks the layout of the printed error catalogue without a printer: each test builds a list of
 * rows, prints it on a recording surface and compares the recorded calls. The helpers share that
 * flow: lista makes the rows, imprime runs the print, and bandas and escrito turn recorded calls
 * into values that are easy to compare. Expected positions rest on the first row's line at 360, a
 * step of 50 for a row of one line and a band that starts 15 above its line.
 */
#include "ayudas/ImprimeQString.h"
#include "ayudas/SuperficieGrabada.h"
#include "catalogue/logica/ImpresionCatalogo.h"

#include <gtest/gtest.h>

namespace
{
using Llamada = SuperficieGrabada::Llamada;

// A description of this many characters, in words.
QString descripcion(int largo)
{
    // The phrase has 15 characters, so one repeat more than largo / 15 is enough before the cut:
    // 116 gives 8 repeats, 120 characters, cut to 116. A cut at a multiple of 15 leaves a trailing
    // space, which the expected texts must include.
    return QStringLiteral("ERROR DE CAMPO ").repeated(largo / 15 + 1).left(largo);
}

// Rows of the kind with descriptions of these lengths; key n of row i reads "<i>.<n>".
ListaCatalogo lista(int tipo, const QString& combo, const QList<int>& largos)
{
    ListaCatalogo l{tipo, combo, {}};
    for (qsizetype i = 0; i < largos.size(); ++i) {
        FilaCatalogo f;
        f.id = QString::number(i + 1);
        for (int n = 0; n < 4; ++n)
            f.claves[n] = QStringLiteral("%1.%2").arg(i + 1).arg(n + 1);
        f.descripcion = descripcion(largos[i]);
        l.filas.append(f);
    }
    return l;
}

QList<int> repetido(int largo, int veces)
{
    // Parentheses matter here: they ask for veces copies of largo, while braces would make a list
    // of just the two numbers.
    return QList<int>(veces, largo);
}

// One row's background as drawn, with its page and vertical edges. The tests expect one for each
// row, shaded or not, and so count rows by their bands.
struct Banda
{
    int pagina;
    int arriba;
    int abajo;
    bool sombreada;
};

// The bands in the order they were drawn, which the tests use as row order. Reading them also
// checks what must hold for each: edges 10 inside the frame's 100 and 2050, no pen, and the shade
// colour set even where the band isn't shaded; only the fill style tells the two apart.
QList<Banda> bandas(const SuperficieGrabada& swp)
{
    QList<Banda> lista;
    for (const Llamada& l : swp.llamadas(QStringLiteral("Dibuja_Rectangulo"))) {
        EXPECT_EQ(l.argumentos[0].toInt(), 110);
        EXPECT_EQ(l.argumentos[2].toInt(), 2040);
        EXPECT_EQ(l.estiloPluma, SuperficieImpresion::PLUMA_NINGUNA);
        EXPECT_EQ(l.colorRelleno, ImpresionCatalogo::COLOR_SOMBRA);
        lista.append({l.pagina, l.argumentos[1].toInt(), l.argumentos[3].toInt(),
                      l.estiloRelleno == SuperficieImpresion::RELLENO_SOLIDO});
    }
    return lista;
}

// A text written, with the state it was written in.
QString escrito(const Llamada& l)
{
    return QStringLiteral("%1,%2 %3 [%4/%5 al%6]")
        .arg(l.argumentos[0].toInt())
        .arg(l.argumentos[1].toInt())
        .arg(l.argumentos[2].toString())
        .arg(l.fuente.tamano)
        .arg(l.fuente.estilo)
        .arg(l.alineacion);
}

Fallo imprime(SuperficieGrabada& swp, const ListaCatalogo& l, ImpresionCatalogo::Avance avance = {})
{
    ImpresionCatalogo impresion(swp, std::move(avance));
    return impresion.Imprime_Catalogo(l);
}
} // namespace

TEST(ImpresionCatalogo, unaFilaDaUnaPaginaConSuEncabezadoYSuPie)
{
    SuperficieGrabada swp({QStringLiteral("Letra de Prueba"), 100, 0, 0x123456});
    ListaCatalogo l = lista(2, QStringLiteral("Sagarpa"), {15});
    l.filas[0].claves = {QStringLiteral("1"), QStringLiteral("15"), QString(), QString()};
    ASSERT_FALSE(imprime(swp, l));
    EXPECT_EQ(swp.documentosIniciados(), 1);
    EXPECT_EQ(swp.documentosTerminados(), 1);
    EXPECT_EQ(swp.paginas(), 1);

    QStringList primeras;
    // These calls must come first and in this order. An operation without arguments gives an empty
    // value, hence the space that ends "Inicia_Documento ".
    for (qsizetype i = 0; i < 5; ++i)
        primeras.append(swp.llamadas()[i].operacion + QLatin1Char(' ') + swp.llamadas()[i].argumentos.value(0).toString());
    EXPECT_EQ(primeras, (QStringList{"Inicia_Documento ", "Fija_Pagina 1", "Fija_Unidades 2", "Fija_Opcion 1",
                                     "Fija_Opcion_Catalogo 1"}));
    EXPECT_EQ(swp.llamadas().last().operacion, QStringLiteral("Termina_Documento"));

    QStringList textos;
    for (const Llamada& l : swp.llamadas(QStringLiteral("Escribe_Texto"))) {
        textos.append(escrito(l));
        EXPECT_EQ(l.fuente.nombre, QStringLiteral("Letra de Prueba"));
        EXPECT_EQ(l.fuente.color, 0x123456);
    }
    EXPECT_EQ(textos, (QStringList{
                          "400,100 Quembral [130/4 al0]",
                          "1050,170 Catálogo de Errores - Sagarpa [160/4 al6]",
                          "170,280 Tipo [80/4 al6]",
                          "300,280 Código [80/4 al6]",
                          "1100,280 Descripción del Error [80/4 al6]",
                          "170,360 1 [60/0 al6]",
                          "300,360 15 [60/0 al6]",
                          "450,360 ERROR DE CAMPO  [60/0 al0]",
                          "1050,2715 Página 1 de 1 [90/8 al6]",
                      }));

    const auto marco = swp.llamadas(QStringLiteral("Dibuja_Rectangulo_Redondeado"));
    ASSERT_EQ(marco.size(), 1);
    EXPECT_EQ(marco[0].argumentos, (QVariantList{100, 80, 2050, 2700, 50, 50}));
    EXPECT_EQ(marco[0].estiloPluma, SuperficieImpresion::PLUMA_SOLIDA);
    EXPECT_EQ(marco[0].estiloRelleno, SuperficieImpresion::RELLENO_HUECO);
    const auto reglas = swp.llamadas(QStringLiteral("Dibuja_Linea"));
    ASSERT_EQ(reglas.size(), 2);
    EXPECT_EQ(reglas[0].argumentos, (QVariantList{100, 260, 2050, 260}));
    EXPECT_EQ(reglas[1].argumentos, (QVariantList{100, 340, 2050, 340}));
    const QList<Banda> b = bandas(swp);
    ASSERT_EQ(b.size(), 1);
    // 360 - 15 and 360 + 35: the band of a one-line row is 50 high, the same as the step to the
    // next row, so bands touch without a gap.
    EXPECT_EQ(b[0].arriba, 345);
    EXPECT_EQ(b[0].abajo, 395);
    EXPECT_FALSE(b[0].sombreada);
}

TEST(ImpresionCatalogo, cuarentaYSeisFilasDeUnaLineaLlenanUnaPagina)
{
    // Row n of one line stands at 360 + 50 * (n - 1). Row 46 is at 2610 and its band ends at 2645,
    // within the limit of 2650; row 47 would be at 2660 and end at 2695, so it opens page 2.
    SuperficieGrabada una;
    ASSERT_FALSE(imprime(una, lista(0, QStringLiteral("Saai M3"), repetido(40, 46))));
    EXPECT_EQ(una.paginas(), 1);
    EXPECT_EQ(bandas(una).last().arriba, 2610 - 15);
    EXPECT_TRUE(una.textos().contains(QStringLiteral("Página 1 de 1")));

    SuperficieGrabada dos;
    ASSERT_FALSE(imprime(dos, lista(0, QStringLiteral("Saai M3"), repetido(40, 47))));
    EXPECT_EQ(dos.paginas(), 2);
    const QList<Banda> b = bandas(dos);
    ASSERT_EQ(b.size(), 47);
    EXPECT_EQ(b[45].pagina, 1);
    EXPECT_EQ(b[46].pagina, 2);
    EXPECT_EQ(b[46].arriba, 345);
    EXPECT_FALSE(b[46].sombreada);
    const QStringList pagina1 = dos.textos(1);
    const QStringList pagina2 = dos.textos(2);
    EXPECT_EQ(pagina1.last(), QStringLiteral("Página 1 de 2"));
    EXPECT_EQ(pagina2.last(), QStringLiteral("Página 2 de 2"));
    // Every page has its header; the 47th row is the first of page 2.
    EXPECT_EQ(pagina2.mid(0, 7), (QStringList{"Quembral", "Catálogo de Errores - Saai M3", "Tipo", "Número", "Registro",
                                              "Campo", "Descripción del Error"}));
    EXPECT_EQ(pagina2[7], QStringLiteral("47.1"));
    EXPECT_EQ(dos.llamadas(QStringLiteral("Dibuja_Rectangulo_Redondeado")).size(), 2);
}

TEST(ImpresionCatalogo, enUnaHojaMasCortaElMarcoElPieYElCorteSubenLaDiferencia)
{
    // Letter is 176 shorter than A4: the frame ends at 2524, the footer at 2539, no band passes 2474.
    for (const auto& [alto, finMarco, pie, filasPagina1] :
         {std::tuple{SuperficieImpresion::ALTO_A4, 2700, 2715, 46}, std::tuple{2794, 2524, 2539, 42}}) {
        SCOPED_TRACE(alto);
        SuperficieGrabada swp;
        swp.ponAltoPagina(alto);
        ASSERT_FALSE(imprime(swp, lista(0, QStringLiteral("Saai M3"), repetido(40, 100))));
        for (const Llamada& marco : swp.llamadas(QStringLiteral("Dibuja_Rectangulo_Redondeado")))
            EXPECT_EQ(marco.argumentos[3].toInt(), finMarco);
        // On the shorter sheet row 42 is at 2410 and its band ends at 2445, under 2474; row 43
        // would end at 2495. A hundred rows overfill the first page at both heights, so its count
        // is the page's capacity.
        int enPagina1 = 0;
        for (const Banda& b : bandas(swp)) {
            EXPECT_LE(b.abajo, ImpresionCatalogo::Y_LIMITE_BANDAS - (SuperficieImpresion::ALTO_A4 - alto));
            enPagina1 += b.pagina == 1;
        }
        EXPECT_EQ(enPagina1, filasPagina1);
        for (const Llamada& l : swp.llamadas(QStringLiteral("Escribe_Texto"))) {
            if (l.argumentos[2].toString().startsWith(QStringLiteral("Página"))) {
                EXPECT_EQ(l.argumentos[1].toInt(), pie);
            }
        }
    }
}

// Shading alternates within a page and starts again on the next. A page of 46 bands can't show
// this, as the 47th would be unshaded either way; after an odd 45, a continued alternation would
// shade the first band of page 2.
TEST(ImpresionCatalogo, cadaPaginaEmpiezaConUnaBandaSinSombra)
{
    // Page 1 ends on its 45th band, an unshaded one: a wrapped row takes the place of two.
    QList<int> largos = repetido(40, 43);
    // Row 44 wraps at 2510 and moves row 45 to 2580, where its band ends at 2615. Row 46 would be
    // at 2630 and end at 2665, past 2650.
    largos << 116 << 40 << 40 << 40 << 40;
    SuperficieGrabada swp;
    ASSERT_FALSE(imprime(swp, lista(4, QStringLiteral("Encargo Conferido"), largos)));
    const QList<Banda> b = bandas(swp);
    int pagina = 0;
    int enPagina = 0;
    for (const Banda& banda : b) {
        enPagina = banda.pagina == pagina ? enPagina + 1 : 1;
        pagina = banda.pagina;
        EXPECT_EQ(banda.sombreada, enPagina % 2 == 0) << "página " << pagina << ", banda " << enPagina;
    }
    ASSERT_EQ(b.size(), 48);
    EXPECT_EQ(b[44].pagina, 1);
    EXPECT_EQ(b[45].pagina, 2);
}

TEST(ImpresionCatalogo, alturaDeLaBandaYLugarDeLaFilaSiguiente)
{
    struct Caso
    {
        int largo;
        int cuenta; // what the surface reports for a wrapped text; -1 its length
        int abajo;  // the band's lower edge below the row's line
        int paso;   // where the next row's line is
        bool ajustada;
    };
    // The band ends where the next row's begins, both from the lines the surface wrapped to: a long
    // description that fits on one line (count 0) keeps a band of one line.
    const Caso CASOS[] = {
        {50, -1, 35, 50, false},  {115, -1, 35, 50, false}, {116, -1, 55, 70, true},
        {231, -1, 95, 110, true}, {116, 0, 35, 50, true},   {116, 300, 95, 110, true},
    };
    // Lengths 115 and 116 are the two sides of the wrapping threshold. paso is abajo + 15 in every
    // case, so the next band starts exactly where this one ends: for 116 characters in two lines,
    // 360 + 55 and 360 + 70 - 15 are both 415.
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.largo);
        SCOPED_TRACE(c.cuenta);
        SuperficieGrabada swp;
        // Only texts over 115 characters get the simulated count; shorter ones report their own
        // length. The lambda holds c by reference, which stays valid because swp doesn't outlive
        // this pass of the loop.
        if (c.cuenta >= 0)
            swp.ponCuentaAjustada([&c](const QString& t) { return t.size() > 115 ? c.cuenta : int(t.size()); });
        ASSERT_FALSE(imprime(swp, lista(0, QStringLiteral("Saai M3"), {c.largo, 10})));
        const QList<Banda> b = bandas(swp);
        ASSERT_EQ(b.size(), 2);
        EXPECT_EQ(b[0].abajo, 360 + c.abajo);
        EXPECT_EQ(b[1].arriba, 360 + c.paso - 15);
        EXPECT_LE(b[0].abajo, b[1].arriba) << "ninguna banda entra en la fila siguiente";
        const auto ajustadas = swp.llamadas(QStringLiteral("Escribe_Texto_Ajustado"));
        ASSERT_EQ(ajustadas.size(), c.ajustada ? 1 : 0);
        if (c.ajustada)
            EXPECT_EQ(ajustadas[0].argumentos, (QVariantList{descripcion(c.largo), 630, 360, 2050, 660, 16, 2, 0}));
        else
            EXPECT_TRUE(swp.textos().contains(descripcion(c.largo)));
    }
}

TEST(ImpresionCatalogo, todosLosTiposAjustanLasDescripcionesLargas)
{
    // Indexed by kind; the fewer keys a kind prints, the further left its description starts.
    const int X_DESCRIPCION[] = {630, 300, 450, 300, 450, 620};
    for (int tipo = 0; tipo < 6; ++tipo) {
        SCOPED_TRACE(tipo);
        SuperficieGrabada swp;
        ASSERT_FALSE(imprime(swp, lista(tipo, QString(), {200})));
        const auto ajustadas = swp.llamadas(QStringLiteral("Escribe_Texto_Ajustado"));
        ASSERT_EQ(ajustadas.size(), 1);
        EXPECT_EQ(ajustadas[0].argumentos[1].toInt(), X_DESCRIPCION[tipo]);
        for (const Llamada& l : swp.llamadas(QStringLiteral("Escribe_Texto")))
            EXPECT_NE(l.argumentos[2].toString(), descripcion(200));
    }
}

TEST(ImpresionCatalogo, unaFilaQueNoCabeEmpiezaLaPaginaSiguiente)
{
    // Row 46 would start at 2610 and its band of two lines would reach 2715, over the footer.
    QList<int> largos = repetido(40, 45);
    largos << 116;
    SuperficieGrabada swp;
    ASSERT_FALSE(imprime(swp, lista(0, QStringLiteral("Saai M3"), largos)));
    const QList<Banda> b = bandas(swp);
    ASSERT_EQ(b.size(), 46);
    EXPECT_EQ(b[45].pagina, 2);
    EXPECT_EQ(b[45].arriba, 345);
    EXPECT_EQ(swp.textos(1).last(), QStringLiteral("Página 1 de 2"));

    // Whatever the mix of lengths, no band reaches past 2650 and every page starts at the top.
    QList<int> mezcla;
    // Each length comes 60 times: 10 and 115 are written on one line, the others go through the
    // wrapped writing, so rows of several heights meet the foot of a page.
    for (int i = 0; i < 300; ++i)
        mezcla << QList<int>{10, 116, 231, 255, 115}[i % 5];
    SuperficieGrabada otra;
    ASSERT_FALSE(imprime(otra, lista(5, QStringLiteral("Cartas Cupo"), mezcla)));
    int pagina = 0;
    for (const Banda& banda : bandas(otra)) {
        EXPECT_LE(banda.abajo, ImpresionCatalogo::Y_LIMITE_BANDAS);
        if (banda.pagina != pagina) {
            EXPECT_EQ(banda.arriba, 345) << "página " << banda.pagina;
        }
        pagina = banda.pagina;
    }
    EXPECT_EQ(otra.textos(otra.paginas()).last(), QStringLiteral("Página %1 de %1").arg(otra.paginas()));
}

TEST(ImpresionCatalogo, laBarraDeAvanceSigueLasFilasYSeOcultaAntesDeTerminar)
{
    SuperficieGrabada swp;
    QStringList avance;
    // The callbacks get the number of rows, then each row counted from 1, then the end. The end
    // has to come while the document is still open: at that moment documentosTerminados is 0, and
    // a call after Termina_Documento would find 1.
    ASSERT_FALSE(imprime(swp, lista(1, QString(), {10, 10, 10}),
                         {[&](int filas) { avance << QStringLiteral("inicia %1").arg(filas); },
                          [&](int fila) { avance << QStringLiteral("fila %1").arg(fila); },
                          [&] {
                              avance << QStringLiteral("termina");
                              EXPECT_EQ(swp.documentosTerminados(), 0);
                          }}));
    EXPECT_EQ(avance, (QStringList{"inicia 3", "fila 1", "fila 2", "fila 3", "termina"}));
}

// An empty list is no failure: the print returns none and never opens a document. A failure of the
// surface comes back to the caller instead, with its number and text kept for mensajeFallo.
TEST(ImpresionCatalogo, unaListaVaciaNoIniciaDocumentoYUnFalloSeDevuelve)
{
    SuperficieGrabada vacia;
    EXPECT_FALSE(imprime(vacia, ListaCatalogo{}));
    EXPECT_EQ(vacia.documentosIniciados(), 0);

    SuperficieGrabada swp;
    swp.ponFallo(Error{68, QStringLiteral("No hay impresora.")});
    const Fallo f = imprime(swp, lista(0, QString(), {10}));
    ASSERT_TRUE(f);
    EXPECT_EQ(ImpresionCatalogo::mensajeFallo(*f),
              QStringLiteral("No se pudo imprimir el catálogo de errores.\n\nError No. 68\nNo hay impresora."));
}
