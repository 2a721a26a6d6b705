/*
 * Stands in for a printer: each operation becomes an entry in one list, with its arguments and a
 * copy of the page and drawing state. The setters update that state and the drawing calls only
 * read it, so a test can check afterwards what was drawn, where and in which style. llamadas() and
 * textos() filter the list.
 */
#include "SuperficieGrabada.h"

#include <algorithm>
#include <utility>

SuperficieGrabada::SuperficieGrabada(Fuente inicial) : m_fuente(std::move(inicial)) {}

// Copies the state as it is at this moment, so the setters change theirs before calling it: the
// entry of a Fija_Fuente already carries the new font.
void SuperficieGrabada::graba(const QString& operacion, QVariantList argumentos)
{
    m_llamadas.append({operacion, std::move(argumentos), m_pagina, m_fuente, m_alineacion, m_estiloPluma,
                       m_estiloRelleno, m_colorRelleno});
}

void SuperficieGrabada::Inicia_Documento()
{
    // Only the page numbers start again. Font, alignment, pen, brush and the recorded calls carry
    // over, so a second document's calls follow the first's in the same list.
    ++m_iniciados;
    m_pagina = 1;
    m_paginaMaxima = 1;
    graba(QStringLiteral("Inicia_Documento"), {});
}

void SuperficieGrabada::Fija_Unidades(int unidad)
{
    graba(QStringLiteral("Fija_Unidades"), {unidad});
}

void SuperficieGrabada::Fija_Opcion(int valor)
{
    graba(QStringLiteral("Fija_Opcion"), {valor});
}

void SuperficieGrabada::Fija_Opcion_Catalogo(int valor)
{
    graba(QStringLiteral("Fija_Opcion_Catalogo"), {valor});
}

void SuperficieGrabada::Fija_Pagina(int pagina)
{
    // The state never goes below page 1, but the entry keeps the number asked for: Fija_Pagina(0)
    // is recorded with argument 0 on page 1.
    m_pagina = std::max(1, pagina);
    m_paginaMaxima = std::max(m_paginaMaxima, m_pagina);
    graba(QStringLiteral("Fija_Pagina"), {pagina});
}

void SuperficieGrabada::Fija_Fuente(const QString& nombre, int tamano, int estilo, int color)
{
    m_fuente = {nombre, tamano, estilo, color};
    graba(QStringLiteral("Fija_Fuente"), {nombre, tamano, estilo, color});
}

void SuperficieGrabada::Fija_Alineacion(int modo)
{
    m_alineacion = modo;
    graba(QStringLiteral("Fija_Alineacion"), {modo});
}

void SuperficieGrabada::Fija_Pluma(int estilo, int ancho, int color)
{
    // Only the style is kept as state; width and colour are found in this call's arguments.
    m_estiloPluma = estilo;
    graba(QStringLiteral("Fija_Pluma"), {estilo, ancho, color});
}

void SuperficieGrabada::Fija_Relleno(int estilo, int color)
{
    m_estiloRelleno = estilo;
    m_colorRelleno = color;
    graba(QStringLiteral("Fija_Relleno"), {estilo, color});
}

void SuperficieGrabada::Dibuja_Rectangulo(int x1, int y1, int x2, int y2)
{
    graba(QStringLiteral("Dibuja_Rectangulo"), {x1, y1, x2, y2});
}

void SuperficieGrabada::Dibuja_Rectangulo_Redondeado(int x1, int y1, int x2, int y2, int ancho, int alto)
{
    graba(QStringLiteral("Dibuja_Rectangulo_Redondeado"), {x1, y1, x2, y2, ancho, alto});
}

void SuperficieGrabada::Dibuja_Linea(int x1, int y1, int x2, int y2)
{
    graba(QStringLiteral("Dibuja_Linea"), {x1, y1, x2, y2});
}

void SuperficieGrabada::Escribe_Texto(int x, int y, const QString& texto)
{
    graba(QStringLiteral("Escribe_Texto"), {x, y, texto});
}

void SuperficieGrabada::Escribe_Texto_Ajustado(const QString& texto, int x1, int y1, int x2, int y2, int banderas,
                                               int modo, int& cuenta)
{
    // Recorded before cuenta is overwritten, so the entry holds the value that the caller passed
    // in.
    graba(QStringLiteral("Escribe_Texto_Ajustado"), {texto, x1, y1, x2, y2, banderas, modo, cuenta});
    cuenta = Mide_Texto_Ajustado(texto, x1, x2, banderas);
}

// The width and flags play no part: "Hola" measures 4 unless ponCuentaAjustada() gave another
// function.
int SuperficieGrabada::Mide_Texto_Ajustado(const QString& texto, int, int, int)
{
    return m_cuenta ? m_cuenta(texto) : int(texto.size());
}

// The call is counted and recorded even when it fails. An error set with ponFallo() stays, so
// later documents fail too.
Fallo SuperficieGrabada::Termina_Documento()
{
    ++m_terminados;
    graba(QStringLiteral("Termina_Documento"), {});
    return m_fallo;
}

// The name must match exactly: asking for "Escribe_Texto" leaves out the "Escribe_Texto_Ajustado"
// calls.
QList<SuperficieGrabada::Llamada> SuperficieGrabada::llamadas(const QString& operacion) const
{
    QList<Llamada> lista;
    for (const Llamada& l : m_llamadas)
        if (l.operacion == operacion)
            lista.append(l);
    return lista;
}

QStringList SuperficieGrabada::textos(std::optional<int> pagina) const
{
    QStringList lista;
    for (const Llamada& l : m_llamadas) {
        if (pagina && l.pagina != *pagina)
            continue;
        // The text is the third argument in this form, after x and y, and the first in the
        // adjusted one; these positions must follow the order in which the two methods record
        // them.
        if (l.operacion == QLatin1String("Escribe_Texto"))
            lista.append(l.argumentos.at(2).toString());
        else if (l.operacion == QLatin1String("Escribe_Texto_Ajustado"))
            lista.append(l.argumentos.at(0).toString());
    }
    return lista;
}
