#pragma once

#include "platform/comun/Error.h"
#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"

#include <QDate>
#include <QString>

#include <functional>

// The start-up sequence of the program, window-free so that it can be tested.
namespace Arranque
{
// The database folder from the text of Zuvuzo.ini: line 1 from its ninth character on. The line ends
// at CR or LF; blanks that end it are not part of the folder.
Resultado<QString> carpetaDeIni(const QByteArray& contenido);

// Reads Zuvuzo.ini from the program's folder.
Resultado<QString> leeZuvuzoIni(const QString& carpetaPrograma);

// Field 0 as the 16-bit patente: 13 when it is not a number, 6 when it does not fit.
Resultado<qint16> patenteDeCampo(const QString& texto);

// The server address: field 2 when acc_tel is true, field 4 otherwise, then the column of tipo_acceso.
Resultado<QString> eligeServidor(const RegistroParametros& fila, const CamposConfiguracion& campos);

// The column of the parameters row that a pending-change code names; empty for an unknown code.
QString columnaDeCodigo(int codigo);

// Applies the pending changes dated on or before hoy to the held row (not yet written); the number of
// rows applied, unknown codes included.
Resultado<int> aplicaPendientes(const BaseDatos& bd, RegistroParametros& fila, const QDate& hoy);

// Writes what aplicaPendientes set and deletes the rows it applied, in one transaction.
Fallo guardaPendientes(const BaseDatos& bd, RegistroParametros& fila, const QDate& hoy);

QString tituloVentana(qint16 patente, const QString& agente);
QString textoDiaJuliano(qint16 dia);

struct Pasos
{
    // The news line emptied and stopped.
    std::function<void()> limpiaBoletin;
    // Lets pending window messages run once, after the connection opens.
    std::function<void()> procesaEventos;
};

// Runs the sequence: the scrambler's addend, work folder, Zuvuzo.ini, database, parameters row, configuration
// fields, server, due pending changes, shared state, day of the year. The database is written only when all
// succeeded.
Fallo ejecuta(EstadoCompartido& estado, CamposConfiguracion& campos, const QDate& hoy, const Pasos& pasos);
} // namespace Arranque
