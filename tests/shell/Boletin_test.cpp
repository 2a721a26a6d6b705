/*
 * Checks how a bulletin line from the server becomes the sentence shown to the user, and the
 * wording of the server error messages. Boletin::compone splits the line at each "|", takes date
 * and time from the first two fields and looks up the text of each further code in the informacion
 * table.
 */
#include "ayudas/BdPrueba.h"
#include "shell/logica/Boletin.h"
#include "shell/logica/MensajesServidor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Boletin, componeLaFraseDeLaPrimeraLinea)
{
    QTemporaryDir dir;
    // Declared after the folder, so that the database is closed before its folder is removed.
    BaseDatos bd(QStringLiteral("prueba_boletin"));
    ASSERT_FALSE(bd.abre(BdPrueba::creaBase(
        dir.path(), {QStringLiteral("insert into informacion (codigo, texto) values (5, 'Catálogo nuevo'), (7, 'Mantenimiento')")})));
    struct Caso
    {
        QByteArray linea;
        QString texto;
        int campos;
        const char* nota;
    };
    // Only fields closed by "|" count, so "5|7" without a final bar keeps 5 and loses 7. A code
    // without a row still adds its " - ". The literal "d\xed" is split because the "a" after it
    // would be read as another hex digit.
    const Caso casos[] = {
        {"18/12/2026|10:30|5|7|", QStringLiteral("Información del 18/12/2026 a las 10:30 Horas - Catálogo nuevo - Mantenimiento"),
         4, "fecha, hora y dos codigos"},
        {"18/12/2026|10:30|", QStringLiteral("Información del 18/12/2026 a las 10:30 Horas"), 2, "solo fecha y hora"},
        {"18/12/2026|10:30|99|", QStringLiteral("Información del 18/12/2026 a las 10:30 Horas - "), 3, "codigo sin renglon"},
        {"18/12/2026|10:30|5|7", QStringLiteral("Información del 18/12/2026 a las 10:30 Horas - Catálogo nuevo"), 3,
         "el ultimo codigo sin | se pierde"},
        {"18/12/2026|10:30|5", QStringLiteral("Información del 18/12/2026 a las 10:30 Horas"), 2, "un solo codigo sin |"},
        {"d\xed" "a|h| 5 |", QString::fromUtf8("Información del día a las h Horas - Catálogo nuevo"), 3,
         "pagina de Windows y blancos en el codigo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        const auto r = Boletin::compone(c.linea, bd);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->texto, c.texto);
        EXPECT_EQ(r->campos, c.campos);
        // Date and time alone are not worth showing; at least one code is needed, which makes
        // three fields.
        EXPECT_EQ(r->muestra(), c.campos >= 3);
    }
    // A code that is not a number fails the whole line.
    const auto malo = Boletin::compone("a|b|x5|", bd);
    ASSERT_FALSE(malo);
    EXPECT_EQ(malo.error().numero, 13);
}

TEST(MensajesServidor, textosDeLosFallos)
{
    EXPECT_EQ(MensajesServidor::usuarioNoAceptado(), QStringLiteral("El Usuario o Contraseña no aceptado"));
    EXPECT_EQ(MensajesServidor::sinConexion(0),
              QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\nRevisa tu Zuvuzo Telefónico o tu Contraseña de Acceso"));
    EXPECT_EQ(MensajesServidor::sinConexion(1),
              QStringLiteral("No hay conexión al servidor de QUEMBRAL\n\nRevisa tu Conexión de Red o tu Contraseña de Acceso"));
    // -1 and 2 share one text, so only 0 and 1 have wording of their own here.
    EXPECT_EQ(MensajesServidor::sinConexion(-1), MensajesServidor::sinConexion(2));
    EXPECT_EQ(MensajesServidor::general(Error{53, QStringLiteral("No se encontró el archivo")}),
              QStringLiteral("Error No. 53\nDescripcion: No se encontró el archivo"));
}
