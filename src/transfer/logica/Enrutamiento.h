#pragma once

#include <QChar>
#include <QString>

#include <optional>

class CamposConfiguracion;
class MapaRutas;
class EstadoCompartido;

// Where a pending file is read from and uploaded to, and which answers it brings and where they go.
// Local folders are the configuration window's fields as they stand when asked.
namespace Enrutamiento
{
// Indexes of the configuration fields.
namespace Campo
{
constexpr int VAL_ENV = 5;
constexpr int VAL_REC = 6;
constexpr int PAG_ENV = 9;
constexpr int PAG_REC = 10;
constexpr int SAG_ENV = 11;
constexpr int SAG_REC = 12;
constexpr int PROF_ENV = 19;
constexpr int PROF_REC = 20;
} // namespace Campo

enum class CarpetaIngreso
{
    Validacion, // Dir_valin
    Pago,       // Dir_pagin
    Sagarpa,    // Dir_sagin
};

// One row of the routing table.
struct Tipo
{
    QChar letra;
    int campoEnvio;
    CarpetaIngreso ingreso;
    int campoDestino; // where the second answer is stored
};

// The row of the type letter (upper-cased first character of the name); nothing for a letter without one.
std::optional<Tipo> tipoDe(const QString& nombre);

// The two answer names: the first one (empty when the type has none) and the second one.
QString ArchivoPrev(const QString& nombre);
QString ArchivoVal(const QString& nombre);

struct Ruta
{
    QString archivoLocal;   // the send folder's file
    QString carpetaIngreso; // server in-folder
    QString ArchivoPrev;
    QString ArchivoVal;
    QString RutaDest;       // local folder of the second answer
};

// The routing of a pending row. Nothing for a letter without routing, and nothing for an
// electronic-payment file while the payment password has not been accepted.
std::optional<Ruta> enruta(const QString& nombre, const CamposConfiguracion& campos, const EstadoCompartido& estado);

// The file of that name in a local folder, matched without regard to case; empty when the folder is
// not configured, so that an empty field never points at the root of the disk.
QString archivoEn(const MapaRutas& rutas, const QString& carpeta, const QString& nombre);

// The local folder of every first answer.
QString carpetaPrimeraRespuesta(const CamposConfiguracion& campos);
} // namespace Enrutamiento
