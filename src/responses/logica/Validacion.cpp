#include "responses/logica/Validacion.h"

#include "platform/comun/Anticipa.h"
#include "platform/texto/LectorTexto.h"
#include "responses/logica/Campos.h"
#include "responses/logica/Catalogo.h"
#include "responses/logica/EnvioValidacion.h"
#include "responses/logica/Numeros.h"
#include "responses/logica/RespuestaValidacion.h"

#include <QHash>
#include <QList>
#include <QStringBuilder>

#include <algorithm>
#include <array>

namespace
{
using ArchivosRespuesta::enLinea;
using Campos::texto;
using Clase = RespuestaValidacion::Clase;

const QString COLUMNA_RESPUESTA = QStringLiteral("val_rec");
const QString CRLF = QStringLiteral("\r\n");
constexpr int PRIMER_REGISTRO_PARTIDA = 551;
constexpr int ULTIMO_REGISTRO_PARTIDA = 558;

bool esRegistroDePartida(QByteArrayView registro)
{
    if (!Numeros::esNumero(registro))
        return false;
    const auto n = Numeros::entero32(registro);
    return n && *n >= PRIMER_REGISTRO_PARTIDA && *n <= ULTIMO_REGISTRO_PARTIDA;
}

// Built in one piece: QStringBuilder measures first and writes once.
QString resumen(const FilaResultado& fila, bool conPartida)
{
    const bool partida = conPartida && !fila.dato[5].isEmpty();
    return u"Tipo:" % fila.dato[2] % u" - Registro:" % fila.dato[0] % u" - Campo:" % fila.dato[3] % u" - Número:" %
           fila.dato[4] % u" - Línea:" % fila.dato[1] % (partida ? QStringView(u" - Partida:") : QStringView()) %
           (partida ? QStringView(fila.dato[5]) : QStringView());
}

// The numbers of an error record that the plain-text review writes and looks up.
struct NumerosError
{
    qint16 registro = 0;
    qint32 linea = 0;
    qint16 tipo = 0;
    qint16 campo = 0;
    qint16 numero = 0;
};

Resultado<NumerosError> numerosDe(const RespuestaValidacion& r)
{
    using Numeros::toma;
    NumerosError n;
    Fallo fallo = toma(Fallo(), Numeros::entero16(r.registro), n.registro);
    if (r.conLinea) {
        fallo = toma(fallo, Numeros::entero32(r.linea), n.linea);
        fallo = toma(fallo, Numeros::entero16(r.tipo), n.tipo);
        fallo = toma(fallo, Numeros::entero16(r.campo), n.campo);
        fallo = toma(fallo, Numeros::entero16(r.numero), n.numero);
    }
    if (fallo)
        return *fallo;
    return n;
}

// The labelled line of an error or warning and, when the catalogue has it, its explanation.
Fallo revisaError(const RespuestaValidacion& r, ConsultasCatalogo& catalogo, QString& cuerpo)
{
    const auto n = numerosDe(r);
    if (!n)
        return n.error();
    // A record without línea carries no tipo, número or campo: their labels stay empty.
    using Numeros::Decimal;
    const QLatin1StringView nada;
    cuerpo += u"Pedimento: " % texto(r.pedimento) % u"    Error   Reg: " % texto(r.registro) % u", Tipo: " %
              (r.conLinea ? Decimal(n->tipo).texto() : nada) % u", Número: " %
              (r.conLinea ? Decimal(n->numero).texto() : nada) % u", Campo: " %
              (r.conLinea ? Decimal(n->campo).texto() : nada) % u", Línea: " %
              (r.conLinea ? Decimal(n->linea).texto() : nada) % CRLF;
    if (!r.conLinea)
        return std::nullopt;
    std::optional<Catalogo::RegistroCampo> clave;
    if (Validacion::claveLargaEnRevision(n->tipo))
        clave = Catalogo::RegistroCampo{n->registro, n->campo};
    const auto entrada = catalogo.buscaValidacion(n->tipo, n->numero, clave);
    if (!entrada)
        return entrada.error();
    if (*entrada)
        cuerpo += (*entrada)->Nombre_te % u": " % Catalogo::primeraComoEsta((*entrada)->descripcion) % CRLF % CRLF;
    return std::nullopt;
}

// Texts made from a short field (seven bytes at most) that repeats from record to record: each
// distinct value is made once, and the rows that show it share it. A longer field is made each time.
class TextosRepetidos final
{
public:
    // hazTexto makes the field's text; it must depend on the field's bytes alone.
    template <typename F>
    QString de(QByteArrayView bytes, F&& hazTexto)
    {
        const std::optional<quint64> clave = Campos::empaqueta(bytes);
        if (!clave)
            return hazTexto();
        Reciente& reciente = m_recientes[std::size_t((*clave * MEZCLA) >> (64 - BITS_RECIENTES))];
        if (reciente.clave == *clave)
            return reciente.texto;
        auto hecho = m_textos.constFind(*clave);
        if (hecho == m_textos.cend())
            hecho = m_textos.insert(*clave, hazTexto());
        reciente = {*clave, *hecho};
        return *hecho;
    }
    QString de(QByteArrayView bytes)
    {
        return de(bytes, [bytes] { return texto(bytes); });
    }

private:
    // A few values seen lately, each in its slot, asked before the hash: most fields repeat few values.
    static constexpr int BITS_RECIENTES = 6;
    static constexpr quint64 MEZCLA = 0x9E3779B97F4A7C15ull;
    struct Reciente
    {
        // No packed field has every bit set.
        quint64 clave = ~quint64(0);
        QString texto;
    };
    std::array<Reciente, std::size_t(1) << BITS_RECIENTES> m_recientes;
    QHash<quint64, QString> m_textos;
};

// The answer's fields as written, its líneas formatted, and the partidas of the sent file formatted.
struct TextosCarga
{
    TextosRepetidos campos;
    TextosRepetidos lineas;
    TextosRepetidos partidas;
};

// The partidas that the rows ask for, read from the sent file once the rows are listed, each row's
// summary made with it. The records and rows of the requests lie far apart in memory: those of a few
// requests ahead are asked for while the current one is made.
class Partidas final
{
    // How many requests ahead.
    static constexpr qsizetype ADELANTO = 8;

    static void anticipaFila(const FilaResultado& fila)
    {
        anticipa(&fila.desglose);
        anticipa(&fila.dato[0]);
        anticipa(&fila.dato[3]);
        anticipa(&fila.dato[5]);
    }

public:
    void pide(qsizetype registro, qsizetype fila, bool esError) { m_pedidas.append(Pedida{registro, fila, esError}); }

    // Each asking row's partida, and its summary, which shows it.
    void completa(const EnvioValidacion& envio, TextosCarga& textos, QList<FilaResultado>& filas)
    {
        const qsizetype cuantas = m_pedidas.size();
        for (qsizetype k = 0; k < cuantas; ++k) {
            if (k + 2 * ADELANTO < cuantas)
                envio.anticipaVista(m_pedidas[k + 2 * ADELANTO].registro);
            if (k + ADELANTO < cuantas) {
                envio.anticipaRegistro(m_pedidas[k + ADELANTO].registro);
                anticipaFila(filas[m_pedidas[k + ADELANTO].fila]);
            }
            const Pedida& pedida = m_pedidas[k];
            const QByteArrayView campo = envio.campoPartidaDe(pedida.registro);
            FilaResultado& fila = filas[pedida.fila];
            fila.dato[5] = textos.partidas.de(campo, [campo] { return EnvioValidacion::partidaDe(campo); });
            fila.desglose = resumen(fila, pedida.esError);
        }
        m_pedidas.clear();
    }

private:
    struct Pedida
    {
        qsizetype registro;
        qsizetype fila;
        bool esError;
    };
    QList<Pedida> m_pedidas;
};

// The row of an error or warning record, and its mark on the sent file; a row whose partida is in the
// sent file asks for it, and gets its summary with it.
Fallo filaDeError(const RespuestaValidacion& r, const EnvioValidacion* envio, TextosCarga& textos, Partidas& partidas,
                  QList<FilaResultado>& filas, EnvioValidacion::Marca& marca)
{
    FilaResultado& fila = filas.last();
    const bool esError = r.clase == Clase::Error;
    fila.resultado = esError ? QStringLiteral("ERROR") : QStringLiteral("ADVERTENCIA");
    fila.operacion = textos.campos.de(r.pedimento);
    fila.dato[0] = textos.campos.de(r.registro);
    marca.pedimento = r.pedimento;
    if (r.conLinea) {
        // Five digits of línea go past 32767: it is read as a 32-bit number.
        Fallo fallo = Numeros::toma(Fallo(), Numeros::entero32(r.linea), marca.linea);
        fallo = Numeros::toma(fallo, Numeros::entero16(r.campo), marca.campo);
        if (fallo)
            return fallo;
        // The bytes of the línea say its number and, by their count, its digits.
        fila.dato[1] = textos.lineas.de(r.linea, [&] { return Numeros::conCeros(marca.linea, r.digitosLinea); });
        fila.dato[2] = textos.campos.de(r.tipo);
        fila.dato[3] = textos.campos.de(r.campo);
        fila.dato[4] = textos.campos.de(r.numero);
        // The partida is field 4 of the record that the error points at; none without a línea or
        // a sent file, or when the sent file has no such record.
        if (envio && esRegistroDePartida(r.registro)) {
            if (const qsizetype registro = envio->indiceDe(r.pedimento, marca.linea); registro >= 0) {
                partidas.pide(registro, filas.size() - 1, esError);
                return std::nullopt;
            }
        }
    }
    fila.desglose = resumen(fila, esError);
    return std::nullopt;
}
} // namespace

bool Validacion::claveLargaEnRevision(int tipo)
{
    return tipo == 3 || tipo == 4 || tipo == 6;
}

CuerpoRevision Validacion::revision(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                                    ConsultasCatalogo& catalogo)
{
    CuerpoRevision cuerpo;
    const auto contenido = contexto.contenido(COLUMNA_RESPUESTA, respuesta.nombre());
    if (!contenido) {
        cuerpo.fallo = contenido.error();
        return cuerpo;
    }
    const QList<QByteArrayView> lineas = vistasDeLineas(*contenido);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QByteArrayView linea = lineas[i];
        const RespuestaValidacion r = RespuestaValidacion::lee(linea);
        switch (r.clase) {
        case Clase::TextoLibre:
            cuerpo.texto += texto(linea) % CRLF;
            break;
        case Clase::Error:
        case Clase::Advertencia:
            if (const Fallo fallo = revisaError(r, catalogo, cuerpo.texto)) {
                cuerpo.fallo = enLinea(*fallo, i + 1, respuesta);
                return cuerpo;
            }
            break;
        case Clase::Firma:
            cuerpo.texto += u"Pedimento: " % texto(r.pedimento) % u"    Firma: " % texto(r.firma) % CRLF % CRLF;
            break;
        case Clase::Otra:
            break;
        }
    }
    return cuerpo;
}

void Validacion::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    const auto contenido = contexto.contenido(COLUMNA_RESPUESTA, respuesta.nombre());
    if (!contenido) {
        carga.fallo = contenido.error();
        return;
    }
    const QList<QByteArrayView> lineas = vistasDeLineas(*contenido);
    carga.filas.clear();
    carga.filas.reserve(lineas.size());
    bool buscado = false;
    std::optional<EnvioValidacion> envio;
    Fallo falloEnvio;
    QList<EnvioValidacion::Marca> marcas;
    marcas.reserve(lineas.size());
    TextosCarga textos;
    Partidas partidas;
    // Also when a record ends the load: the rows before it are whole.
    const auto completaPartidas = [&] {
        if (envio)
            partidas.completa(*envio, textos, carga.filas);
    };
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QByteArrayView linea = lineas[i];
        const RespuestaValidacion r = RespuestaValidacion::lee(linea);
        if (r.clase == Clase::TextoLibre) {
            carga.filas.emplaceBack().desglose = texto(linea);
            continue;
        }
        // The first record names the pedimento by which the sent file is found.
        if (!buscado) {
            buscado = true;
            const auto ruta = EnvioValidacion::busca(contexto, respuesta, r.pedimento);
            if (!ruta) {
                carga.fallo = ruta.error();
                return;
            }
            if (*ruta) {
                auto leido = EnvioValidacion::lee(**ruta);
                if (leido)
                    envio = std::move(*leido);
                else
                    falloEnvio = leido.error(); // reported once the rows are listed
            }
        }
        if (r.clase == Clase::Firma) {
            FilaResultado& fila = carga.filas.emplaceBack();
            fila.resultado = QStringLiteral("FIRMA");
            fila.operacion = textos.campos.de(r.pedimento);
            fila.desglose = texto(r.firma);
        } else if (r.esErrorOAdvertencia()) {
            // Written in place; a record that fails leaves no row.
            EnvioValidacion::Marca& marca = marcas.emplaceBack();
            carga.filas.emplaceBack();
            if (const Fallo fallo = filaDeError(r, envio ? &*envio : nullptr, textos, partidas, carga.filas, marca)) {
                carga.filas.removeLast();
                completaPartidas();
                carga.fallo = enLinea(*fallo, i + 1, respuesta);
                return;
            }
        }
    }
    completaPartidas();
    if (falloEnvio) {
        carga.fallo = falloEnvio;
        return;
    }
    if (envio)
        carga.detalle = envio->detalle(marcas);
}
