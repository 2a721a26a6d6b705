/*
 * Takes one line of a password push through two passes. The first unscrambles the day and both
 * passwords and saves nothing, so a bad field ends the push with the stored data untouched. The
 * second handles each password alone: a due one goes to the parameter row and then to memory, a
 * later one to the pending rows. An error in the second pass does not undo a password already
 * saved.
 */
#include "catalogue/logica/PushClave.h"

#include "catalogue/logica/CamposPush.h"
#include "catalogue/logica/FechaPush.h"
#include "catalogue/logica/Pendientes.h"
#include "shell/logica/Ayudas.h"
#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"

namespace
{
constexpr int CAMPO_PASSWORD = 13;

struct Clave
{
    int codigo;
    const char* columna;
    QString valor;
    QString plano;
};
} // namespace

QString PushClave::nombreArchivo(qint16 patente)
{
    // Patente 345 gives "Cpas0345.rgs".
    return QStringLiteral("Cpas%1.rgs").arg(patente, 4, 10, QLatin1Char('0'));
}

Fallo PushClave::aplica(const QByteArray& linea, const QDate& hoy, EstadoCompartido& estado,
                        CamposConfiguracion& campos)
{
    const Resultado<CamposPush> leidos = separaCamposPush(linea);
    if (!leidos)
        return leidos.error();
    const Resultado<QDate> dia = FechaPush::diaDeCampo((*leidos)[2], estado.sumando());
    if (!dia)
        return dia.error();
    RegistroParametros& fila = estado.rsParametros;
    // A field that the line does not end becomes an empty text here, so both passes skip it like
    // an empty one.
    Clave claves[] = {{Pendientes::CODIGO_PASSFTP, "PassFTP", (*leidos)[0].value_or(QString()), {}},
                      {Pendientes::CODIGO_PASSWORD, "Password", (*leidos)[1].value_or(QString()), {}}};
    // A value that start-up or the configuration window could not unscramble is never stored; both
    // are checked before either is saved.
    for (Clave& c : claves) {
        if (c.valor.isEmpty())
            continue;
        const Resultado<QString> plano = Decodifica_Cadena(c.valor, estado.sumando());
        if (!plano)
            return plano.error();
        c.plano = *plano;
    }
    for (const Clave& c : claves) {
        const QString columna = QLatin1String(c.columna);
        // Stored passwords are never overwritten with empty values.
        if (c.valor.isEmpty())
            continue;
        if (FechaPush::esDebido(*dia, hoy)) {
            if (fila.texto(columna) == c.valor)
                continue;
            fila.asigna(columna, c.valor);
            // The plain value in memory changes only after this save succeeds, so the running
            // program does not use a password that the row lacks.
            if (Fallo f = fila.actualiza(estado.Conexion)) {
                fila.descarta();
                return f;
            }
            if (c.codigo == Pendientes::CODIGO_PASSFTP)
                estado.ClaveFTP = c.plano;
            else
                campos.ponCampo(CAMPO_PASSWORD, c.plano);
            continue;
        }
        const Resultado<std::optional<Pendientes::Fila>> pendiente = Pendientes::busca(estado.Conexion, c.codigo);
        if (!pendiente)
            return pendiente.error();
        if (!*pendiente) {
            // With nothing pending, a value equal to the current column would change nothing on
            // its day, so no row is added.
            if (fila.texto(columna) != c.valor) {
                if (Fallo f = Pendientes::agrega(estado.Conexion, c.codigo, c.valor, *dia))
                    return f;
            }
            continue;
        }
        // With a change pending for the 10th, a different value for the 8th is passed over, while
        // one for the 10th or the 12th replaces it. A pending row without a valid day gives way to
        // any different value.
        const Pendientes::Fila& actual = **pendiente;
        // A pending change is replaced only by another value for the same day or a later one.
        if (actual.valor != c.valor && (!actual.fecha.isValid() || *dia >= actual.fecha)) {
            if (Fallo f = Pendientes::reemplaza(estado.Conexion, actual.fila, c.valor, *dia))
                return f;
        }
    }
    return std::nullopt;
}
