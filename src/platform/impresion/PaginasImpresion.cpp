/*
 * Keeps a printout in memory as a flat list of drawings, with fonts, pens and brushes stored once
 * and referred to by index. The page count never shrinks until limpia, and porPagina sorts the
 * list into pages for painting.
 */
#include "platform/impresion/PaginasImpresion.h"

#include <QHashFunctions>

#include <algorithm>
#include <utility>

size_t qHash(const EstadoImpresion& e, size_t semilla)
{
    // Takes in the same nine values that operator== compares; equal states must hash alike or
    // estado would store them twice.
    return qHashMulti(semilla, e.fuente.nombre, e.fuente.tamano, e.fuente.estilo, e.fuente.color, e.estiloPluma,
                      e.anchoPluma, e.colorPluma, e.estiloRelleno, e.colorRelleno);
}

void DocumentoImpresion::limpia()
{
    m_trazos.clear();
    m_trazos.shrink_to_fit();
    m_estados.clear();
    m_indices.clear();
    m_paginas = 1;
}

quint32 DocumentoImpresion::estado(const EstadoImpresion& e)
{
    const auto hallado = m_indices.constFind(e);
    if (hallado != m_indices.cend())
        return *hallado;
    const auto indice = quint32(m_estados.size());
    m_estados.append(e);
    m_indices.insert(e, indice);
    return indice;
}

void DocumentoImpresion::agrega(TrazoImpresion t)
{
    m_paginas = std::max(m_paginas, int(t.pagina));
    m_trazos.push_back(std::move(t));
}

void DocumentoImpresion::abrePagina(int pagina)
{
    m_paginas = std::max(m_paginas, pagina);
}

std::vector<std::vector<quint32>> DocumentoImpresion::porPagina() const
{
    std::vector<std::vector<quint32>> paginas(m_paginas);
    // Pages count from 1, so a drawing must carry at least that; agrega has already raised the
    // count to the highest page drawn on.
    for (size_t i = 0; i < m_trazos.size(); ++i)
        paginas[m_trazos[i].pagina - 1].push_back(quint32(i));
    return paginas;
}

QList<TrazoImpresion> DocumentoImpresion::pagina(int p) const
{
    QList<TrazoImpresion> trazos;
    for (const TrazoImpresion& t : m_trazos)
        if (int(t.pagina) == p)
            trazos.append(t);
    return trazos;
}
