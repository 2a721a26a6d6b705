// A parameter push file "Actpm<nnn>.act" applied to the demonstration database on a fixed day, against
// a plain reading of its lines: a field that a line does not end keeps the value of the line before; a
// due change sets its column on the held row (codes 1 to 11, 14 and 15) and the server folder in use
// beside it; a later one waits in actualizaciones, one row per code. A line that does not read stops
// the file with its error, the rows saved before it kept; the stored row is never written.
#include "catalogue/logica/CamposPush.h"
#include "catalogue/logica/FechaPush.h"
#include "catalogue/logica/PushParametros.h"
#include "comun/EstadoPush.h"
#include "comun/Exige.h"
#include "platform/bd/Valores.h"
#include "platform/texto/LectorTexto.h"
#include "shell/logica/Arranque.h"
#include "shell/logica/Ayudas.h"

#include <utility>
#include <vector>

namespace
{
// Longer files would only slow each run: every later line is a database write.
constexpr qsizetype LINEAS = 64;
constexpr qsizetype LARGO_VALOR = 50;

struct Carpeta
{
    int codigo;
    QString EstadoCompartido::*valor;
};
const Carpeta CARPETAS[] = {{2, &EstadoCompartido::Dir_valin},
                            {5, &EstadoCompartido::Dir_pagin},
                            {9, &EstadoCompartido::Dir_sagin},
                            {11, &EstadoCompartido::Dir_update}};

struct Estado
{
    std::map<QString, QString> retenidas;
    std::map<QString, QString> guardadas;
    QStringList pendientes;
    QStringList carpetas;

    bool operator==(const Estado&) const = default;
};

Estado leeEstado(const Fuzz::EstadoPush& e)
{
    Estado s{{}, e.guardadas(), e.pendientes(), {}};
    for (const auto& [columna, valor] : s.guardadas)
        s.retenidas[columna] = e.estado.rsParametros.texto(columna);
    for (const Carpeta& c : CARPETAS)
        s.carpetas.append(e.estado.*(c.valor));
    return s;
}

QString describe(const Estado& s)
{
    QStringList retenidas;
    for (const auto& [columna, valor] : s.retenidas)
        retenidas.append(columna + QLatin1Char('=') + valor);
    return QStringLiteral("retenidas [%1], pendientes [%2], carpetas [%3]")
        .arg(retenidas.join(QStringLiteral("; ")), s.pendientes.join(QStringLiteral("; ")),
             s.carpetas.join(QStringLiteral("; ")));
}

struct Esperado
{
    Estado estado;
    int error = 0;
};

// The pending rows by code, in the order they were added.
class Pendientes
{
public:
    void pon(int codigo, const QString& valor, const QDate& dia)
    {
        const QString fila = QStringLiteral("%1|%2|%3").arg(codigo).arg(valor, ValoresBd::fecha(dia).toString());
        for (auto& [c, f] : m_filas) {
            if (c == codigo) {
                f = fila;
                return;
            }
        }
        m_filas.emplace_back(codigo, fila);
    }
    QStringList filas() const
    {
        QStringList r;
        for (const auto& [c, f] : m_filas)
            r.append(f);
        return r;
    }

private:
    std::vector<std::pair<int, QString>> m_filas;
};

// A line's fields as the push reads them: the code, the value and the day it ends, or the first error.
struct Linea
{
    std::optional<int> codigo;
    std::optional<QString> valor;
    std::optional<QDate> dia;
    int error = 0;

    static Linea fallida(const Error& e)
    {
        Linea l;
        l.error = e.numero;
        return l;
    }
};

Linea leeLinea(const QByteArray& linea, int sumando)
{
    const Resultado<CamposPush> campos = separaCamposPush(linea);
    if (!campos)
        return Linea::fallida(campos.error());
    const auto descifrado = [&](int i) -> std::optional<Resultado<QString>> {
        if (!(*campos)[i])
            return std::nullopt;
        return Decodifica_Cadena(*(*campos)[i], sumando);
    };
    Linea r;
    if (const auto texto = descifrado(0)) {
        const Resultado<qint16> codigo = *texto ? PushParametros::codigoDe(**texto) : Resultado<qint16>(texto->error());
        if (!codigo)
            return Linea::fallida(codigo.error());
        r.codigo = *codigo;
    }
    if (const auto texto = descifrado(1)) {
        if (!*texto)
            return Linea::fallida(texto->error());
        r.valor = **texto;
    }
    if ((*campos)[2]) {
        const Resultado<QDate> dia = FechaPush::diaDeCampo((*campos)[2], sumando);
        if (!dia)
            return Linea::fallida(dia.error());
        r.dia = *dia;
    }
    return r;
}

Esperado espera(const QList<QByteArray>& lineas, const Estado& antes, int sumando)
{
    Esperado r{antes};
    Pendientes pendientes;
    const auto termina = [&](int error) {
        r.estado.pendientes = pendientes.filas();
        r.error = error;
        return r;
    };
    int codigo = 0;
    QString valor;
    QDate dia = FechaPush::FECHA_CERO;
    for (const QByteArray& texto : lineas) {
        const Linea linea = leeLinea(texto, sumando);
        if (linea.error)
            return termina(linea.error);
        codigo = linea.codigo.value_or(codigo);
        valor = linea.valor.value_or(valor);
        dia = linea.dia.value_or(dia);
        const bool clave = codigo == 12 || codigo == 13;
        if (FechaPush::esDebido(dia, Fuzz::EstadoPush::HOY)) {
            const QString columna = Arranque::columnaDeCodigo(codigo);
            if (columna.isEmpty() || clave)
                continue;
            r.estado.retenidas[columna] = valor;
            for (qsizetype i = 0; i < qsizetype(std::size(CARPETAS)); ++i) {
                if (CARPETAS[i].codigo == codigo)
                    r.estado.carpetas[i] = valor;
            }
            continue;
        }
        if (clave) {
            if (const Resultado<QString> plano = Decodifica_Cadena(valor, sumando); !plano)
                return termina(plano.error().numero);
        }
        // The table keeps codes 0 to 255 and values of up to 50 characters.
        if (codigo < 0 || codigo > 255 || valor.size() > LARGO_VALOR)
            return termina(NumeroError::BD_CONSULTA);
        pendientes.pon(codigo, valor, dia);
    }
    return termina(0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QList<QByteArray> lineas = separaLineas(Fuzz::bytes(datos, tamano));
    if (lineas.size() > LINEAS)
        return 0;
    Fuzz::EstadoPush& e = Fuzz::estadoPush();
    e.reinicia();
    const Estado antes = leeEstado(e);
    const Esperado esperado = espera(lineas, antes, e.estado.sumando());

    const Fallo fallo = PushParametros::aplica(lineas, Fuzz::EstadoPush::HOY, e.estado);
    const Estado despues = leeEstado(e);
    Fuzz::exigeNumero(fallo, esperado.error);
    ZV_EXIGE(despues == esperado.estado,
             describe(despues) + QStringLiteral("\nse esperaba: ") + describe(esperado.estado));
    if (fallo)
        return 0;

    // The same file again, as a run that failed after it would read it: nothing more changes.
    const Fallo otra = PushParametros::aplica(lineas, Fuzz::EstadoPush::HOY, e.estado);
    ZV_EXIGE(!otra && leeEstado(e) == despues, otra ? otra->texto() : describe(leeEstado(e)));
    return 0;
}
