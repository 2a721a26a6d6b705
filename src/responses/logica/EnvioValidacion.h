#pragma once

#include "platform/comun/Error.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/DocumentoDetalle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The sent SAAI M3 file that a Validación answer answers, read once into its records: a line that
// ends with a line feed holds several records, each ending with its line feed; any other line is
// one record (an empty line an empty one). A record that begins with "500" opens a pedimento,
// whose number stands in its columns 12-18, and records are counted within their pedimento from it.
class EnvioValidacion final
{
public:
    // An error or warning of the answer, as it marks the sent file.
    struct Marca
    {
        QByteArray pedimento;
        qint32 linea = 0;
        qint16 campo = 0;
    };

    // The sent file in the val_env folder: the only candidate of the answer's number, or among
    // several the first whose first line carries the pedimento in columns 12-18. Nothing when none.
    static Resultado<std::optional<QString>> busca(const ContextoLectura& contexto, const ArchivoRespuesta& respuesta,
                                                   QByteArrayView pedimento);

    static Resultado<EnvioValidacion> lee(const QString& ruta);

    qsizetype registros() const { return m_registros.size(); }
    // The record's bytes without its closing line feed.
    QByteArrayView registro(qsizetype indice) const;

    // The index of the línea-th record of the pedimento (its first occurrence), -1 when there is none.
    qsizetype indiceDe(QByteArrayView pedimento, qint32 linea) const;

    // Field 4 of that record formatted "000"; empty when there is no such record or the field is empty.
    QString partida(QByteArrayView pedimento, qint32 linea) const;

    // The numbered records, the numbers green, the marked records blue and bold, and the field in
    // error of each marked record (that of the first mark, in answer order) red and bold.
    DocumentoDetalle detalle(const QList<Marca>& marcas) const;

private:
    // The records of one pedimento: from its "500" record (or the file's start) to the next one.
    struct Bloque
    {
        qsizetype inicio = 0;
        qsizetype cuantos = 0;
    };

    QList<QByteArray> m_lineas;
    // Views on m_lineas, each with its closing line feed where it has one.
    QList<QByteArrayView> m_registros;
    QList<Bloque> m_bloques;
    // The blocks of each pedimento, as indexes of m_bloques in file order.
    QHash<QByteArray, QList<qsizetype>> m_bloquesDe;
};
