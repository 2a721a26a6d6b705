/*
 * Checks how a line of a push file is cut into its three fields. The input is bytes in the Windows
 * code page and each field comes out as text or, when no bar ends it, as no value at all.
 */
#include "ayudas/ImprimeQString.h"
#include "catalogue/logica/CamposPush.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Campo = std::optional<QString>;
// Means that the field's bar never came. It differs from c(""), a field that was ended but is
// empty.
const Campo NINGUNO = std::nullopt;
Campo c(const char* texto)
{
    return QString::fromUtf8(texto);
}
} // namespace

TEST(CamposPush, cadaBarraTerminaElCampoQueLaPrecede)
{
    // The literal "Espa\xf1" is split before the "a", which would otherwise be read as part of the
    // hex escape.
    const struct
    {
        const char* nota;
        QByteArray linea;
        Campo uno, dos, tres;
    } casos[] = {
        {"tres campos terminados", "abc|de|f|", c("abc"), c("de"), c("f")},
        {"el tercero sin terminar", "abc|de|f", c("abc"), c("de"), NINGUNO},
        {"solo el primero", "abc|", c("abc"), NINGUNO, NINGUNO},
        {"linea vacia", "", NINGUNO, NINGUNO, NINGUNO},
        {"texto sin barra", "abc", NINGUNO, NINGUNO, NINGUNO},
        {"campos vacios terminados", "|||", c(""), c(""), c("")},
        {"los campos despues del tercero se ignoran", "a|b|c|d|e|", c("a"), c("b"), c("c")},
        {"blancos dentro del campo", " a | b |c|", c(" a "), c(" b "), c("c")},
        {"pagina de codigos de Windows", "Espa\xf1" "a|\x80|\x9f|", c("España"), c("€"), c("Ÿ")},
        {"un CR o LF dentro de la linea es un caracter mas", "a\nb|c|d|", c("a\nb"), c("c"), c("d")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        const Resultado<CamposPush> r = separaCamposPush(caso.linea);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ((*r)[0], caso.uno);
        EXPECT_EQ((*r)[1], caso.dos);
        EXPECT_EQ((*r)[2], caso.tres);
    }
}

TEST(CamposPush, masDe255BarrasDesbordan)
{
    // Three bars plus 252 make 255, the most a line may hold. Bars after the third field count
    // too, so one more overflows.
    const QByteArray justas = "a|b|c|" + QByteArray(252, '|');
    const Resultado<CamposPush> bien = separaCamposPush(justas);
    ASSERT_TRUE(bien.ok());
    EXPECT_EQ(bien->campos[2], c("c"));

    const Resultado<CamposPush> mal = separaCamposPush(justas + '|');
    ASSERT_FALSE(mal.ok());
    EXPECT_EQ(mal.error().numero, NumeroError::DESBORDAMIENTO);
}
