#include "EntornoRespuestas.h"
#include "responses/logica/Encargo.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{
class EncargoTest : public ::testing::Test
{
protected:
    void SetUp() override { e.copia(QStringLiteral("c1234001.err"), e.valRec()); }

    // A sent file of the folder, last modified on that day.
    void enviado(const QString& nombre, const QByteArray& contenido, const QDate& dia) const
    {
        e.escribe(e.valEnv(), nombre, contenido);
        QFile f(e.valEnv() + QLatin1Char('/') + nombre);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(dia, QTime(10, 0)), QFileDevice::FileModificationTime));
    }

    EntornoRespuestas e{QStringLiteral("prueba_encargo"), {catalogoDeRespuestas()}};
};
} // namespace

TEST_F(EncargoTest, filasYElEnviadoMasRecienteDelNumero)
{
    // Sent on the last day of a year and on the second of the next: the newer one answers; neither
    // the answer's own name nor an extension that is no day of the year counts.
    enviado(QStringLiteral("C1234001.365"), "DEL ANO PASADO\r\n", QDate(2025, 12, 31));
    enviado(QStringLiteral("C1234001.002"), leeDato(QStringLiteral("C1234001.002")), QDate(2026, 1, 2));
    enviado(QStringLiteral("C1234001.err"), "NOMBRE DE LA RESPUESTA\r\n", QDate(2026, 2, 1));
    enviado(QStringLiteral("C1234001.1ab"), "NO ES UN DIA\r\n", QDate(2026, 2, 1));
    enviado(QStringLiteral("C1234002.003"), "OTRO NUMERO\r\n", QDate(2026, 2, 1));

    const CargaRevision c = e.carga(QStringLiteral("c1234001.err"), TipoRespuesta::EncargoConferido);
    EXPECT_FALSE(c.fallo) << c.mensaje().toStdString();
    const QString numero = u(u" - Número:");
    comparaFilas(c.filas,
                 {
                     fila("FIRMA", "F0001", QStringLiteral("FIRMAELECTRONICA  -  Curp:CURP800101HDFABC01")),
                     fila("ERROR", "F0001",
                          QStringLiteral("Tipo:2 - Registro:501 - P.R. Aut:3 - P.R. Arch:12 Campo:4") + numero +
                              QStringLiteral("7"),
                          {"501", "3", "12", "2", "4", "7"}),
                     // The empty line is no record. A "200" line of fewer than four "|": the firma is what
                     // follows its last "|", and the fields it lacks are empty.
                     fila("FIRMA", "", QStringLiteral("CURPX  -  Curp:")),
                     // A short line gives the fields it holds, never a failure.
                     fila("ERROR", "F0003",
                          QStringLiteral("Tipo: - Registro:503 - P.R. Aut: - P.R. Arch: Campo:") + numero, {"503"}),
                     fila("ERROR", "F0004",
                          QStringLiteral("Tipo:3 - Registro:600 - P.R. Aut:1 - P.R. Arch:1 Campo:2") + numero +
                              QStringLiteral("99"),
                          {"600", "1", "1", "3", "2", "99"}),
                     fila("ERROR", "F0005",
                          QStringLiteral("Tipo:1 - Registro:504 - P.R. Aut:1 - P.R. Arch:1 Campo:1") + numero +
                              QStringLiteral("55"),
                          {"504", "1", "1", "1", "1", "55"}),
                 });
    EXPECT_EQ(c.detalle.texto, QStringLiteral("[0001] => ENCARGO|1234|F0001|\n\n[0002] => DETALLE|2|\n\n"));
    EXPECT_EQ(c.detalle.base.negrita, false);
}

TEST_F(EncargoTest, sinArchivoEnviadoDelNumero)
{
    enviado(QStringLiteral("C1234001.err"), "NOMBRE DE LA RESPUESTA\r\n", QDate(2026, 2, 1));
    const CargaRevision c = e.carga(QStringLiteral("c1234001.err"), TipoRespuesta::EncargoConferido);
    EXPECT_EQ(c.mensaje(), QStringLiteral("No se encuentra el archivo juliano"));
    EXPECT_EQ(c.filas.size(), 6);
    EXPECT_TRUE(c.detalle.texto.isEmpty());
}

TEST_F(EncargoTest, revisionEnTextoConLaClaseDelCatalogo)
{
    const TextoRevision r = e.revisa(QStringLiteral("c1234001.err"));
    EXPECT_FALSE(r.fallo) << r.texto.toStdString();
    EXPECT_EQ(r.texto,
              EntornoRespuestas::encabezado(QStringLiteral("c1234001.err")) +
                  QStringLiteral(
                      "Patente: 1234   CURP: CURP800101HDFABC01   Folio: F0001   Firma: FIRMAELECTRONICA\r\n\r\n") +
                  QStringLiteral("Registro: 501   Folio: F0001   Pos. Reg. Act: 3   Pos. Reg. Arch: 12   T. Error: 2   "
                                 "Campo: 4   Clave: 7\r\n") +
                  u(u"Error Sintáctico-Catalógico: Curp no valida en el padrón\r\n\r\n") +
                  // The empty line repeats nothing.
                  QStringLiteral("Patente: 1234   CURP:    Folio:    Firma: CURPX\r\n\r\n") +
                  QStringLiteral("Registro: 503   Folio: F0003   Pos. Reg. Act:    Pos. Reg. Arch:    T. Error:    "
                                 "Campo:    Clave: \r\n") +
                  // The class of the catalogue's row (4: no prefix), not the record's own tipo 3.
                  QStringLiteral("Registro: 600   Folio: F0004   Pos. Reg. Act: 1   Pos. Reg. Arch: 1   T. Error: 3   "
                                 "Campo: 2   Clave: 99\r\n") +
                  QStringLiteral("Clase desconocida\r\n\r\n") +
                  // A clave that the catalogue lacks: the field line and nothing more.
                  QStringLiteral("Registro: 504   Folio: F0005   Pos. Reg. Act: 1   Pos. Reg. Arch: 1   T. Error: 1   "
                                 "Campo: 1   Clave: 55\r\n"));

    struct Caso
    {
        int tipo_error;
        QString prefijo;
    };
    const Caso clases[] = {{1, QStringLiteral("Error Normativo: ")},
                           {2, u(u"Error Sintáctico-Catalógico: ")},
                           {3, u(u"Error Técnico: ")},
                           {0, QString()},
                           {4, QString()}};
    for (const Caso& c : clases)
        EXPECT_EQ(Encargo::prefijoDeClase(c.tipo_error), c.prefijo) << c.tipo_error;
}

TEST_F(EncargoTest, claveQueNoEsNumeroEnCadaRutina)
{
    // The review reads it as 0 and looks 0 up; the review window's load stops at it.
    e.escribe(e.valRec(), QStringLiteral("c1234002.err"), "501|F0001|3|12|2|4|007|\r\n502|F0002|1|5|1|3|abc|\r\n");
    const TextoRevision r = e.revisa(QStringLiteral("c1234002.err"));
    EXPECT_FALSE(r.fallo);
    EXPECT_TRUE(
        r.texto.endsWith(QStringLiteral("Registro: 502   Folio: F0002   Pos. Reg. Act: 1   Pos. Reg. Arch: 5   "
                                        "T. Error: 1   Campo: 3   Clave: 0\r\nError Normativo: Clave cero\r\n\r\n")));
    const CargaRevision c = e.carga(QStringLiteral("c1234002.err"), TipoRespuesta::EncargoConferido);
    EXPECT_EQ(c.mensaje(), u(u"Error: 13\nDescripción: No coinciden los tipos: 'abc' no es un número entero. "
                             u"(línea 2 del archivo c1234002.err)"));
    ASSERT_EQ(c.filas.size(), 1);
    EXPECT_EQ(c.filas[0].dato[5], QStringLiteral("7"));
}
