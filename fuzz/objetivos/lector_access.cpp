// A catalogue edition's Access database read as the update run reads it, in the reader's own process
// under its limits (a file that crashes libmdb is a refused edition): a failure with its number and
// a message, or the seven tables, each row with the values of the columns the program reads in their
// order, whole numbers that a Long holds, texts of valid UTF-16, a required column never empty; read
// twice, the same.
#include "catalogue/logica/LectorAccessAislado.h"
#include "catalogue/logica/NumerosActualizacion.h"
#include "comun/EntornoFuzz.h"
#include "comun/Exige.h"

#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <limits>

namespace
{
// A high and low surrogate side by side are stepped over as one, so any surrogate that reaches the
// second test has no partner: D83D DE00 passes, D83D alone or DE00 first fails.
bool esUtf16(const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate())
            ++i;
        else if (texto[i].isSurrogate())
            return false;
    }
    return true;
}

void exigeValor(const QVariant& valor, const ColumnaEdicion& columna, const QString& donde)
{
    const bool entero = columna.tipo == TipoColumna::Entero;
    // The type is checked before the null, so even an empty value must carry its column's type; a
    // default QVariant, which has none, fails here.
    ZV_EXIGE(valor.typeId() == (entero ? QMetaType::LongLong : QMetaType::QString), donde);
    ZV_EXIGE(!valor.isNull() || !columna.requerida, donde + QStringLiteral(": sin valor"));
    if (valor.isNull())
        return;
    if (entero) {
        const qlonglong n = valor.toLongLong();
        // The value travels as 64 bits but must fit in 32: 2147483647 passes, 2147483648 fails.
        ZV_EXIGE(n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max(),
                 donde + QStringLiteral(": %1").arg(n));
    } else {
        ZV_EXIGE(esUtf16(valor.toString()), donde);
    }
}

void exigeContenido(const ContenidoEdicion& contenido)
{
    // filas runs parallel to TABLAS_EDICION: the rows at index t are read against the columns of
    // the table at t.
    for (std::size_t t = 0; t < TABLAS_EDICION.size(); ++t) {
        const TablaEdicion& tabla = TABLAS_EDICION[t];
        for (qsizetype f = 0; f < contenido.filas[t].size(); ++f) {
            const QVariantList& fila = contenido.filas[t][f];
            const QString donde = QStringLiteral("%1, registro %2").arg(QLatin1String(tabla.nombre)).arg(f + 1);
            // The width is checked first because the loop below indexes the row by the table's
            // columns.
            ZV_EXIGE(fila.size() == qsizetype(tabla.columnas.size()), donde);
            for (std::size_t c = 0; c < tabla.columnas.size(); ++c)
                exigeValor(fila[qsizetype(c)], tabla.columnas[c],
                           donde + QStringLiteral(", ") + QLatin1String(tabla.columnas[c].nombre));
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static QTemporaryDir carpeta;
    ZV_EXIGE(carpeta.isValid(), carpeta.errorString());
    const QString ruta = carpeta.filePath(QStringLiteral("ACTE0002.mdb"));
    Fuzz::escribe(ruta, Fuzz::bytes(datos, tamano));

    const Resultado<ContenidoEdicion> edicion = LectorAccessAislado::leeTodo(ruta);
    if (!edicion) {
        static const int NUMEROS[] = {
            NumeroActualizacion::FORMATO_NO_RECONOCIDO, NumeroActualizacion::TABLA_NO_ENCONTRADA,
            NumeroActualizacion::COLUMNA_NO_ENCONTRADA, NumeroActualizacion::VALOR_NULO,
            NumeroError::TIPOS_NO_COINCIDEN,           NumeroError::DESBORDAMIENTO};
        ZV_EXIGE(std::find(std::begin(NUMEROS), std::end(NUMEROS), edicion.error().numero) != std::end(NUMEROS) &&
                     !edicion.error().descripcion.isEmpty(),
                 edicion.error().texto());
        return 0;
    }
    exigeContenido(*edicion);
    const Resultado<ContenidoEdicion> otra = LectorAccessAislado::leeTodo(ruta);
    ZV_EXIGE(otra && otra->filas == edicion->filas, otra ? QStringLiteral("otro contenido") : otra.error().texto());
    return 0;
}
