/*
 * Lays the listed rows out page by page on a print surface, then sends the document out.
 * Imprime_Catalogo keeps the font it finds for all later text, draws a header and steps y down row
 * by row, opening a page with a new header when a band would not fit. Pen, fill, font and
 * alignment stay set between calls, so the order of the drawing calls matters. The page totals
 * need a second pass.
 */
#include "catalogue/logica/ImpresionCatalogo.h"

#include "catalogue/logica/TiposCatalogo.h"

#include <utility>

namespace
{
using S = SuperficieImpresion;

constexpr int X_IZQUIERDA = 100;
constexpr int X_DERECHA = 2050;
constexpr int X_CENTRO = 1050;
constexpr int X_BANDA_IZQUIERDA = 110;
constexpr int X_BANDA_DERECHA = 2040;
constexpr int Y_CABEZAS = 280;
constexpr int Y_FIN_MARCO = 2700;
constexpr int Y_PIE = 2715;
// A band starts 15 above its row's line; one-line rows are 50 apart.
constexpr int BANDA_ARRIBA = 15;
constexpr int ALTO_LINEA = 50;
constexpr int ALTO_AJUSTE = 300;
constexpr int MODO_CATALOGO = 2;
} // namespace

ImpresionCatalogo::ImpresionCatalogo(SuperficieImpresion& swpErrores, Avance avance)
    : m_swp(swpErrores), m_avance(std::move(avance))
{
}

Fallo ImpresionCatalogo::Imprime_Catalogo(const ListaCatalogo& lista)
{
    if (lista.filas.isEmpty())
        return std::nullopt;
    m_swp.Inicia_Documento();
    // Taken before the first header, since the frame, the band limit and the footer all subtract
    // it: with a difference of 100 the bands stop at 2550 instead of 2650.
    m_subida = m_swp.diferenciaConA4();
    m_swp.Fija_Pagina(1);
    m_swp.Fija_Unidades(2);
    m_swp.Fija_Opcion(1);
    const S::Fuente fuente = m_swp.Lee_Fuente();
    NombreFuente = fuente.nombre;
    ColorFuente = fuente.color;
    m_swp.Fija_Opcion_Catalogo(1);
    const QString titulo = TiposCatalogo::titulo(lista.textoCombo);
    Encabezado_Catalogo(titulo, lista.TipoCatalogo);

    int y = Y_PRIMERA_FILA;
    const int filas = int(lista.filas.size());
    // A callback may be left empty, and calling an empty std::function throws.
    if (m_avance.inicia)
        m_avance.inicia(filas);
    int banda = 0;
    m_swp.Fija_Pluma(S::PLUMA_NINGUNA, 1, 0);
    for (int i = 0; i < filas; ++i) {
        if (m_avance.avanza)
            m_avance.avanza(i + 1);
        m_swp.Fija_Alineacion(S::ALINEA_IZQUIERDA);
        const FilaCatalogo& fila = lista.filas[i];
        const int lineas = lineasDeFila(fila, lista.TipoCatalogo);
        const int paso = lineas == 1 ? ALTO_LINEA : 40 * lineas - 10;
        // A band that would reach past the limit goes to a new page, so that no row runs over the
        // frame or the footer; a page always takes its first row.
        if (banda > 0 && y - BANDA_ARRIBA + paso > Y_LIMITE_BANDAS - m_subida) {
            // On A4 a page takes 46 one-line rows: the last, at y 2610, has its band from 2595 to
            // 2645, and another would reach 2695.
            m_swp.Fija_Pagina(m_swp.Pagina() + 1);
            Encabezado_Catalogo(titulo, lista.TipoCatalogo);
            banda = 0;
            y = Y_PRIMERA_FILA;
            m_swp.Fija_Pluma(S::PLUMA_NINGUNA, 1, 0);
        }
        ++banda;
        // The first band of every page is not shaded, the second is, and so on. A band ends where the
        // next row's begins.
        m_swp.Fija_Relleno(banda % 2 == 1 ? S::RELLENO_HUECO : S::RELLENO_SOLIDO, COLOR_SOMBRA);
        // Drawn before the row's text, which the shading would otherwise cover. At y 360 a
        // one-line band runs from 345 to 395, where the next one starts.
        m_swp.Dibuja_Rectangulo(X_BANDA_IZQUIERDA, y - BANDA_ARRIBA, X_BANDA_DERECHA, y - BANDA_ARRIBA + paso);
        dibujaFila(fila, lista.TipoCatalogo, y, lineas);
        y += paso;
    }

    // Read before the loop, which moves the current page; here that is still the last one, so its
    // number is the total.
    const int paginas = m_swp.Pagina();
    for (int p = 1; p <= paginas; ++p) {
        m_swp.Fija_Pagina(p);
        m_swp.Fija_Fuente(NombreFuente, 90, S::ESTILO_CURSIVA, ColorFuente);
        m_swp.Fija_Alineacion(S::ALINEA_CENTRO);
        m_swp.Escribe_Texto(X_CENTRO, Y_PIE - m_subida, QStringLiteral("Página %1 de %2").arg(p).arg(paginas));
    }
    if (m_avance.termina)
        m_avance.termina();
    return m_swp.Termina_Documento();
}

int ImpresionCatalogo::lineasDeFila(const FilaCatalogo& fila, int TipoCatalogo)
{
    // Measured over the same width and with the same word wrap that dibujaFila draws with; if the
    // two differed, the text would no longer fit its band.
    return S::lineasDeCuenta(m_swp.Mide_Texto_Ajustado(fila.descripcion, TiposCatalogo::tipo(TipoCatalogo).xDescripcion,
                                                       X_DERECHA, S::AJUSTE_PALABRAS));
}

void ImpresionCatalogo::dibujaFila(const FilaCatalogo& fila, int TipoCatalogo, int y, int lineas)
{
    const TiposCatalogo::Tipo& tipo = TiposCatalogo::tipo(TipoCatalogo);
    m_swp.Fija_Alineacion(S::ALINEA_CENTRO);
    // The kind's count of keys must not pass the four places of fila.claves.
    for (int n = 0; n < tipo.claves; ++n)
        m_swp.Escribe_Texto(tipo.clave[n].xImpresion, y, fila.claves[n]);
    m_swp.Fija_Alineacion(S::ALINEA_IZQUIERDA);
    // Every kind wraps a long description, and one that is wider than its box: on one line it would
    // run past the frame.
    if (fila.descripcion.size() > CARACTERES_POR_LINEA || lineas > 1) {
        int cuenta = 0;
        m_swp.Escribe_Texto_Ajustado(fila.descripcion, tipo.xDescripcion, y, X_DERECHA, y + ALTO_AJUSTE,
                                     S::AJUSTE_PALABRAS, MODO_CATALOGO, cuenta);
    } else {
        m_swp.Escribe_Texto(tipo.xDescripcion, y, fila.descripcion);
    }
}

void ImpresionCatalogo::Encabezado_Catalogo(const QString& Titulo, int TipoCatalogo)
{
    const TiposCatalogo::Tipo& tipo = TiposCatalogo::tipo(TipoCatalogo);
    // The page may change right after a shaded band: without this reset the frame would be filled
    // with the shade, and without the solid pen it would have no outline.
    m_swp.Fija_Relleno(S::RELLENO_HUECO, 0);
    m_swp.Fija_Pluma(S::PLUMA_SOLIDA, 1, 0);
    m_swp.Dibuja_Rectangulo_Redondeado(X_IZQUIERDA, 80, X_DERECHA, Y_FIN_MARCO - m_subida, 50, 50);
    m_swp.Fija_Fuente(NombreFuente, 130, S::ESTILO_NEGRITA, ColorFuente);
    m_swp.Fija_Alineacion(S::ALINEA_IZQUIERDA);
    m_swp.Escribe_Texto(400, 100, QStringLiteral("Quembral"));
    m_swp.Dibuja_Linea(X_IZQUIERDA, 260, X_DERECHA, 260);
    m_swp.Dibuja_Linea(X_IZQUIERDA, 340, X_DERECHA, 340);
    m_swp.Fija_Alineacion(S::ALINEA_CENTRO);
    m_swp.Fija_Fuente(NombreFuente, 160, S::ESTILO_NEGRITA, ColorFuente);
    m_swp.Fija_Relleno(S::RELLENO_HUECO, 0);
    m_swp.Escribe_Texto(X_CENTRO, 170, Titulo);
    m_swp.Fija_Fuente(NombreFuente, 80, S::ESTILO_NEGRITA, ColorFuente);
    for (int n = 0; n < tipo.claves; ++n)
        m_swp.Escribe_Texto(tipo.clave[n].xImpresion, Y_CABEZAS, QString::fromUtf8(tipo.clave[n].impresion));
    m_swp.Escribe_Texto(tipo.xCabezaDescripcion, Y_CABEZAS, QStringLiteral("Descripción del Error"));
    m_swp.Fija_Alineacion(S::ALINEA_IZQUIERDA);
    // Left in force for the rows: their descriptions are measured and drawn after this call
    // without setting a font again.
    m_swp.Fija_Fuente(NombreFuente, 60, S::ESTILO_NORMAL, ColorFuente);
}

QString ImpresionCatalogo::mensajeFallo(const Error& error)
{
    return QStringLiteral("No se pudo imprimir el catálogo de errores.\n\n") + error.texto();
}
