/*
 * Checks how a file name is turned into its route: the folder it is uploaded to, the names and
 * server folders of its answers, and the local folders it leaves from and comes back to. The
 * enruta tests take those local folders and the accepted-password flag from an
 * EntornoTransferencia, while the Ruta_Remota and NombresArchivo tests pass names and plain values
 * with no fixture. Expected values sit in tables, and SCOPED_TRACE names the row that failed.
 */
#include "EntornoTransferencia.h"
#include "ayudas/ImprimeQString.h"
#include "transfer/logica/Enrutamiento.h"
#include "transfer/logica/NombresArchivo.h"

#include <gtest/gtest.h>

TEST(Enrutamiento, cadaLetraDaSusCarpetasYSusRespuestas)
{
    EntornoTransferencia e;
    // Without this the two payment rows get no route, and the ASSERT_TRUE in the loop would end
    // the test before the rows after them ran.
    e.estado->PassBanAceptado = true;
    // Folders by configuration field: 5 val_env, 6 val_rec, 9 pag_env, 10 pag_rec, 11 sag_env, 12 sag_rec,
    // 19 prof_env, 20 prof_rec.
    struct Caso
    {
        const char* nombre;
        // Like destino, an index into e.campos rather than a path, so the expected folder follows
        // whatever temporary folder the fixture made.
        int envio;
        const char* ingreso;
        // Empty when the type has no first answer.
        const char* prev;
        const char* val;
        // Compared with Ruta_Remota in mode 1, not with the route. It depends on the letter, so
        // the C row has a folder here although it has no first answer to fetch.
        const char* rutaPre;
        const char* rutaVal;
        int destino;
        const char* nota;
    };
    // Taking "M3125007.351": the first answer is "k" plus the tail "3125007.351", the second is
    // the root "M3125007." plus "err", and the folder is "/ag" plus the four digits 3125. The
    // fixture is configured with 1234, so a folder built from the configuration would fail in
    // these rows.
    const Caso casos[] = {
        {"M3125007.351", 5, "/valin", "k3125007.351", "M3125007.err", "/ag3125", "/ag3125", 6, "SAAI M3"},
        {"m3125007.351", 5, "/valin", "k3125007.351", "m3125007.err", "/ag3125", "/ag3125", 6,
         "minuscula: el resto conserva su forma"},
        {"C3125008.351", 5, "/valin", "", "C3125008.err", "/ag3125", "/ag3125", 6,
         "encargo conferido: sin primera respuesta"},
        {"D3125012.351", 5, "/valin", "D3125012.erp", "D3125012.err", "/ag3125", "/ag3125", 6, "cartas cupo"},
        {"d3125012.351", 5, "/valin", "d3125012.erp", "d3125012.err", "/ag3125", "/ag3125", 6,
         "cartas cupo en minuscula"},
        {"E3125003.351", 9, "/pagin", "", "a3125003.351", "", "/qorout", 10, "pago electronico"},
        {"e3125003.351", 9, "/pagin", "", "a3125003.351", "", "/qorout", 10, "pago electronico en minuscula"},
        {"S3125001.351", 11, "/sagin", "", "x3125001.351", "", "/sagarpaout", 12, "sagarpa"},
        {"s3125001.351", 11, "/sagin", "", "x3125001.351", "", "/sagarpaout", 12, "sagarpa en minuscula"},
        {"P3125004.351", 19, "/valin", "", "q3125004.351", "/ag3125", "/ag3125", 20, "profepa sube a validacion"},
        {"M4410007.351", 5, "/valin", "k4410007.351", "M4410007.err", "/ag4410", "/ag4410", 6,
         "la carpeta de las respuestas sale del nombre, no de la patente configurada"},
    };
    const auto t = [](const char* texto) { return QString::fromLatin1(texto); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const auto ruta = Enrutamiento::enruta(t(c.nombre), e.campos, *e.estado);
        ASSERT_TRUE(ruta);
        // No file has been written, so the expected path carries the name exactly as given, lower
        // case included.
        EXPECT_EQ(ruta->archivoLocal, e.campos.campo(c.envio) + QLatin1Char('/') + t(c.nombre));
        EXPECT_EQ(ruta->carpetaIngreso, t(c.ingreso));
        EXPECT_EQ(ruta->ArchivoPrev, t(c.prev));
        EXPECT_EQ(ruta->ArchivoVal, t(c.val));
        EXPECT_EQ(ruta->RutaDest, e.campos.campo(c.destino));
        EXPECT_EQ(Ruta_Remota(1, t(c.nombre)), t(c.rutaPre));
        EXPECT_EQ(Ruta_Remota(2, t(c.nombre)), t(c.rutaVal));
    }
    for (const char* sinRuta : {"T3125001.351", "B3125001.351", "I3125001.351", "X3125001.351", ""}) {
        SCOPED_TRACE(sinRuta);
        EXPECT_FALSE(Enrutamiento::enruta(QString::fromLatin1(sinRuta), e.campos, *e.estado));
    }
}

TEST(Enrutamiento, elPagoSinContrasenaAceptadaNoSeEnruta)
{
    EntornoTransferencia e;
    e.estado->PassBanAceptado = false;
    EXPECT_FALSE(Enrutamiento::enruta(QStringLiteral("E3125003.351"), e.campos, *e.estado));
    // The flag holds back the payment file alone: an M file still gets its route while it is off.
    EXPECT_TRUE(Enrutamiento::enruta(QStringLiteral("M3125003.351"), e.campos, *e.estado));
}

TEST(Enrutamiento, elArchivoLocalSeEncuentraSinDistinguirMayusculas)
{
    EntornoTransferencia e;
    EntornoTransferencia::escribe(e.valEnv(), QStringLiteral("M3125007.351"));
    // The disk holds "M3125007.351" and the request says "m3125007.351". The path must carry the
    // spelling on disk, or opening it would fail on a file system that tells the cases apart.
    const auto ruta = Enrutamiento::enruta(QStringLiteral("m3125007.351"), e.campos, *e.estado);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(ruta->archivoLocal, e.valEnv() + QStringLiteral("/M3125007.351"));

    // A send folder left empty in the configuration names no file at all, never one at the disk's root.
    e.campos.ponCampo(5, QString());
    // The route still exists and only archivoLocal is empty. Joining folder and name blindly would
    // give "/M3125007.351".
    EXPECT_EQ(Enrutamiento::enruta(QStringLiteral("M3125007.351"), e.campos, *e.estado)->archivoLocal, QString());
}

TEST(Ruta_Remota, carpetasPorLetraYModo)
{
    struct Caso
    {
        int modo;
        const char* archivo;
        const char* esperado;
    };
    // Mode 1 asks for the folder of the first answer and mode 2 for that of the second. Modes 0
    // and 3 give E and S the same folder as mode 2, and an unknown letter or an empty name gives
    // an empty text.
    const Caso casos[] = {
        {1, "T3125001.351", "/ag3125"},   {2, "T3125001.351", "/ag3125"},      {1, "B3125001.351", ""},
        {2, "B3125001.351", "/qorout"},   {2, "I3125001.351", "/api_out"},     {1, "I3125001.351", ""},
        {2, "X3125001.351", ""},          {1, "X3125001.351", ""},             {3, "S3125001.351", "/sagarpaout"},
        {0, "e3125001.351", "/qorout"},   {1, "p3125001.351", "/ag3125"},      {2, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.archivo) + " modo " + std::to_string(c.modo));
        EXPECT_EQ(Ruta_Remota(c.modo, QString::fromLatin1(c.archivo)), QString::fromLatin1(c.esperado));
    }
}

TEST(NombresArchivo, piezasDelNombre)
{
    const QString nombre = QStringLiteral("M3125007.351");
    EXPECT_EQ(NombresArchivo::tipo(nombre), QLatin1Char('M'));
    // The letter comes back in upper case for either form, so callers can compare with one letter.
    EXPECT_EQ(NombresArchivo::tipo(QStringLiteral("m3125007.351")), QLatin1Char('M'));
    EXPECT_EQ(NombresArchivo::patente(nombre), QStringLiteral("3125"));
    EXPECT_EQ(NombresArchivo::cola(nombre), QStringLiteral("3125007.351"));
    // The root keeps its dot, so adding "err" or "erp" is enough to name an answer.
    EXPECT_EQ(NombresArchivo::raiz(nombre), QStringLiteral("M3125007."));
    EXPECT_TRUE(NombresArchivo::tipo(QString()).isNull());
}

TEST(NombresArchivo, reglaDelDia)
{
    struct Caso
    {
        const char* nombre;
        int dia;
        // No value means that the call must fail with the number in error; otherwise error is not
        // looked at.
        std::optional<bool> esperado;
        int error;
    };
    // The extension is compared as a number, so "007" is day 7 and "351" is not day 352. Letters
    // in its place give a type mismatch, while a name too short to hold an extension gives an
    // invalid argument.
    const Caso casos[] = {
        {"M3125007.007", 7, true, 0},
        {"M3125007.351", 352, false, 0},
        {"M3125007.351", 351, true, 0},
        {"M3125007.abc", 351, std::nullopt, NumeroError::TIPOS_NO_COINCIDEN},
        {"", 351, std::nullopt, NumeroError::ARGUMENTO_INVALIDO},
        {"12", 12, std::nullopt, NumeroError::ARGUMENTO_INVALIDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Resultado<bool> r = NombresArchivo::esDelDia(QString::fromLatin1(c.nombre), c.dia);
        if (c.esperado) {
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(*r, *c.esperado);
        } else {
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().numero, c.error);
        }
    }
}

TEST(NombresArchivo, soloElFormatoDeUnArchivoEnviado)
{
    const struct
    {
        const char* nombre;
        // The whole name must match: an accepted letter in either case, seven digits, a dot and
        // three digits. Nothing is trimmed, and a name with a path before, inside or after it is
        // refused.
        bool esperado;
    } casos[] = {
        {"M1234001.351", true},   {"m1234001.351", true},      {"E0123003.045", true},   {"p9999999.001", true},
        {"X1234001.351", false},  {"M123401.351", false},      {"M1234001.35", false},   {"M1234001351", false},
        {" M1234001.351", false}, {"M1234001.351 ", false},    {"../M1234001.351", false},
        {"M1234001.351/..", false}, {"M1234/01.351", false},   {"7", false},             {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(NombresArchivo::pareceArchivoEnviado(QString::fromLatin1(c.nombre)), c.esperado);
    }
}
