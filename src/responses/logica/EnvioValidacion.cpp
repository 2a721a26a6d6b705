#include "responses/logica/EnvioValidacion.h"

#include "responses/logica/ArchivoJuliano.h"
#include "responses/logica/Campos.h"
#include "responses/logica/Numeros.h"

namespace
{
constexpr int DIGITOS_PARTIDA = 3;
constexpr qsizetype CAMPO_PARTIDA = 4;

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
    auto lineas = ArchivosRespuesta::lineas(ruta);
    if (!lineas)
        return lineas.error();
    EnvioValidacion envio;
    envio.m_lineas = std::move(*lineas);
    envio.m_registros.reserve(envio.m_lineas.size());
    const auto abreBloque = [&](const QByteArray& pedimento) {
        envio.m_bloquesDe[pedimento].append(envio.m_bloques.size());
        envio.m_bloques.append(Bloque{envio.m_registros.size(), 0});
    };
    // Records before the first "500" record count from the file's start, under an empty pedimento.
    abreBloque(QByteArray());
    const auto agregaRegistro = [&](QByteArrayView registro) {
        if (registro.startsWith("500"))
            abreBloque(pedimentoDe(registro).toByteArray());
        ++envio.m_bloques.last().cuantos;
        envio.m_registros.append(registro);
    };
    for (const QByteArray& linea : std::as_const(envio.m_lineas)) {
        if (!linea.endsWith('\n')) {
            agregaRegistro(linea);
            continue;
        }
        qsizetype inicio = 0;
        while (inicio < linea.size()) {
            const qsizetype fin = linea.indexOf('\n', inicio) + 1;
            agregaRegistro(QByteArrayView(linea).sliced(inicio, fin - inicio));
            inicio = fin;
        }
    }
    return envio;
}

QByteArrayView EnvioValidacion::registro(qsizetype indice) const
{
    return sinSaltoFinal(m_registros[indice]);
}

qsizetype EnvioValidacion::indiceDe(QByteArrayView pedimento, qint32 linea) const
{
    if (linea < 1)
        return -1;
    const auto bloques = m_bloquesDe.constFind(pedimento.toByteArray());
    if (bloques == m_bloquesDe.cend())
        return -1;
    // The first block of the pedimento that reaches that far, as the detail box counts.
    for (const qsizetype i : *bloques) {
        if (linea <= m_bloques[i].cuantos)
            return m_bloques[i].inicio + linea - 1;
    }
    return -1;
}

QString EnvioValidacion::partida(QByteArrayView pedimento, qint32 linea) const
{
    const qsizetype indice = indiceDe(pedimento, linea);
    if (indice < 0)
        return {};
    const QByteArrayView campo = Campos::CamposBarra(registro(indice)).campoOCola(CAMPO_PARTIDA);
    return campo.isEmpty() ? QString() : Numeros::conCerosSiNumero(campo, DIGITOS_PARTIDA);
}

DocumentoDetalle EnvioValidacion::detalle(const QList<Marca>& marcas) const
{
    // The first mark, in answer order, of each record that a mark points at.
    QList<qsizetype> primeraMarca(m_registros.size(), -1);
    for (qsizetype m = 0; m < marcas.size(); ++m) {
        const qsizetype indice = indiceDe(marcas[m].pedimento, marcas[m].linea);
        if (indice >= 0 && primeraMarca[indice] < 0)
            primeraMarca[indice] = m;
    }

    DocumentoDetalle documento;
    documento.base = FormatoTexto{Colores::NEGRO, false};
    qsizetype largo = 0;
    for (const QByteArrayView r : m_registros)
        largo += r.size() + 12;
    documento.texto.reserve(largo);
    documento.tramos.reserve(m_registros.size());
    for (qsizetype i = 0; i < m_registros.size(); ++i) {
        if (!documento.texto.isEmpty())
            documento.texto += QStringLiteral("\n\n");
        const qsizetype inicio = documento.texto.size();
        const QString numero = Numeros::conCeros(i + 1, 4);
        documento.texto += numero;
        documento.texto += QStringLiteral(" -> ");
        Campos::agrega(documento.texto, m_registros[i]);
        // The number and " ->" are green; the record's text starts after the blank that follows.
        documento.tramos.append(Tramo{inicio, numero.size() + 3, FormatoTexto{Colores::VERDE, true}});
        if (primeraMarca[i] < 0)
            continue;
        const qsizetype inicioTexto = inicio + numero.size() + 4;
        const QByteArrayView texto = registro(i);
        if (!texto.isEmpty())
            documento.tramos.append(Tramo{inicioTexto, texto.size(), FormatoTexto{Colores::AZUL, true}});
        const qint16 campo = marcas[primeraMarca[i]].campo;
        if (campo >= 1) {
            if (const auto rojo = tramoDelCampo(texto, inicioTexto, campo))
                documento.tramos.append(*rojo);
        }
    }
    return documento;
}
