#pragma once

#include "platform/comun/Anticipa.h"
#include "platform/comun/Error.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/DocumentoDetalle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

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
        // On the answer's line, which outlives the mark.
        QByteArrayView pedimento;
        qint32 linea = 0;
        qint16 campo = 0;
    };

    // The sent file in the val_env folder: the only candidate of the answer's number, or among
    // several the first whose first line carries the pedimento in columns 12-18. Nothing when none.
    static Resultado<std::optional<QString>> busca(const ContextoLectura& contexto, const ArchivoRespuesta& respuesta,
                                                   QByteArrayView pedimento);

    static Resultado<EnvioValidacion> lee(const QString& ruta);

    qsizetype registros() const { return qsizetype(m_registros.size()); }
    // The record's bytes without its closing line feed.
    QByteArrayView registro(qsizetype indice) const;

    // The index of the línea-th record of the pedimento (its first occurrence), -1 when there is none.
    qsizetype indiceDe(QByteArrayView pedimento, qint32 linea) const;

    // Asks memory for the record's view, or for its bytes, ahead of reading them.
    void anticipaVista(qsizetype indice) const { anticipa(m_registros.data() + indice); }
    void anticipaRegistro(qsizetype indice) const { anticipa(m_registros[std::size_t(indice)].data()); }

    // Field 4 of the record of that index as the file holds it.
    QByteArrayView campoPartidaDe(qsizetype indice) const;
    // Field 4 of that record formatted "000"; empty when there is no such record or the field is empty.
    QString partida(QByteArrayView pedimento, qint32 linea) const;
    // A partida field formatted "000": a whole number padded, any other text as it is, empty as empty.
    static QString partidaDe(QByteArrayView campo);

    // The numbered records, the numbers green, the marked records blue and bold, and the field in
    // error of each marked record (that of the first mark, in answer order) red and bold.
    DocumentoDetalle detalle(const QList<Marca>& marcas) const;

private:
    // A block of records of one pedimento (from its "500" record, or the file's start, to the next
    // one) that holds more records than every earlier block of that pedimento: the first block that
    // reaches a línea is always one of these.
    struct Alcance
    {
        qsizetype cuantos = 0;
        qsizetype inicio = 0;
    };
    // A pedimento's reaching blocks: a run of m_alcances, in file order and so growing in cuantos,
    // searched by halves however often the pedimento opens.
    struct Corrida
    {
        qsizetype desde = 0;
        qsizetype cuantas = 0;
    };

    QByteArray m_contenido;
    // Views on m_contenido, each with its closing line feed where it has one (a std::vector: its
    // append is inlined, and it runs for every record).
    std::vector<QByteArrayView> m_registros;
    qsizetype m_bytesRegistros = 0;
    QList<Alcance> m_alcances;
    // By the pedimento's bytes packed into one number (Campos::empaqueta).
    QHash<quint64, Corrida> m_corridas;
};
