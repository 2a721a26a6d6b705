#include "responses/logica/Validacion.h"

#include "responses/logica/Campos.h"
#include "responses/logica/Catalogo.h"
#include "responses/logica/EnvioValidacion.h"
#include "responses/logica/Numeros.h"
#include "responses/logica/RespuestaValidacion.h"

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

QString resumen(const FilaResultado& fila, bool conPartida)
{
    QString s = QStringLiteral("Tipo:") + fila.dato[2] + QStringLiteral(" - Registro:") + fila.dato[0] +
                QStringLiteral(" - Campo:") + fila.dato[3] + QString::fromUtf16(u" - Número:") + fila.dato[4] +
                QString::fromUtf16(u" - Línea:") + fila.dato[1];
    if (conPartida && !fila.dato[5].isEmpty())
        s += QStringLiteral(" - Partida:") + fila.dato[5];
    return s;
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
Fallo revisaError(const RespuestaValidacion& r, const BaseDatos& catalogo, QString& cuerpo)
{
    const auto n = numerosDe(r);
    if (!n)
        return n.error();
    // A record without línea carries no tipo, número or campo: their labels stay empty.
    const auto numero = [&](qint64 valor) { return r.conLinea ? Numeros::decimal(valor) : QString(); };
    cuerpo += QStringLiteral("Pedimento: ") + texto(r.pedimento) + QStringLiteral("    Error   Reg: ") + texto(r.registro) +
              QStringLiteral(", Tipo: ") + numero(n->tipo) + QString::fromUtf16(u", Número: ") + numero(n->numero) +
              QStringLiteral(", Campo: ") + numero(n->campo) + QString::fromUtf16(u", Línea: ") + numero(n->linea) + CRLF;
    if (!r.conLinea)
        return std::nullopt;
    std::optional<Catalogo::RegistroCampo> clave;
    if (Validacion::claveLargaEnRevision(n->tipo))
        clave = Catalogo::RegistroCampo{n->registro, n->campo};
    const auto entrada = Catalogo::buscaValidacion(catalogo, n->tipo, n->numero, clave);
    if (!entrada)
        return entrada.error();
    if (*entrada)
        cuerpo += (*entrada)->Nombre_te + QStringLiteral(": ") + Catalogo::primeraComoEsta((*entrada)->descripcion) + CRLF + CRLF;
    return std::nullopt;
}

// The row of an error or warning record, and its mark on the sent file.
Fallo filaDeError(const RespuestaValidacion& r, const EnvioValidacion* envio, FilaResultado& fila,
                  EnvioValidacion::Marca& marca)
{
    const bool esError = r.clase == Clase::Error;
    fila.resultado = esError ? QStringLiteral("ERROR") : QStringLiteral("ADVERTENCIA");
    fila.operacion = texto(r.pedimento);
    fila.dato[0] = texto(r.registro);
    marca.pedimento = r.pedimento.toByteArray();
    if (r.conLinea) {
        // Five digits of línea go past 32767: it is read as a 32-bit number.
        Fallo fallo = Numeros::toma(Fallo(), Numeros::entero32(r.linea), marca.linea);
        fallo = Numeros::toma(fallo, Numeros::entero16(r.campo), marca.campo);
        if (fallo)
            return fallo;
        fila.dato[1] = Numeros::conCeros(marca.linea, r.digitosLinea);
        fila.dato[2] = texto(r.tipo);
        fila.dato[3] = texto(r.campo);
        fila.dato[4] = texto(r.numero);
        // The partida is field 4 of the record that the error points at; none without a línea or
        // a sent file.
        if (envio && esRegistroDePartida(r.registro))
            fila.dato[5] = envio->partida(r.pedimento, marca.linea);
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
                                    const BaseDatos& catalogo)
{
    CuerpoRevision cuerpo;
    const auto lineas = contexto.lineas(COLUMNA_RESPUESTA, respuesta.nombre());
    if (!lineas) {
        cuerpo.fallo = lineas.error();
        return cuerpo;
    }
    for (qsizetype i = 0; i < lineas->size(); ++i) {
        const QByteArray& linea = lineas->at(i);
        const RespuestaValidacion r = RespuestaValidacion::lee(linea);
        switch (r.clase) {
        case Clase::TextoLibre:
            cuerpo.texto += texto(linea) + CRLF;
            break;
        case Clase::Error:
        case Clase::Advertencia:
            if (const Fallo fallo = revisaError(r, catalogo, cuerpo.texto)) {
                cuerpo.fallo = enLinea(*fallo, i + 1, respuesta);
                return cuerpo;
            }
            break;
        case Clase::Firma:
            cuerpo.texto += QStringLiteral("Pedimento: ") + texto(r.pedimento) + QStringLiteral("    Firma: ") + texto(r.firma) +
                            CRLF + CRLF;
            break;
        case Clase::Otra:
            break;
        }
    }
    return cuerpo;
}

void Validacion::carga(const ArchivoRespuesta& respuesta, const ContextoLectura& contexto, CargaRevision& carga)
{
    const auto lineas = contexto.lineas(COLUMNA_RESPUESTA, respuesta.nombre());
    if (!lineas) {
        carga.fallo = lineas.error();
        return;
    }
    carga.filas.clear();
    bool buscado = false;
    std::optional<EnvioValidacion> envio;
    Fallo falloEnvio;
    QList<EnvioValidacion::Marca> marcas;
    for (qsizetype i = 0; i < lineas->size(); ++i) {
        const QByteArray& linea = lineas->at(i);
        const RespuestaValidacion r = RespuestaValidacion::lee(linea);
        if (r.clase == Clase::TextoLibre) {
            FilaResultado fila;
            fila.desglose = texto(linea);
            carga.filas.append(std::move(fila));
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
            FilaResultado fila;
            fila.resultado = QStringLiteral("FIRMA");
            fila.operacion = texto(r.pedimento);
            fila.desglose = texto(r.firma);
            carga.filas.append(std::move(fila));
        } else if (r.esErrorOAdvertencia()) {
            FilaResultado fila;
            EnvioValidacion::Marca marca;
            if (const Fallo fallo = filaDeError(r, envio ? &*envio : nullptr, fila, marca)) {
                carga.fallo = enLinea(*fallo, i + 1, respuesta);
                return;
            }
            carga.filas.append(std::move(fila));
            marcas.append(std::move(marca));
        }
    }
    if (falloEnvio) {
        carga.fallo = falloEnvio;
        return;
    }
    if (envio)
        carga.detalle = envio->detalle(marcas);
}
