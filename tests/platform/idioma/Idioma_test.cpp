/*
 * Checks the choice of program locale and the Spanish texts that Qt shows after it is installed.
 * Idioma::delPrograma picks a locale from the system's one, and Idioma::prepara makes the choice
 * the process-wide default and loads Qt's translations. Widgets are built after prepara, because
 * standard buttons take their text when they are created.
 */
#include "ayudas/ImprimeQString.h"
#include "platform/idioma/Idioma.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTime>

#include <gtest/gtest.h>

TEST(Idioma, elDelProgramaEsElDelSistemaSiHablaEspanolYSiNoElDeMexico)
{
    const struct
    {
        QLocale sistema;
        const char* esperado;
    } casos[] = {
        {QLocale(QLocale::Spanish, QLocale::Mexico), "es_MX"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "es_ES"},
        {QLocale(QLocale::Spanish, QLocale::Argentina), "es_AR"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "es_MX"},
        {QLocale(QLocale::French, QLocale::France), "es_MX"},
        {QLocale::c(), "es_MX"},
    };
    // A Spanish system keeps its country, so es_AR stays es_AR, while English, French and the C
    // locale fall back to es_MX.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sistema.name().toStdString());
        EXPECT_EQ(Idioma::delPrograma(c.sistema).name(), QString::fromLatin1(c.esperado));
    }
}

TEST(Idioma, enUnSistemaEnInglesLasFechasYLosBotonesDeQtSalenEnEspanol)
{
    // A default-constructed QLocale copies the current default, which the last line puts back for
    // the tests that follow.
    const QLocale anterior;
    ASSERT_TRUE(Idioma::prepara(QLocale(QLocale::English, QLocale::UnitedStates)));
    const QLocale programa;
    EXPECT_EQ(programa.name(), QStringLiteral("es_MX"));
    // The quotes around "de" keep it literal; unquoted, its d would be replaced by the day number.
    EXPECT_EQ(programa.toString(QDate(2026, 12, 19), QStringLiteral("d 'de' MMMM 'de' yyyy")),
              QStringLiteral("19 de diciembre de 2026"));
    // The locale's designator holds a no-break space.
    EXPECT_EQ(programa.toString(QTime(18, 14, 57), QStringLiteral("hh:mm:ss Ap")), QStringLiteral("06:14:57 p.\u00a0m."));

    QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(botones.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    // A second call replaces the texts it installed, and a Spanish system keeps its own locale.
    ASSERT_TRUE(Idioma::prepara(QLocale(QLocale::Spanish, QLocale::Spain)));
    EXPECT_EQ(QLocale().name(), QStringLiteral("es_ES"));
    QMessageBox pregunta(QMessageBox::Question, QStringLiteral("VELTRANO"), QStringLiteral("¿?"),
                         QMessageBox::Yes | QMessageBox::No);
    // Message box buttons carry a mnemonic ampersand here, unlike the button box texts above.
    EXPECT_EQ(pregunta.button(QMessageBox::Yes)->text(), QStringLiteral("&Sí"));
    EXPECT_EQ(pregunta.button(QMessageBox::No)->text(), QStringLiteral("&No"));
    QLocale::setDefault(anterior);
}
