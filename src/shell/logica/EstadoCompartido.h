#pragma once

#include "platform/ajustes/Ajustes.h"
#include "platform/bd/BaseDatos.h"
#include "platform/rutas/MapaRutas.h"
#include "shell/logica/RegistroParametros.h"

#include <QString>

#include <utility>

// The state every window shares, filled by start-up and kept until the program ends.
class EstadoCompartido final
{
public:
    EstadoCompartido(Ajustes ajustes, MapaRutas rutas) : ajustes(std::move(ajustes)), rutas(std::move(rutas)) {}
    EstadoCompartido(const EstadoCompartido&) = delete;
    EstadoCompartido& operator=(const EstadoCompartido&) = delete;

    Ajustes ajustes;
    MapaRutas rutas;

    BaseDatos Conexion;
    RegistroParametros rsParametros;

    QString Servidor;
    qint16 NumPatente = 0;
    QString ClaveFTP;
    QString PassBanActual;
    QString ExigePassBan = QStringLiteral("N");
    bool PassBanAceptado = false;
    QString Dir_valin;
    QString Dir_pagin;
    QString Dir_sagin;
    QString Dir_update;
    qint16 DiaJuliano = 0;

    // The patente as it enters names and user names: four digits, leading zeros.
    QString patente4() const { return QStringLiteral("%1").arg(NumPatente, 4, 10, QLatin1Char('0')); }
    int sumando() const { return ajustes.sumandoCifrado(); }
};
