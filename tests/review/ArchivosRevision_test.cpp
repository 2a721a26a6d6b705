/*
 * Checks how an answer type, a patente and a typed number become a folder, a file pattern and the
 * list of names that match it. Each test first writes small files into the temporary folders of
 * its own EntornoRevision and then asks ArchivosRevision for the list. The folder comes from a
 * column of the loaded parameters row, except for the list shown before a type is chosen, which
 * looks in the private root of C.
 */
#include "EntornoRevision.h"
#include "ayudas/ImprimeQString.h"
#include "review/logica/ArchivosRevision.h"

#include <gtest/gtest.h>

namespace
{
// The answer folder of Validación and Prevalidación for patente 57: names in either case, a hidden
// file, another patente and other extensions.
void llenaValRec(const EntornoRevision& e)
{
    // The names d0057007.err and D0057007.ERR are separate files only where the file system tells
    // case apart; the Cartas Cupo case below expects both of them.
    for (const char* nombre : {"m0057007.err", "M0057012.ERR", "m0057100.err", "m0057123.err", "m0057.err",
                               ".m0057009.err", "m1234007.err", "m0057007.txt", "k0057007.045", "K0057007.ERP",
                               "d0057007.erp", "d0057007.err", "c0057007.err", "D0057007.ERR"})
        EntornoRevision::escribe(e.carpeta(QStringLiteral("val_rec")), QString::fromLatin1(nombre));
}
} // namespace

TEST(ArchivosRevision, elPatronDeCadaTipoYNumero)
{
    EntornoRevision e(57);
    llenaValRec(e);
    EntornoRevision::escribe(e.carpeta(QStringLiteral("tra_rec")), QStringLiteral("t0057007.err"));
    EntornoRevision::escribe(e.carpeta(QStringLiteral("pag_rec")), QStringLiteral("r0057007.123"));
    EntornoRevision::escribe(e.carpeta(QStringLiteral("pag_rec")), QStringLiteral("a0057007.123"));
    EntornoRevision::escribe(e.carpeta(QStringLiteral("sag_rec")), QStringLiteral("X0057007.045"));
    EntornoRevision::escribe(e.carpeta(QStringLiteral("api_rec")), QStringLiteral("p0057007.045"));
    EntornoRevision::escribe(e.carpeta(QStringLiteral("prof_rec")), QStringLiteral("q0057007.045"));
    struct Caso
    {
        TipoRespuesta tipo;
        const char* numero;
        const char* columna;
        const char* patron;
        QStringList archivos;
    };
    // Patente 57 is padded to four digits and a plain number to three, so 7 and 007 both give
    // m0057007.err. A number with an asterisk goes in as typed: 1* gives m00571*.err, which takes
    // 100 and 123 but not 007. Names match in either case and come back in one order that ignores
    // case, so with two patterns the d file precedes the k files though its pattern is second.
    const QList<Caso> casos{
        {TipoRespuesta::Validacion, "7", "val_rec", "m0057007.err", {"m0057007.err"}},
        {TipoRespuesta::Validacion, "12", "val_rec", "m0057012.err", {"M0057012.ERR"}},
        {TipoRespuesta::Validacion, "007", "val_rec", "m0057007.err", {"m0057007.err"}},
        {TipoRespuesta::Validacion,
         "*",
         "val_rec",
         "m0057*.err",
         {"m0057.err", "m0057007.err", "M0057012.ERR", "m0057100.err", "m0057123.err"}},
        {TipoRespuesta::Validacion, "1*", "val_rec", "m00571*.err", {"m0057100.err", "m0057123.err"}},
        {TipoRespuesta::Validacion, "", "val_rec", "m0057.err", {"m0057.err"}},
        {TipoRespuesta::Prevalidacion,
         "7",
         "val_rec",
         "k0057007.*;d0057007.erp",
         {"d0057007.erp", "k0057007.045", "K0057007.ERP"}},
        {TipoRespuesta::Transito, "7", "tra_rec", "t0057007.err", {"t0057007.err"}},
        {TipoRespuesta::PagoElectronico, "7", "pag_rec", "r0057007.*", {"r0057007.123"}},
        {TipoRespuesta::PagoElectronicoCentralizado, "7", "pag_rec", "a0057007.*", {"a0057007.123"}},
        {TipoRespuesta::Sagarpa, "7", "sag_rec", "x0057007.*", {"X0057007.045"}},
        {TipoRespuesta::MuellajesApi, "7", "api_rec", "p0057007.*", {"p0057007.045"}},
        {TipoRespuesta::EncargoConferido, "7", "val_rec", "c0057007.err", {"c0057007.err"}},
        {TipoRespuesta::CartasCupo, "7", "val_rec", "d0057007.err", {"d0057007.err", "D0057007.ERR"}},
        {TipoRespuesta::Profepa, "7", "prof_rec", "q0057007.*", {"q0057007.045"}},
    };
    for (const Caso& c : casos) {
        const QString numero = QString::fromLatin1(c.numero);
        SCOPED_TRACE(QStringLiteral("tipo %1, número '%2'").arg(static_cast<int>(c.tipo)).arg(numero).toStdString());
        const auto lista = ArchivosRevision::deTipo(c.tipo, e.estado->rsParametros, e.estado->rutas, 57, numero);
        // The expected folder is read from the same row the search uses, so this line proves which
        // column belongs to the type.
        EXPECT_EQ(lista.carpeta, e.carpeta(QString::fromLatin1(c.columna)));
        EXPECT_EQ(lista.patron, QString::fromLatin1(c.patron));
        EXPECT_EQ(lista.archivos, c.archivos);
    }
}

TEST(ArchivosRevision, unaCarpetaVaciaOQueNoExisteNoListaNada)
{
    EntornoRevision e(57);
    // The name matches the pattern for number 7 but lies in a folder that none of the three values
    // points to, so it must stay out of the list.
    EntornoRevision::escribe(e.temporal(QStringLiteral("datos")), QStringLiteral("t0057007.err"));
    for (const QString& carpeta : {QString(), QStringLiteral("  "), e.temporal(QStringLiteral("no_existe"))}) {
        ASSERT_TRUE(e.estado->rsParametros.asigna(u"tra_rec", carpeta));
        const auto lista =
            ArchivosRevision::deTipo(TipoRespuesta::Transito, e.estado->rsParametros, e.estado->rutas, 57, QStringLiteral("7"));
        EXPECT_TRUE(lista.archivos.isEmpty()) << carpeta.toStdString();
    }
}

TEST(ArchivosRevision, antesDeElegirTipoLaRaizDeCConElPatronDePrevalidacion)
{
    EntornoRevision e(57);
    // Only the number tells these two files apart, so a list of one name shows the pattern at
    // work.
    EntornoRevision::escribe(e.raizC(), QStringLiteral("k0057001.txt"));
    EntornoRevision::escribe(e.raizC(), QStringLiteral("k0057002.txt"));
    const auto lista = ArchivosRevision::inicial(e.estado->rutas, 57, QStringLiteral("001"));
    EXPECT_EQ(lista.carpeta, e.raizC());
    EXPECT_EQ(lista.patron, QStringLiteral("k0057001.*;d0057001.erp"));
    EXPECT_EQ(lista.archivos, QStringList{QStringLiteral("k0057001.txt")});
}
