// The first line of the password push "Cpas<patente>.rgs" applied to the demonstration database on a
// fixed day, against what the line says: field 1 the new PassFTP, field 2 the new Password, field 3
// the day. Nothing is stored from a line that does not read whole; a due push is saved at once, a
// later one waits in actualizaciones; an empty field leaves its password alone; the same line twice
// changes nothing more.
#include "catalogue/logica/CamposPush.h"
#include "catalogue/logica/FechaPush.h"
#include "catalogue/logica/PushClave.h"
#include "comun/EstadoPush.h"
#include "comun/Exige.h"
#include "platform/bd/Valores.h"
#include "platform/texto/LectorTexto.h"
#include "shell/logica/Ayudas.h"

namespace
{
constexpr qsizetype LARGO_COLUMNA = 50;
constexpr int CAMPO_PASSWORD = 13;

struct Estado
{
    std::map<QString, QString> guardadas;
    QStringList pendientes;
    QString claveFtp;
    QString password;

    bool operator==(const Estado&) const = default;
};

Estado leeEstado(const Fuzz::EstadoPush& e)
{
    return {e.guardadas(), e.pendientes(), e.estado.ClaveFTP, e.campos.campo(CAMPO_PASSWORD)};
}

QString describe(const Estado& s)
{
    return QStringLiteral("PassFTP %1, Password %2, pendientes [%3], ClaveFTP %4, campo 13 %5")
        .arg(s.guardadas.at(QStringLiteral("PassFTP")), s.guardadas.at(QStringLiteral("Password")),
             s.pendientes.join(QStringLiteral("; ")), s.claveFtp, s.password);
}

// What the line must leave and the error it must give (0 for none), from the fields the scanner gives.
struct Esperado
{
    Estado estado;
    int error = 0;
};

Esperado espera(const QByteArray& linea, const Estado& antes, int sumando)
{
    Esperado r{antes};
    const Resultado<CamposPush> campos = separaCamposPush(linea);
    if (!campos)
        return {antes, campos.error().numero};
    const Resultado<QDate> dia = FechaPush::diaDeCampo((*campos)[2], sumando);
    if (!dia)
        return {antes, dia.error().numero};
    const struct
    {
        int codigo;
        QString columna;
        QString valor;
    } claves[] = {{12, QStringLiteral("PassFTP"), (*campos)[0].value_or(QString())},
                  {13, QStringLiteral("Password"), (*campos)[1].value_or(QString())}};
    QString planos[2];
    for (int i = 0; i < 2; ++i) {
        if (claves[i].valor.isEmpty())
            continue;
        const Resultado<QString> plano = Decodifica_Cadena(claves[i].valor, sumando);
        if (!plano)
            return {antes, plano.error().numero};
        planos[i] = *plano;
    }
    const bool debido = FechaPush::esDebido(*dia, Fuzz::EstadoPush::HOY);
    for (int i = 0; i < 2; ++i) {
        const auto& c = claves[i];
        if (c.valor.isEmpty() || c.valor == antes.guardadas.at(c.columna))
            continue;
        // The database keeps 50 characters: a longer value is refused where it is saved.
        if (c.valor.size() > LARGO_COLUMNA) {
            r.error = NumeroError::BD_CONSULTA;
            return r;
        }
        if (debido) {
            r.estado.guardadas[c.columna] = c.valor;
            (i == 0 ? r.estado.claveFtp : r.estado.password) = planos[i];
        } else {
            r.estado.pendientes.append(
                QStringLiteral("%1|%2|%3").arg(c.codigo).arg(c.valor, ValoresBd::fecha(*dia).toString()));
        }
    }
    return r;
}

void exigeFilaRetenida(const Fuzz::EstadoPush& e)
{
    const RegistroParametros& fila = e.estado.rsParametros;
    const std::map<QString, QString> guardadas = e.guardadas();
    ZV_EXIGE(!fila.hayCambios() && fila.texto(u"PassFTP") == guardadas.at(QStringLiteral("PassFTP")) &&
                 fila.texto(u"Password") == guardadas.at(QStringLiteral("Password")),
             QStringLiteral("la fila retenida no es la guardada"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    // The run reads the first line; a file without one fails before the push.
    const QList<QByteArray> lineas = separaLineas(Fuzz::bytes(datos, tamano));
    if (lineas.isEmpty())
        return 0;
    const QByteArray& linea = lineas.front();
    Fuzz::EstadoPush& e = Fuzz::estadoPush();
    e.reinicia();
    const Estado antes = leeEstado(e);
    const Esperado esperado = espera(linea, antes, e.estado.sumando());

    const Fallo fallo = PushClave::aplica(linea, Fuzz::EstadoPush::HOY, e.estado, e.campos);
    const Estado despues = leeEstado(e);
    Fuzz::exigeNumero(fallo, esperado.error);
    ZV_EXIGE(despues == esperado.estado,
             describe(despues) + QStringLiteral("\nse esperaba: ") + describe(esperado.estado));
    exigeFilaRetenida(e);
    if (fallo)
        return 0;

    const Fallo otra = PushClave::aplica(linea, Fuzz::EstadoPush::HOY, e.estado, e.campos);
    ZV_EXIGE(!otra && leeEstado(e) == despues, otra ? otra->texto() : describe(leeEstado(e)));
    return 0;
}
