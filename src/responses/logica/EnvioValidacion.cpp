#include "responses/logica/EnvioValidacion.h"

#include "platform/texto/LectorTexto.h"
#include "responses/logica/ArchivoJuliano.h"
#include "responses/logica/Campos.h"
#include "responses/logica/Numeros.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace
{
constexpr int DIGITOS_PARTIDA = 3;
constexpr qsizetype CAMPO_PARTIDA = 4;
constexpr int CIFRAS_NUMERO = 4;
constexpr std::u16string_view FLECHA = u" -> ";
// No mark on a record; a mark's field is kept as 0 or more.
constexpr qint16 SIN_MARCA = std::numeric_limits<qint16>::min();
// How many marks ahead their records are found.
constexpr qsizetype ADELANTO_MARCAS = 8;
constexpr qsizetype LARGO_FLECHA = qsizetype(FLECHA.size());

// A record that begins with "500" (tested inline: it runs for every record of the file).
bool abrePedimento(QByteArrayView registro)
{
    return registro.size() >= 3 && registro[0] == '5' && registro[1] == '0' && registro[2] == '0';
}

QByteArrayView pedimentoDe(QByteArrayView registro)
{
    return Campos::columnas(registro, 12, 7);
}

QByteArrayView sinSaltoFinal(QByteArrayView registro)
{
    return registro.endsWith('\n') ? registro.chopped(1) : registro;
}

// The span of field campo of the record's text: from the separator before it to the one after it,
// both included. Field 1 starts at the text's start; a field that no separator closes runs to the end.
// The record numbers "0001", "0002"... counted up in place rather than converted one by one.
class Numeracion final
{
public:
    Numeracion()
    {
        std::fill(fin() - m_largo, fin(), u'0');
        std::copy(FLECHA.begin(), FLECHA.end(), fin());
    }

    void siguiente()
    {
        for (auto c = fin() - 1;; --c) {
            if (*c != u'9') {
                ++*c;
                return;
            }
            *c = u'0';
            if (c == fin() - m_largo) {
                *--c = u'1';
                ++m_largo;
                return;
            }
        }
    }
    qsizetype cifras() const { return m_largo; }
    // The number and " -> ". Up to eight digits in two copies of fixed size, which the compiler
    // inlines: the first ends within the arrow, as the number has at least CIFRAS_NUMERO digits.
    char16_t* escribeConFlecha(char16_t* destino) const
    {
        const char16_t* desde = fin() - m_largo;
        if (m_largo <= FIJO) {
            std::memcpy(destino, desde, FIJO * sizeof(char16_t));
            std::memcpy(destino + m_largo, fin(), LARGO_FLECHA * sizeof(char16_t));
        } else {
            std::copy(desde, fin() + LARGO_FLECHA, destino);
        }
        return destino + m_largo + LARGO_FLECHA;
    }

private:
    static constexpr qsizetype FIJO = CIFRAS_NUMERO + LARGO_FLECHA;
    // Digits right-aligned up to FIN, the arrow after them; far more digits than any file has records.
    static constexpr qsizetype FIN = 20;
    char16_t* fin() { return m_cifras.data() + FIN; }
    const char16_t* fin() const { return m_cifras.data() + FIN; }

    std::array<char16_t, FIN + LARGO_FLECHA> m_cifras{};
    qsizetype m_largo = CIFRAS_NUMERO;
};

std::optional<Tramo> tramoDelCampo(QByteArrayView texto, qsizetype inicioTexto, qint16 campo)
{
    const qsizetype abre = campo == 1 ? 0 : Campos::posicionBarra(texto, campo - 1);
    if (abre < 0)
        return std::nullopt;
    const qsizetype cierra = Campos::posicionBarra(texto, campo);
    const qsizetype fin = cierra >= 0 ? cierra + 1 : texto.size();
    if (fin <= abre)
        return std::nullopt;
    return Tramo{inicioTexto + abre, fin - abre, FormatoTexto{Colores::ROJO, true}};
}
} // namespace

Resultado<std::optional<QString>> EnvioValidacion::busca(const ContextoLectura& contexto, const ArchivoRespuesta& respuesta,
                                                        QByteArrayView pedimento)
{
    const QString columna = QStringLiteral("val_env");
    const QStringList nombres = ArchivoJuliano::candidatos(contexto.carpeta(columna), respuesta);
    for (const QString& nombre : nombres) {
        const auto ruta = contexto.ruta(columna, nombre);
        if (!ruta)
            return ruta.error();
        // A single candidate is taken without reading it.
        if (nombres.size() == 1)
            return std::optional<QString>(*ruta);
        const auto primera = ArchivosRespuesta::primeraLinea(*ruta);
        if (!primera)
            return primera.error();
        if (pedimentoDe(*primera) == pedimento)
            return std::optional<QString>(*ruta);
    }
    return std::optional<QString>();
}

Resultado<EnvioValidacion> EnvioValidacion::lee(const QString& ruta)
{
    auto contenido = ArchivosRespuesta::contenido(ruta);
    if (!contenido)
        return contenido.error();
    EnvioValidacion envio;
    envio.m_contenido = std::move(*contenido);
    // Most records are short lines of a few dozen characters.
    envio.m_registros.reserve(std::size_t(envio.m_contenido.size() / 48));
    // The blocks in file order, each with its pedimento's key.
    struct Bloque
    {
        quint64 clave = 0;
        Alcance alcance;
    };
    QList<Bloque> bloques;
    // Records before the first "500" record count from the file's start, under an empty pedimento.
    bloques.append(Bloque{*Campos::empaqueta(QByteArrayView()), {}});
    const auto agregaRegistro = [&](QByteArrayView registro) {
        if (abrePedimento(registro)) {
            // Columns 12-18 hold at most seven characters, so every pedimento of the file has a key.
            bloques.append(Bloque{*Campos::empaqueta(pedimentoDe(registro)), Alcance{0, qsizetype(envio.m_registros.size())}});
        }
        ++bloques.last().alcance.cuantos;
        envio.m_registros.push_back(registro);
        envio.m_bytesRegistros += registro.size();
    };
    recorreLineas(envio.m_contenido, [&](QByteArrayView linea) {
        if (!linea.endsWith('\n')) {
            agregaRegistro(linea);
            return;
        }
        qsizetype inicio = 0;
        while (inicio < linea.size()) {
            const qsizetype fin = linea.indexOf('\n', inicio) + 1;
            agregaRegistro(linea.sliced(inicio, fin - inicio));
            inicio = fin;
        }
    });

    // Each pedimento's blocks together, still in file order; of them only those that reach further.
    std::stable_sort(bloques.begin(), bloques.end(), [](const Bloque& a, const Bloque& b) { return a.clave < b.clave; });
    for (qsizetype i = 0; i < bloques.size();) {
        const quint64 pedimento = bloques[i].clave;
        Corrida corrida{envio.m_alcances.size(), 0};
        qsizetype mayor = 0;
        for (; i < bloques.size() && bloques[i].clave == pedimento; ++i) {
            if (bloques[i].alcance.cuantos <= mayor)
                continue;
            mayor = bloques[i].alcance.cuantos;
            envio.m_alcances.append(bloques[i].alcance);
            ++corrida.cuantas;
        }
        envio.m_corridas.insert(pedimento, corrida);
    }
    return envio;
}

QByteArrayView EnvioValidacion::registro(qsizetype indice) const
{
    return sinSaltoFinal(m_registros[std::size_t(indice)]);
}

qsizetype EnvioValidacion::indiceDe(QByteArrayView pedimento, qint32 linea) const
{
    if (linea < 1)
        return -1;
    // A text longer than any pedimento of the file is none of them.
    const std::optional<quint64> k = Campos::empaqueta(pedimento);
    const auto corrida = k ? m_corridas.constFind(*k) : m_corridas.cend();
    if (corrida == m_corridas.cend())
        return -1;
    // The first block of the pedimento that reaches that far, as the detail box counts.
    const auto desde = m_alcances.cbegin() + corrida->desde;
    const auto hasta = desde + corrida->cuantas;
    const auto primero = std::lower_bound(desde, hasta, qsizetype(linea),
                                          [](const Alcance& a, qsizetype l) { return a.cuantos < l; });
    if (primero == hasta)
        return -1;
    return primero->inicio + linea - 1;
}

QByteArrayView EnvioValidacion::campoPartidaDe(qsizetype indice) const
{
    return Campos::campoOColaDe(registro(indice), CAMPO_PARTIDA);
}

QString EnvioValidacion::partida(QByteArrayView pedimento, qint32 linea) const
{
    const qsizetype indice = indiceDe(pedimento, linea);
    return indice < 0 ? QString() : partidaDe(campoPartidaDe(indice));
}

QString EnvioValidacion::partidaDe(QByteArrayView campo)
{
    return campo.isEmpty() ? QString() : Numeros::conCerosSiNumero(campo, DIGITOS_PARTIDA);
}

DocumentoDetalle EnvioValidacion::detalle(const QList<Marca>& marcas) const
{
    // The field of the first mark, in answer order, of each record that a mark points at. Two bytes
    // a record keep the marks of a large file within the processor's cache, where they land at random.
    // The record of each mark is found a few marks ahead, and its place asked of memory meanwhile.
    std::vector<qint16> campoMarcado(m_registros.size(), SIN_MARCA);
    const qsizetype cuantasMarcas = marcas.size();
    const auto indiceDeMarca = [&](qsizetype m) { return indiceDe(marcas[m].pedimento, marcas[m].linea); };
    std::array<qsizetype, ADELANTO_MARCAS> proximos{};
    for (qsizetype m = 0; m < std::min(ADELANTO_MARCAS, cuantasMarcas); ++m)
        proximos[std::size_t(m)] = indiceDeMarca(m);
    qsizetype marcados = 0;
    for (qsizetype m = 0; m < cuantasMarcas; ++m) {
        qsizetype& proximo = proximos[std::size_t(m % ADELANTO_MARCAS)];
        const qsizetype indice = proximo;
        if (m + ADELANTO_MARCAS < cuantasMarcas) {
            proximo = indiceDeMarca(m + ADELANTO_MARCAS);
            if (proximo >= 0)
                anticipa(campoMarcado.data() + proximo);
        }
        if (indice >= 0 && campoMarcado[std::size_t(indice)] == SIN_MARCA) {
            // A field below 1 marks no field: kept as 0, apart from SIN_MARCA.
            campoMarcado[std::size_t(indice)] = std::max(marcas[m].campo, qint16(0));
            ++marcados;
        }
    }

    // The whole text is measured first and written once: "0000 -> ", the record, and "\n\n" between.
    const qsizetype cuantos = qsizetype(m_registros.size());
    qsizetype largo = cuantos > 0 ? 2 * (cuantos - 1) + m_bytesRegistros + (CIFRAS_NUMERO + LARGO_FLECHA) * cuantos : 0;
    // A fifth digit from 10000 on, a sixth from 100000 on...
    for (qsizetype desde = 10000; desde <= cuantos; desde *= 10)
        largo += cuantos - desde + 1;
    DocumentoDetalle documento;
    documento.base = FormatoTexto{Colores::NEGRO, false};
    documento.texto = QString(largo, Qt::Uninitialized);
    documento.tramos.reserve(cuantos + 2 * marcados);
    char16_t* const principio = reinterpret_cast<char16_t*>(documento.texto.data());
    char16_t* p = principio;
    Numeracion numero;
    for (qsizetype i = 0; i < cuantos; ++i) {
        if (i > 0) {
            *p++ = u'\n';
            *p++ = u'\n';
        }
        const qsizetype inicio = p - principio;
        numero.siguiente();
        p = numero.escribeConFlecha(p);
        const qsizetype cifras = numero.cifras();
        p = Campos::escribe(p, m_registros[std::size_t(i)]);
        // The number and " ->" are green; the record's text starts after the blank that follows.
        documento.tramos.append(Tramo{inicio, cifras + 3, FormatoTexto{Colores::VERDE, true}});
        const qint16 campo = campoMarcado[std::size_t(i)];
        if (campo == SIN_MARCA)
            continue;
        const qsizetype inicioTexto = inicio + cifras + LARGO_FLECHA;
        const QByteArrayView texto = registro(i);
        if (!texto.isEmpty())
            documento.tramos.append(Tramo{inicioTexto, texto.size(), FormatoTexto{Colores::AZUL, true}});
        if (campo >= 1) {
            if (const auto rojo = tramoDelCampo(texto, inicioTexto, campo))
                documento.tramos.append(*rojo);
        }
    }
    Q_ASSERT(p == principio + largo);
    return documento;
}
