#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class MapaRutas;

// The picture of a file on the transfer window's lists, a number of its 13 list pictures.
namespace IconoArchivo
{
constexpr int PRIMERA_RESPUESTA = 1;
constexpr int VALIDACION = 2; // M, C and D files
constexpr int SAGARPA = 8;
constexpr int PROFEPA = 13;
constexpr int PAGO_OTRO = 10;

// An electronic-payment file's picture from its first line: characters 3 and 4 as a whole number.
// A line too short or without a number there takes the picture of any other number.
int deLineaPago(const QByteArray& primeraLinea);

// The picture of an office file by its first letter (either case); an E file is read from the
// electronic-payment send folder. Nothing for another letter, or for an E file that does not exist.
std::optional<int> deArchivo(const QString& nombre, const QString& carpetaPago, const MapaRutas& rutas);
} // namespace IconoArchivo
