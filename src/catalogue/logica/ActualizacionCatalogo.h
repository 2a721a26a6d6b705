#pragma once

#include "catalogue/logica/SalidaActualizacion.h"
#include "platform/comun/Error.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CamposConfiguracion;
class ClienteFtp;
class EstadoCompartido;

// The update run of the window "Actualización del Catálogo de Errores": in one session of the update
// account, the password push, the parameter push and a new catalogue edition, each fetched from the
// update folder in use into "C:\". Every local copy is deleted before its download and once the run
// is done with it. Failures end the run with the reaction of their number; one run at a time.
class ActualizacionCatalogo final
{
public:
    ActualizacionCatalogo(EstadoCompartido& estado, CamposConfiguracion& campos, ClienteFtp& ftp,
                          SalidaActualizacion& salida, std::function<QDate()> hoy);
    ActualizacionCatalogo(const ActualizacionCatalogo&) = delete;
    ActualizacionCatalogo& operator=(const ActualizacionCatalogo&) = delete;

    // The run ("recibir"); asked for while one is under way it does nothing.
    void ejecuta();
    bool enCurso() const { return m_enCurso; }

    // Ends the run under way as soon as it can: the server operation that waits fails with 1000 and the
    // run ends there, without a message.
    void cancela();

    // Closes the session unless a run is using it.
    void cierraSesion();

    static inline const QString SIN_ACTUALIZACIONES = QStringLiteral("No existen actualizaciones del catálogo!!!");
    static inline const QString ACTUALIZADO = QStringLiteral("Catálogo actualizado satisfactoriamente!!!");

private:
    Fallo corre();
    Fallo pushClave();
    Fallo pushParametros();
    Fallo pasoCatalogo();
    Fallo instalaEdicion(const QString& edicion, bool archivoRecibido);

    // Downloads a file of the update folder in use into "C:\", an older local copy deleted first:
    // whether it arrived (a file the server does not hold has not).
    Resultado<bool> descarga(const QString& nombre);
    // The lines of a local copy, which is deleted once read.
    Resultado<QList<QByteArray>> leeYBorra(const QString& nombre);
    Resultado<QByteArray> primeraLinea(const QString& nombre);
    // Both: the first line of a file of the update folder, nothing when the server does not hold it.
    Resultado<std::optional<QByteArray>> recibePrimeraLinea(const QString& nombre);
    QString local(const QString& nombre) const;
    Fallo siCancelado() const;

    EstadoCompartido& m_estado;
    CamposConfiguracion& m_campos;
    ClienteFtp& m_ftp;
    SalidaActualizacion& m_salida;
    std::function<QDate()> m_hoy;
    bool m_enCurso = false;
    bool m_cancelado = false;
    // The names of the local copies this run may have made in "C:\", deleted when it ends.
    QStringList m_copias;
};
