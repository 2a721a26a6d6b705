/*
 * Checks the pieces that the answer readers are built from: splitting a file into lines, cutting a
 * line by columns or by bars, reading and padding numbers, the table of answer types, file names,
 * result rows and the detail text. Most tests run a table of cases and put the case in
 * SCOPED_TRACE, so a failure tells which entry broke. The tests share no state; those that need
 * files write them into a temporary directory of their own, which is removed when the test ends.
 */
#include "EntornoRespuestas.h"
#include "platform/texto/CodigoWindows.h"
#include "responses/logica/ArchivoJuliano.h"
#include "responses/logica/Campos.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/DocumentoDetalle.h"
#include "responses/logica/FilaResultado.h"
#include "responses/logica/Numeros.h"
#include "responses/logica/TipoRespuesta.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LineasRespuesta, reglaDeLineaYColumnas)
{
    // The readers take their lines by the platform's rule: CR with or without LF ends a line, a lone
    // LF stays in it, and the text after the last CR is a line.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("r.err"));
    BdPrueba::escribeArchivo(ruta, "uno\r\ndos\rtres\ncuatro\r\n\r\nfin");
    const auto lineas = ArchivosRespuesta::lineas(ruta);
    // ASSERT and not EXPECT, because the next line dereferences the result and must not run when
    // the file could not be read.
    ASSERT_TRUE(lineas);
    EXPECT_EQ(*lineas, (QList<QByteArray>{"uno", "dos", "tres\ncuatro", "", "fin"}));

    struct Columnas
    {
        QByteArray linea;
        qsizetype desde;
        qsizetype cuantos;
        QByteArray esperado;
        const char* nota;
    };
    // Columns count from 1, as the cases show: in E1000001501 column 2 with 7 characters is
    // 1000001, and column 9 starts 501. A range that runs past the end gives what is there, and
    // column 0 gives nothing instead of sliding to column 1.
    const Columnas columnas[] = {
        {"E1000001501", 2, 7, "1000001", "completo"},
        {"E1000001501", 9, 3, "501", "hasta el final exacto"},
        {"E1000001501", 10, 3, "01", "linea corta: lo que hay"},
        {"E1000001501", 12, 4, "", "despues del final"},
        {"", 1, 1, "", "linea vacia"},
        {"E1", 0, 2, "", "columna 0 no existe"},
    };
    for (const Columnas& c : columnas) {
        SCOPED_TRACE(c.nota);
        EXPECT_EQ(Campos::columnas(c.linea, c.desde, c.cuantos).toByteArray(), c.esperado);
    }
    EXPECT_EQ(Campos::desde("F1234567abc", 9).toByteArray(), "abc");
    EXPECT_EQ(Campos::desde("F12", 9).toByteArray(), "");
    EXPECT_EQ(Campos::caracter("E1", 2), '1');
    // A column past the end reads as the null character, so a caller can compare a letter without
    // checking the length first.
    EXPECT_EQ(Campos::caracter("E", 2), '\0');
}

TEST(LineasRespuesta, camposSeparadosPorBarra)
{
    struct Caso
    {
        QByteArray linea;
        qsizetype n;
        QByteArray campo;
        QByteArray campoOCola;
        const char* nota;
    };
    // The two readings differ only in the field after the last bar. In 551|x|1|007 there are three
    // bars, so field 4 is not closed: campo gives nothing and campoOCola gives 007. Field 5 is
    // empty in both.
    const Caso casos[] = {
        {"551|x|1|007|8471|", 4, "007", "007", "campo cerrado"},
        {"551|x|1|007", 4, "", "007", "el cuarto sin barra que lo cierre: la cola"},
        {"551|x|1|007", 5, "", "", "mas alla de la cola"},
        {"551|x|", 1, "551", "551", "el primero"},
        {"sin barras", 1, "", "sin barras", "sin barras: la cola es la linea"},
        {"||", 2, "", "", "campos vacios"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const Campos::CamposBarra campos(c.linea);
        EXPECT_EQ(campos.campo(c.n).toByteArray(), c.campo);
        EXPECT_EQ(campos.campoOCola(c.n).toByteArray(), c.campoOCola);
    }
    EXPECT_EQ(Campos::CamposBarra("a|b|c").cola().toByteArray(), "c");
    // The bar is counted from 1 but its position from 0: in a|b|c the second bar is at index 3.
    // Asking for a bar the line does not have gives -1, which must be tested before it is used as
    // an index.
    EXPECT_EQ(Campos::posicionBarra("a|b|c", 2), 3);
    EXPECT_EQ(Campos::posicionBarra("a|b|c", 3), -1);
    // The Windows code page, not Latin-1: 0x80 is the euro sign, 0x96 an en dash.
    EXPECT_EQ(Campos::texto("\xf3\x80\x96"), QString::fromUtf16(u"ó€–"));
    // Every byte in each place of texts of every length up to a few blocks of sixteen; the campo of
    // the same lines without splitting them.
    for (int largo = 0; largo <= 50; ++largo) {
        for (int lugar = 0; lugar < largo; ++lugar) {
            // The bytes mix the high range, where the Windows code page and Latin-1 part ways
            // between 0x80 and 0x9f, with a bar and a plain letter.
            for (const char b : {'\x80', '\x81', '\x96', '\x9f', '\xa0', '\xf3', '|', 'A'}) {
                QByteArray linea(largo, 'x');
                linea[lugar] = b;
                // The mirrored place gets a second byte, so with a length of 5 and place 1 it
                // lands on index 3. Next to a bar it is a plain y, which keeps the line to one bar
                // at most; otherwise it is another high byte.
                linea[largo - 1 - lugar] = b == '|' ? 'y' : '\x9c';
                SCOPED_TRACE(linea.toHex().toStdString());
                // The whole text must match the plain decoder whatever the length, so a faster
                // path for long runs cannot change a character. ASSERT stops at the first
                // difference instead of repeating it over thousands of combinations.
                ASSERT_EQ(Campos::texto(linea), CodigoWindows::decodifica(linea));
                // With one bar at most, 1 is the closed field, 2 the tail and 3 lies beyond it; 0
                // comes before the first field. Both ways of reading must agree on all four.
                for (qsizetype n = 0; n <= 3; ++n)
                    ASSERT_EQ(Campos::campoOColaDe(linea, n).toByteArray(), Campos::CamposBarra(linea).campoOCola(n).toByteArray());
            }
        }
    }
}

TEST(Numeros, conversionesYFormatos)
{
    struct Caso
    {
        QByteArray texto;
        std::optional<qint16> corto;
        std::optional<qint32> largo;
        int errorCorto;
        const char* nota;
    };
    // The error number tells two failures apart: 6 when the text is a whole number that does not
    // fit in 16 bits, such as 32768, and 13 when it is not a whole number at all, such as AB, 1.5
    // or an empty text.
    const Caso casos[] = {
        {"0012", 12, 12, 0, "ceros a la izquierda"},
        {" 7 ", 7, 7, 0, "blancos alrededor"},
        {"-5", -5, -5, 0, "signo"},
        {"32767", 32767, 32767, 0, "el mayor de 16 bits"},
        {"32768", std::nullopt, 32768, 6, "desborda 16 bits, cabe en 32"},
        {"99999", std::nullopt, 99999, 6, "linea de cinco cifras"},
        {"AB", std::nullopt, std::nullopt, 13, "letras"},
        {"1 2", std::nullopt, std::nullopt, 13, "blanco en medio"},
        {"", std::nullopt, std::nullopt, 13, "vacio"},
        {"1.5", std::nullopt, std::nullopt, 13, "no es entero"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const auto corto = Numeros::entero16(c.texto);
        const auto largo = Numeros::entero32(c.texto);
        EXPECT_EQ(corto.ok(), c.corto.has_value());
        if (corto) {
            EXPECT_EQ(*corto, *c.corto);
        } else {
            EXPECT_EQ(corto.error().numero, c.errorCorto);
        }
        EXPECT_EQ(largo.ok(), c.largo.has_value());
        if (largo) {
            EXPECT_EQ(*largo, *c.largo);
        }
        // esNumero accepts the same texts as the 32-bit reading, so 99999 is a number here even
        // though entero16 rejects it.
        EXPECT_EQ(Numeros::esNumero(c.texto), c.largo.has_value());
    }
    EXPECT_EQ(Numeros::conCeros(3, 4), QStringLiteral("0003"));
    EXPECT_EQ(Numeros::conCeros(12345, 4), QStringLiteral("12345"));
    // The width counts digits and not the sign, so -5 with width 3 takes four characters. A number
    // wider than asked, like 12345 above, is never cut.
    EXPECT_EQ(Numeros::conCeros(-5, 3), QStringLiteral("-005"));
    EXPECT_EQ(Numeros::decimal(7), QStringLiteral("7"));
    EXPECT_EQ(Numeros::conCerosSiNumero("7", 3), QStringLiteral("007"));
    // The text is read as a number and written again, so extra zeros go too: 0012 becomes 12 and
    // then 012. Text that is not a number comes back unchanged.
    EXPECT_EQ(Numeros::conCerosSiNumero("0012", 3), QStringLiteral("012"));
    EXPECT_EQ(Numeros::conCerosSiNumero("1234", 3), QStringLiteral("1234"));
    EXPECT_EQ(Numeros::conCerosSiNumero("A1", 3), QStringLiteral("A1"));
    EXPECT_EQ(Numeros::conCerosSiNumero("", 3), QString());
}

TEST(TipoRespuesta, tablaDeTiposYPatrones)
{
    const QStringList textos{QString::fromUtf16(u"Prevalidación"), QString::fromUtf16(u"Validación"),
                             QString::fromUtf16(u"Tránsito"),      QString::fromUtf16(u"Pago Electrónico"),
                             QString::fromUtf16(u"Pago Electrónico Centralizado"), QStringLiteral("Sagarpa"),
                             QStringLiteral("Muellajes API"),      QStringLiteral("Encargo Conferido"),
                             QStringLiteral("Cartas Cupo"),        QStringLiteral("Profepa")};
    // The loop below dereferences deIndice for every index, so the table has to have the right
    // size before it starts.
    ASSERT_EQ(TiposRespuesta::todos().size(), TiposRespuesta::CUANTOS);
    for (int i = 0; i < TiposRespuesta::CUANTOS; ++i) {
        SCOPED_TRACE(i);
        const DatosTipoRespuesta& d = TiposRespuesta::datos(*TiposRespuesta::deIndice(i));
        // The enum value doubles as the position in the list. Adding or moving a type means
        // changing the enum and the table together, or an index would pick another type's data.
        EXPECT_EQ(static_cast<int>(d.tipo), i);
        EXPECT_EQ(d.texto, textos[i]);
    }
    EXPECT_FALSE(TiposRespuesta::deIndice(-1));
    EXPECT_FALSE(TiposRespuesta::deIndice(10));

    struct Patron
    {
        TipoRespuesta tipo;
        const char* patron;
        const char* carpeta;
        const char* envio;
        char letraEnvio;
        const char* tabla;
    };
    // A pattern is the type's letter, the first number in four digits, the second in three, and
    // the extension. An empty sent folder goes with no sent letter, but Validacion has a folder
    // and no letter. The d patterns of Prevalidacion and CartasCupo differ only in erp against
    // err.
    const Patron patrones[] = {
        {TipoRespuesta::Prevalidacion, "k1234007.*;d1234007.erp", "val_rec", "", 0, ""},
        {TipoRespuesta::Validacion, "m1234007.err", "val_rec", "val_env", 0, "erroresm"},
        {TipoRespuesta::Transito, "t1234007.err", "tra_rec", "tra_env", 'T', ""},
        {TipoRespuesta::PagoElectronico, "r1234007.*", "pag_rec", "", 0, "erroresb"},
        {TipoRespuesta::PagoElectronicoCentralizado, "a1234007.*", "pag_rec", "", 0, "erroresb"},
        {TipoRespuesta::Sagarpa, "x1234007.*", "sag_rec", "sag_env", 'S', "erroress"},
        {TipoRespuesta::MuellajesApi, "p1234007.*", "api_rec", "api_env", 'I', "erroresa"},
        {TipoRespuesta::EncargoConferido, "c1234007.err", "val_rec", "val_env", 'C', "erroresc"},
        {TipoRespuesta::CartasCupo, "d1234007.err", "val_rec", "val_env", 'D', "erroresd"},
        {TipoRespuesta::Profepa, "q1234007.*", "prof_rec", "prof_env", 'P', ""},
    };
    for (const Patron& p : patrones) {
        SCOPED_TRACE(p.patron);
        const DatosTipoRespuesta& d = TiposRespuesta::datos(p.tipo);
        EXPECT_EQ(TiposRespuesta::patron(p.tipo, 1234, 7), QString::fromLatin1(p.patron));
        EXPECT_EQ(d.carpetaRespuesta, QString::fromLatin1(p.carpeta));
        EXPECT_EQ(d.carpetaEnvio, QString::fromLatin1(p.envio));
        EXPECT_EQ(d.letraEnvio, p.letraEnvio ? QChar(QLatin1Char(p.letraEnvio)) : QChar());
        EXPECT_EQ(d.tablaCatalogo, QString::fromLatin1(p.tabla));
    }
    EXPECT_EQ(TiposRespuesta::patron(TipoRespuesta::Validacion, 12, 3), QStringLiteral("m0012003.err"));
}

TEST(TipoRespuesta, listaDeRespuestasDeUnTipo)
{
    QTemporaryDir dir;
    // The names mix upper and lower case, another number (1234002) and a leading dot, so each list
    // below shows both what matches and what is left out.
    for (const char* nombre : {"k1234001.045", "K1234001.123", "D1234001.ERP", "d1234001.err", "M1234001.ERR",
                               "m1234002.err", ".m1234001.err", "x1234001.045"})
        BdPrueba::escribeArchivo(dir.filePath(QString::fromLatin1(nombre)), "x\r\n");
    const auto lista = [&](TipoRespuesta tipo) { return TiposRespuesta::listaRespuestas(dir.path(), tipo, 1234, 1); };
    // Matching and sorting both ignore case: k1234001.045 comes before K1234001.123, while an
    // order by character code would put the capital K first.
    EXPECT_EQ(lista(TipoRespuesta::Prevalidacion),
              (QStringList{QStringLiteral("D1234001.ERP"), QStringLiteral("k1234001.045"), QStringLiteral("K1234001.123")}));
    EXPECT_EQ(lista(TipoRespuesta::Validacion), QStringList{QStringLiteral("M1234001.ERR")});
    EXPECT_EQ(lista(TipoRespuesta::CartasCupo), QStringList{QStringLiteral("d1234001.err")});
    EXPECT_EQ(lista(TipoRespuesta::Sagarpa), QStringList{QStringLiteral("x1234001.045")});
    EXPECT_TRUE(lista(TipoRespuesta::Profepa).isEmpty());
}

TEST(ArchivoJuliano, nombresDelArchivoEnviado)
{
    const ArchivoRespuesta m(QStringLiteral("m1234001.err"));
    // The extension of the sent file is a day of the year, so its first digit runs from 0 to 3.
    // Four patterns cover 001 to 366 and leave out err, which a plain .* would let in.
    EXPECT_EQ(ArchivoJuliano::patronDelDia(m), QStringLiteral("m1234001.0*;m1234001.1*;m1234001.2*;m1234001.3*"));
    EXPECT_EQ(ArchivoJuliano::nombreGeneral(TipoRespuesta::Sagarpa, ArchivoRespuesta(QStringLiteral("x1234001.123"))),
              QStringLiteral("S1234001.123"));
    EXPECT_EQ(ArchivoJuliano::nombreGeneral(TipoRespuesta::Profepa, ArchivoRespuesta(QStringLiteral("q3125001.123"))),
              QStringLiteral("P3125001.123"));
    // A type without a sent letter has no single name to build, so the result is empty; candidatos
    // below searches by pattern instead.
    EXPECT_EQ(ArchivoJuliano::nombreGeneral(TipoRespuesta::Validacion, m), QString());

    QTemporaryDir dir;
    for (const char* nombre : {"M1234001.045", "M1234001.366", "M1234001.err", "M1234002.045", "M1234001.100"})
        BdPrueba::escribeArchivo(dir.filePath(QString::fromLatin1(nombre)), "x\r\n");
    EXPECT_EQ(ArchivoJuliano::candidatos(dir.path(), m),
              (QStringList{QStringLiteral("M1234001.045"), QStringLiteral("M1234001.100"), QStringLiteral("M1234001.366")}));
}

TEST(ArchivoRespuesta, soloNombresDeArchivoDentroDeLaCarpeta)
{
    struct Caso
    {
        const char* nombre;
        bool simple;
    };
    // Both kinds of slash are rejected, as are the empty name and the two dot names, so that
    // joining a name to its folder cannot lead out of it.
    const Caso casos[] = {{"m1234001.err", true}, {"", false}, {"..", false}, {".", false},
                          {"../m1234001.err", false}, {"sub/m1234001.err", false}, {"..\\m1234001.err", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(ArchivoRespuesta(QString::fromLatin1(c.nombre)).esNombreSimple(), c.simple);
    }
    const ArchivoRespuesta a(QStringLiteral("m1234001.err"));
    EXPECT_EQ(a.extension(), QStringLiteral("err"));
    // The letter comes back in upper case even when the name has it in lower case, while resto and
    // sinExtension keep the name as written. sinExtension also keeps the final dot, so an
    // extension can be appended directly.
    EXPECT_EQ(a.letra(), QLatin1Char('M'));
    EXPECT_EQ(a.sinExtension(), QStringLiteral("m1234001."));
    EXPECT_EQ(a.resto(), QStringLiteral("1234001.err"));
}

TEST(FilaResultado, columnasPorPosicion)
{
    FilaResultado fila;
    fila.texto = QStringLiteral("t");
    fila.resultado = QStringLiteral("ERROR");
    fila.operacion = QStringLiteral("1000001");
    fila.desglose = QStringLiteral("resumen");
    for (int i = 0; i < FilaResultado::DATOS; ++i)
        fila.dato[i] = QString::number(i);
    // The four named fields take columns 0 to 3 and the dato array follows, so column 4 is dato[0]
    // and column 10 is dato[6]. Column 11 is out of range and gives an empty text.
    const QStringList esperadas{QStringLiteral("t"), QStringLiteral("ERROR"), QStringLiteral("1000001"),
                                QStringLiteral("resumen"), QStringLiteral("0"), QStringLiteral("1"),
                                QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                QStringLiteral("5"), QStringLiteral("6")};
    const QStringList encabezados{QString(), QStringLiteral("Resultado"), QString::fromUtf16(u"Operación"),
                                  QString::fromUtf16(u"Firma ó Desglose del Error"), QStringLiteral("Dato0"),
                                  QStringLiteral("Dato1"), QStringLiteral("Dato2"), QStringLiteral("Dato3"),
                                  QStringLiteral("Dato4"), QStringLiteral("Dato5"), QStringLiteral("Dato6")};
    for (int n = 0; n < FilaResultado::COLUMNAS; ++n) {
        EXPECT_EQ(fila.columna(n), esperadas[n]);
        EXPECT_EQ(FilaResultado::encabezado(n), encabezados[n]);
    }
    EXPECT_EQ(fila.columna(11), QString());
}

TEST(DocumentoDetalle, formaCompartidaYTextoDeArchivo)
{
    // An empty item still takes its number, and a line feed inside an item stays there without
    // starting a new one.
    EXPECT_EQ(Detalle::numeradoCompartido({"a", "", "b\nc"}),
              QStringLiteral("[0001] => a\n\n[0002] => \n\n[0003] => b\nc\n\n"));
    // CR with LF and a lone CR both become one LF, and byte 0xf3 is decoded to its accented
    // letter.
    EXPECT_EQ(Detalle::textoDeArchivo("uno\r\ndos\rtres\ncuatro\xf3"), QString::fromUtf16(u"uno\ndos\ntres\ncuatroó"));
}
