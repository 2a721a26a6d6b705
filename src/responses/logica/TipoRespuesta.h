#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The kinds of answer file, in the order of the review window's kind list.
enum class TipoRespuesta : quint8
{
    Prevalidacion = 0,
    Validacion = 1,
    Transito = 2,
    PagoElectronico = 3,
    PagoElectronicoCentralizado = 4,
    Sagarpa = 5,
    MuellajesApi = 6,
    EncargoConferido = 7,
    CartasCupo = 8,
    Profepa = 9,
};

// One form of an answer's name: its first letter and its extension (empty: any extension).
struct NombreRespuesta
{
    QChar letra;
    QString extension;
};

// What the program knows of one kind.
struct DatosTipoRespuesta
{
    TipoRespuesta tipo;
    QString texto;
    QList<NombreRespuesta> nombres;
    // Parameters column of the local answer folder.
    QString carpetaRespuesta;
    // Parameters column of the sent file's folder; empty when the kind has no sent file.
    QString carpetaEnvio;
    // First letter of the sent file's name; null when there is none or it is found by a search.
    QChar letraEnvio;
    // Error catalogue table; empty when the answer carries its own texts or needs none.
    QString tablaCatalogo;
};

namespace TiposRespuesta
{
constexpr int CUANTOS = 10;

// The kind of an index of the kind list; nothing outside 0 to 9.
std::optional<TipoRespuesta> deIndice(int indice);
const DatosTipoRespuesta& datos(TipoRespuesta tipo);
const QList<DatosTipoRespuesta>& todos();

// The file pattern of the answers of one kind and number: "m0123001.err", "k0123001.*;d0123001.erp".
QString patron(TipoRespuesta tipo, int patente, int numero);
// The same with the number part as given ("007", "*", "1*", or empty).
QString patron(TipoRespuesta tipo, int patente, const QString& numero);

// The answer files of one kind and number in a folder, as the file-list control lists them.
QStringList listaRespuestas(const QString& carpeta, TipoRespuesta tipo, int patente, int numero);
} // namespace TiposRespuesta
