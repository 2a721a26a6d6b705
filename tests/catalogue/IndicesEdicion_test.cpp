/*
 * Checks that installing an edition over a sample catalogue keeps the database's indexes and that
 * the lookups then give the edition's rows. It loads the sample, takes the index definitions,
 * installs the edition read from an Access file, and compares. The lookups use the same connection
 * after the install.
 */
#include "EntornoActualizacion.h"
#include "catalogue/logica/InstalaEdicion.h"
#include "catalogue/logica/LectorAccessAislado.h"
#include "responses/logica/Catalogo.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
// A lookup has two levels: it can fail, or succeed without a row. Both give "(ninguna)", but a
// failure also fails the test here, so it can't pass for a missing row.
QString descripcion(const BusquedaCatalogo& b)
{
    EXPECT_TRUE(b.ok());
    return b && *b ? (*b)->descripcion : QStringLiteral("(ninguna)");
}
} // namespace

TEST(IndicesEdicion, laInstalacionDeUnaEdicionConservaLosIndicesYLasBusquedasDanSusFilas)
{
    EntornoTransferencia entorno;
    BdPrueba::ejecutaSql(entorno.rutaBd(), BdPrueba::catalogoMuestra());
    EstadoCompartido& estado = *entorno.estado;
    ASSERT_EQ(estado.rsParametros.carga(estado.Conexion), std::nullopt);
    const auto edicion = [](ReceptorEdicion& receptor) {
        return LectorAccessAislado::lee(FixturasCatalogo::ruta(QStringLiteral("ACTE0002.mdb")), receptor);
    };
    // The sql is compared along with the name, so an index made again under its old name but on
    // other columns would be noticed.
    const QString consultaIndices =
        QStringLiteral("select name || ' ' || sql from sqlite_master where type = 'index' order by name");
    const QStringList indices = entorno.columna(consultaIndices);
    // Without this count, two empty lists would also compare as equal.
    ASSERT_EQ(indices.size(), 7);

    ASSERT_EQ(InstalaEdicion::instala(estado.Conexion, edicion, estado.rsParametros, 2), std::nullopt);

    EXPECT_EQ(entorno.columna(consultaIndices), indices);
    using Catalogo::RegistroCampo;
    const BaseDatos& bd = estado.Conexion;
    // Each lookup is wrapped in a function so that it runs inside the loop, where the trace with
    // its index tells which case failed.
    const std::vector<std::pair<std::function<BusquedaCatalogo()>, QString>> casos = {
        // Two rows of key 3/1: the first in the edition's order.
        {[&] { return Catalogo::buscaValidacion(bd, 3, 1, std::nullopt); },
         QString::fromUtf8("El número de pedimento no corresponde a la patente.")},
        {[&] { return Catalogo::buscaValidacion(bd, 3, 1, RegistroCampo{501, 5}); },
         QString::fromUtf8("La clave de pedimento no es válida para el régimen declarado.")},
        {[&] { return Catalogo::buscaValidacion(bd, 12, 3, std::nullopt); }, QStringLiteral("(ninguna)")},
        {[&] { return Catalogo::buscaPago(bd, 8); }, QString::fromUtf8("Línea de captura ya pagada.")},
        {[&] { return Catalogo::buscaSagarpa(bd, 4, 2); }, QString::fromUtf8("Año de cosecha fuera de rango.")},
        {[&] { return Catalogo::buscaMuellajes(bd, 3); }, QStringLiteral("Buque no registrado en el puerto.")},
        {[&] { return Catalogo::buscaEncargo(bd, 9); }, QStringLiteral("el encargo conferido ya fue revocado.")},
        {[&] { return Catalogo::buscaCartasCupo(bd, QStringLiteral("a"), QStringLiteral("1"), 8); },
         QStringLiteral("Folio de carta cupo duplicado (cualquier campo).")},
        {[&] { return Catalogo::buscaCartasCupo(bd, QStringLiteral("A"), QStringLiteral("3"), 3); }, QStringLiteral("(ninguna)")},
        // The edition's row, not the sample's of the same key.
        {[&] { return Catalogo::buscaPago(bd, 7); }, QString::fromUtf8("Firma electrónica inválida o vencida.")},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(descripcion(casos[i].first()), casos[i].second);
    }
}
