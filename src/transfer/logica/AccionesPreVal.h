#pragma once

class ArchivosLocales;
class Avisos;
class CamposConfiguracion;
class EstadoCompartido;
class ListasPreVal;
class QTimer;
struct EstadoTransferencia;

// What the transfer window's actions on the server (the send run, the registration run, the polling)
// work on, all owned by the window or the program.
struct AccionesPreVal
{
    EstadoCompartido& estado;
    EstadoTransferencia& transferencia;
    // The configuration window's fields, read as they stand.
    const CamposConfiguracion& campos;
    Avisos& avisos;
    ListasPreVal& listas;
    // The polling timer tmrPreVal.
    QTimer& sondeo;
    ArchivosLocales& archivos;
};
