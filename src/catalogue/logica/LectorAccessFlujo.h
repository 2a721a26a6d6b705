#pragma once

#include "catalogue/logica/EdicionCatalogo.h"
#include "platform/comun/Error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <optional>

// The form in which the reader's own process hands an edition over on its standard output: records of
// one kind byte, a 32-bit little-endian length and that many bytes. "T" a table (its index in
// TABLAS_EDICION), "F" a row of it (per column a tag: 0 no value, 1 a 64-bit whole number, 2 a
// length-prefixed UTF-8 text), "E" the reader's failure (its number, then its message), "Z" the end.
namespace LectorAccessFlujo
{
// No row of an edition comes near it: seven values of at most a MiB each.
constexpr quint32 LARGO_MAXIMO = 8u << 20;
// The exit status of a reader that ran out of the memory it may use.
constexpr int SALIDA_SIN_MEMORIA = 3;
} // namespace LectorAccessFlujo

// Writes what it receives to a stream; a failed write fails the reading.
class EscritorFlujoEdicion final : public ReceptorEdicion
{
public:
    explicit EscritorFlujoEdicion(std::FILE* salida) : m_salida(salida) {}
    Fallo tabla(std::size_t indice) override;
    Fallo fila(QVariantList valores) override;
    bool error(const Error& error);
    bool fin();

private:
    bool escribe(char tipo, const QByteArray& datos);

    std::FILE* m_salida;
    std::size_t m_tabla = 0;
    QByteArray m_registro;
};

// Takes the reader's output as it arrives and hands each row over once it is checked: tables in their
// order, each row with the columns of its table in their types, a required value present, texts in
// valid UTF-8, whole numbers that a Long holds. Anything else is invalid data, and reading stops.
class LectorFlujoEdicion final
{
public:
    LectorFlujoEdicion(ReceptorEdicion& receptor, QString rutaEdicion);

    // A failure of the receiver or invalid data; nothing more is read after either.
    Fallo agrega(QByteArrayView datos);
    // The end record has come.
    bool terminado() const { return m_terminado; }
    // The reader's own failure, when it sent one.
    const std::optional<Error>& errorDelLector() const { return m_errorLector; }
    // Whether every byte so far made whole records.
    bool sinRestos() const { return m_pendiente.size() == m_leido; }
    Error invalido() const;

private:
    Fallo registro(char tipo, QByteArrayView datos);
    Fallo fila(QByteArrayView datos);

    ReceptorEdicion& m_receptor;
    QString m_ruta;
    QByteArray m_pendiente;
    qsizetype m_leido = 0;
    std::size_t m_tablas = 0;
    bool m_terminado = false;
    std::optional<Error> m_errorLector;
};
