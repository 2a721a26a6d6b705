#include "review/logica/ReporteRevision.h"

#include "responses/logica/TipoRespuesta.h"

#include <QLocale>

#include <algorithm>

namespace
{
using S = SuperficieImpresion;

constexpr int Y_PRIMERA_BANDA = 400;
// No band reaches below this line on A4; on a shorter paper it rises by the difference.
constexpr int Y_FIN_DE_PAGINA = 2650;
constexpr int TAMANO_LETRA = 80;
// The height of one line of 8-point text, a little more than the face's own.
constexpr int ALTO_LINEA = 35;
// The description's lines stand this far above the next band's line, clear of its frames.
constexpr int MARGEN_DESCRIPCION = 20;
constexpr int X_FIN_DESCRIPCION = 2050;

// One step of a band, relative to the band's line y.
struct Paso
{
    // Baja and Descripcion can move the band's y, so the steps listed after them are placed from
    // the new line. The others leave it alone.
    enum class Accion
    {
        Marco,
        Linea,
        Alinea,
        Texto,
        Baja,
        Descripcion,
    };

    Accion accion;
    int x = 0;
    // Marco: the right edge; Alinea: the mode.
    int x2 = 0;
    // Marco and Linea: top and bottom; Texto: its top; Baja: the step.
    int dy1 = 0;
    int dy2 = 0;
    int estilo = S::ESTILO_NORMAL;
    const char16_t* literal = u"";
    // The row's column written after the literal; 0 for none.
    int columna = 0;
};

// Takes left, top, right, bottom, while Paso stores both x values before both offsets; the order
// is swapped here.
Paso marco(int x1, int dy1, int x2, int dy2)
{
    return {Paso::Accion::Marco, x1, x2, dy1, dy2};
}

// The cell: a frame from y - 10 to y + 50.
Paso celda(int x1, int x2)
{
    return marco(x1, -10, x2, 50);
}

// A vertical line: banda uses x for both ends, so x2 stays 0.
Paso linea(int x, int dy1, int dy2)
{
    return {Paso::Accion::Linea, x, 0, dy1, dy2};
}

// The mode stays in force on the print control across bands until another such step or a new page.
// A list that needs left alignment after a centred band must therefore ask for it, or the centred
// list must restore it at its end, as kind 6 does.
Paso alinea(int modo)
{
    return {Paso::Accion::Alinea, 0, modo};
}

// Bold text. With a column, heading and value go out as one bold string: etiqueta(600, "ERROR: ",
// 3) prints "ERROR: " followed by column 3.
Paso etiqueta(int x, const char16_t* texto, int columna = 0)
{
    return {Paso::Accion::Texto, x, 0, 0, 0, S::ESTILO_NEGRITA, texto, columna};
}

Paso dato(int x, int columna, const char16_t* antes = u"", int dy = 0)
{
    return {Paso::Accion::Texto, x, 0, dy, 0, S::ESTILO_NORMAL, antes, columna};
}

// Lowers the line for the rest of the band, and so for the bands after it too.
Paso baja(int dy)
{
    return {Paso::Accion::Baja, 0, 0, dy};
}

// x1 is the left edge of the wrapped text; its heading has a fixed place in bloqueDescripcion.
Paso descripcion(int x1)
{
    return {Paso::Accion::Descripcion, x1};
}

// Kinds 1 to 4 open their error bands with it, and kinds 1 and 2 every band.
const QList<Paso> PEDIMENTO{celda(200, 400), celda(400, 550), etiqueta(220, u"PEDIMENTO"), dato(420, 2)};

const QList<Paso> FIRMA_SAAI{celda(570, 680), celda(680, 870), etiqueta(580, u"FIRMA"), dato(690, 3)};

// A payment's signature: two framed rows split by vertical lines, the heads above, columns 2 on below.
QList<Paso> rejilla(int x2, std::initializer_list<int> divisiones,
                    std::initializer_list<std::pair<int, const char16_t*>> cabezas)
{
    // The first frame holds the heads at y, the second the values at y + 60, each value centred on
    // the x of its head.
    QList<Paso> pasos{marco(200, -10, x2, 50), marco(200, 50, x2, 110)};
    for (const int x : divisiones)
        pasos.append(linea(x, -10, 110));
    pasos.append(alinea(S::ALINEA_CENTRO));
    for (const auto& [x, cabeza] : cabezas)
        pasos.append(etiqueta(x, cabeza));
    // Columns follow the order of the heads, so reordering heads changes which value stands below
    // them. Kind 4's seven heads take columns 2 to 8, kind 3's nine take 2 to 10.
    int columna = 2;
    for (const auto& cabeza : cabezas)
        pasos.append(dato(cabeza.first, columna++, u"", 60));
    // Makes up for the second row. With the kind's advance of 100 the next band lies 160 lower,
    // and its frame starts 40 below the end of this grid at 110.
    pasos.append(baja(60));
    return pasos;
}

// Starts with left alignment because the grid of a signature band leaves the text centred. It must
// stay below PEDIMENTO, since namespace constants are initialised in the order they are written.
const QList<Paso> ERROR_PAGO = QList<Paso>{alinea(S::ALINEA_IZQUIERDA)} + PEDIMENTO +
                               QList<Paso>{celda(600, 850), celda(850, 950), etiqueta(620, u"NUM. ERROR"), dato(870, 3),
                                           descripcion(450)};

// The bands of one kind: the row whose column 1 holds the signature word, any other row, the step
// at the end of every band, and what follows the description block.
struct Formato
{
    const char16_t* palabraFirma;
    QList<Paso> firma;
    QList<Paso> error;
    int avance;
    int despuesDescripcion;
};

const Formato& formato(TipoRespuesta tipo)
{
    static const Formato FORMATOS[] = {
        // 1 Validación
        {u"FIRMA", PEDIMENTO + FIRMA_SAAI,
         PEDIMENTO + QList<Paso>{celda(570, 1900), etiqueta(600, u"ERROR: ", 3), descripcion(430)}, 150, 0},
        // 2 Tránsito
        {u"FIRMA", PEDIMENTO + FIRMA_SAAI,
         PEDIMENTO + QList<Paso>{celda(570, 730), celda(730, 830), etiqueta(580, u"REGISTRO"), celda(840, 1050),
                                 celda(1050, 1150), etiqueta(850, u"TIPO REG."), celda(1160, 1290), celda(1290, 1390),
                                 etiqueta(1170, u"CAMPO"), celda(1400, 1600), celda(1600, 1750),
                                 etiqueta(1410, u"CVE. ERROR"), dato(740, 4), dato(1060, 5), dato(1300, 6),
                                 dato(1610, 7), descripcion(450)},
         100, 0},
        // 3 Pago Electrónico
        {u"FIRMA",
         rejilla(2000, {400, 600, 800, 950, 1100, 1300, 1500, 1750},
                 {{300, u"PEDIMENTO"},
                  {500, u"FIRMA"},
                  {700, u"OP. BANC."},
                  {875, u"BANCO"},
                  {1025, u"CAJA"},
                  {1200, u"FECHA"},
                  {1400, u"HORA"},
                  {1625, u"MONTO PAG."},
                  {1875, u"CONTRIB. PAG."}}),
         ERROR_PAGO, 100, 60},
        // 4 Pago Electrónico Centralizado
        {u"FIRMA",
         rejilla(1800, {400, 650, 950, 1100, 1350, 1600},
                 {{300, u"PEDIMENTO"},
                  {520, u"FIRMA"},
                  {800, u"R.F.C."},
                  {1020, u"CAJA"},
                  {1220, u"OPERACIÓN"},
                  {1470, u"FECHA"},
                  {1700, u"HORA"}}),
         ERROR_PAGO, 100, 60},
        // 5 Sagarpa
        {u"FOLIO",
         {celda(200, 400), celda(400, 600), celda(650, 850), celda(850, 1200), alinea(S::ALINEA_CENTRO),
          etiqueta(300, u"OPERACIÓN"), etiqueta(750, u"FOLIO"), dato(500, 2), dato(1025, 3)},
         {alinea(S::ALINEA_IZQUIERDA), celda(200, 400), celda(400, 600), etiqueta(220, u"OPERACION"), celda(650, 1500),
          dato(420, 2), dato(670, 3, u"ERROR: "), descripcion(450)},
         70, 60},
        // 6 Muellajes API
        {u"FIRMA",
         {celda(200, 400), celda(400, 600), celda(650, 1000), celda(1000, 1700), alinea(S::ALINEA_CENTRO),
          etiqueta(300, u"PEDIMENTO"), etiqueta(825, u"FIRMA / IMPORTE"), dato(500, 2), alinea(S::ALINEA_IZQUIERDA),
          dato(1025, 3), baja(70), dato(220, 4, u"RFC: "), dato(600, 5, u"NOMBRE: "), baja(40), dato(220, 6), baja(40),
          dato(220, 7), baja(40), dato(220, 8), dato(1000, 9, u"CP: ")},
         {celda(200, 400), celda(400, 600), etiqueta(220, u"PEDIMENTO"), celda(650, 1500), dato(420, 2),
          dato(670, 3, u"ERROR: "), descripcion(450)},
         70, 60},
    };
    return FORMATOS[static_cast<int>(tipo) - 1];
}

// One document of bands on the print control.
class Reporte
{
public:
    // Keeps references to most of its arguments, so it must not outlive the call that supplied
    // them.
    Reporte(const QString& archivo, TipoRespuesta tipo, SuperficieImpresion& s, CatalogoRevision& catalogo,
            const QDateTime& ahora)
        : m_archivo(archivo), m_tipo(tipo), m_formato(formato(tipo)), m_s(s), m_catalogo(catalogo), m_ahora(ahora)
    {
    }

    Fallo imprime(const QList<FilaResultado>& filas)
    {
        m_s.Inicia_Documento();
        m_s.Fija_Unidades(2);
        m_s.Fija_Opcion(1);
        m_fuente = m_s.Lee_Fuente();
        m_s.Fija_Pagina(1);
        m_limite = Y_FIN_DE_PAGINA - m_s.diferenciaConA4();
        comienzaPagina();
        for (const FilaResultado& fila : filas) {
            const bool esFirma = fila.resultado == QString::fromUtf16(m_formato.palabraFirma);
            const QList<Paso>& pasos = esFirma ? m_formato.firma : m_formato.error;
            Resultado<std::optional<QString>> texto = std::optional<QString>();
            if (!esFirma)
                texto = descripcionDe(fila);
            if (!texto)
                return texto.error();
            Medida medida = banda(pasos, *texto, nullptr);
            if (m_bandasEnPagina > 0 && m_y + medida.fondo > m_limite)
                nuevaPagina();
            // A description longer than a page: the lines that fit here, the rest on the next pages.
            QString resto;
            if (*texto && m_y + medida.fondo > m_limite) {
                auto [aqui, despues] = parte(**texto, medida.xDescripcion, lineasHasta(m_y + medida.yDescripcion));
                *texto = aqui;
                resto = despues;
            }
            medida = banda(pasos, *texto, &fila);
            m_y += medida.avance;
            ++m_bandasEnPagina;
            while (!resto.isEmpty()) {
                nuevaPagina();
                auto [aqui, despues] = parte(resto, medida.xDescripcion, lineasHasta(m_y));
                const int cuenta = escribeDescripcion(aqui, medida.xDescripcion, m_y);
                m_y += ALTO_LINEA * S::lineasDeCuenta(cuenta) + MARGEN_DESCRIPCION;
                ++m_bandasEnPagina;
                resto = despues;
            }
        }
        // The catalogue is read no more: nothing holds it while the document is shown or written.
        m_catalogo.termina();
        return m_s.Termina_Documento();
    }

private:
    // How far below its line a band reaches, and how far it moves the next one down; where its
    // description's lines start.
    struct Medida
    {
        int fondo = 0;
        int avance = 0;
        int yDescripcion = 0;
        int xDescripcion = 0;
    };

    void nuevaPagina()
    {
        m_s.Fija_Pagina(m_s.Pagina() + 1);
        // The header looks as on the first page: in the font the document began with.
        m_s.Fija_Fuente(m_fuente.nombre, m_fuente.tamano, m_fuente.estilo, m_fuente.color);
        comienzaPagina();
    }

    // The lines of description that fit between y and the page's limit; one at least.
    int lineasHasta(int y) const
    {
        return std::max(1, (m_limite - y) / ALTO_LINEA);
    }

    int lineasDe(const QString& texto, int x1)
    {
        return S::lineasDeCuenta(m_s.Mide_Texto_Ajustado(texto, x1, X_FIN_DESCRIPCION, S::AJUSTE_PALABRAS));
    }

    // The text split after its first lineas lines, at a blank where there is one: the longest start
    // that wraps to no more lines, and the rest without its leading blanks.
    std::pair<QString, QString> parte(const QString& texto, int x1, int lineas)
    {
        estilo(S::ESTILO_NORMAL);
        if (lineasDe(texto, x1) <= lineas)
            return {texto, QString()};
        qsizetype cabe = 1;
        qsizetype noCabe = texto.size();
        while (noCabe - cabe > 1) {
            const qsizetype medio = (cabe + noCabe) / 2;
            (lineasDe(texto.left(medio), x1) <= lineas ? cabe : noCabe) = medio;
        }
        const qsizetype blanco = texto.lastIndexOf(u' ', cabe);
        const qsizetype corte = blanco > 0 ? blanco : cabe;
        qsizetype sigue = corte;
        while (sigue < texto.size() && texto.at(sigue).isSpace())
            ++sigue;
        return {texto.left(corte), texto.mid(sigue)};
    }

    void comienzaPagina()
    {
        Encabezado_Revision(m_archivo, m_s, m_ahora);
        m_y = Y_PRIMERA_BANDA;
        m_bandasEnPagina = 0;
        m_s.Fija_Alineacion(S::ALINEA_IZQUIERDA);
        m_estilo = -1;
        estilo(S::ESTILO_NORMAL);
    }

    // Changes the font only when the style differs from the last one set. Any font change made
    // elsewhere must reset m_estilo, as comienzaPagina does.
    void estilo(int e)
    {
        if (e == m_estilo)
            return;
        m_s.Fija_Fuente(m_fuente.nombre, TAMANO_LETRA, e, m_fuente.color);
        m_estilo = e;
    }

    // A band's steps from its line at m_y, drawn with the row's columns when fila is given: its
    // extent, with its description as high as the lines it wraps to.
    Medida banda(const QList<Paso>& pasos, const std::optional<QString>& texto, const FilaResultado* fila)
    {
        if (fila)
            m_s.Fija_Relleno(S::RELLENO_HUECO, 0);
        int dy = 0;
        int fondo = 0;
        int finDescripcion = 0;
        int yDescripcion = 0;
        int xDescripcion = 0;
        for (const Paso& p : pasos) {
            switch (p.accion) {
            case Paso::Accion::Marco:
                fondo = std::max(fondo, dy + p.dy2);
                if (fila)
                    m_s.Dibuja_Rectangulo(p.x, m_y + dy + p.dy1, p.x2, m_y + dy + p.dy2);
                break;
            case Paso::Accion::Linea:
                fondo = std::max(fondo, dy + p.dy2);
                if (fila)
                    m_s.Dibuja_Linea(p.x, m_y + dy + p.dy1, p.x, m_y + dy + p.dy2);
                break;
            case Paso::Accion::Alinea:
                if (fila)
                    m_s.Fija_Alineacion(p.x2);
                break;
            case Paso::Accion::Texto:
                fondo = std::max(fondo, dy + p.dy1 + ALTO_LINEA);
                if (fila) {
                    estilo(p.estilo);
                    m_s.Escribe_Texto(p.x, m_y + dy + p.dy1,
                                      QString::fromUtf16(p.literal) + (p.columna ? fila->columna(p.columna) : QString()));
                }
                break;
            case Paso::Accion::Baja:
                dy += p.dy1;
                break;
            case Paso::Accion::Descripcion:
                if (!texto)
                    break;
                dy += 60;
                if (fila) {
                    estilo(S::ESTILO_NEGRITA);
                    m_s.Escribe_Texto(220, m_y + dy, QStringLiteral("DESCRIPCION:"));
                }
                estilo(S::ESTILO_NORMAL);
                yDescripcion = dy;
                xDescripcion = p.x;
                finDescripcion = dy + ALTO_LINEA * lineasDe(*texto, p.x);
                fondo = std::max(fondo, finDescripcion);
                if (fila)
                    escribeDescripcion(*texto, p.x, m_y + dy);
                dy += m_formato.despuesDescripcion;
                break;
            }
        }
        const int avance = dy + m_formato.avance;
        return {fondo, finDescripcion ? std::max(avance, finDescripcion + MARGEN_DESCRIPCION) : avance, yDescripcion,
                xDescripcion};
    }

    // The wrapped lines of a description from x1, with their top at y; the count they took.
    int escribeDescripcion(const QString& texto, int x1, int y)
    {
        int cuenta = 0;
        m_s.Escribe_Texto_Ajustado(texto, x1, y, X_FIN_DESCRIPCION, y + 100, S::AJUSTE_PALABRAS, 1, cuenta);
        return cuenta;
    }

    // The description of an error band; nothing leaves the block out.
    Resultado<std::optional<QString>> descripcionDe(const FilaResultado& fila) const
    {
        if (auto propia = CatalogoRevision::descripcionPropia(m_tipo, fila))
            return propia;
        const BusquedaCatalogo busqueda = m_catalogo.busca(m_tipo, fila);
        if (!busqueda)
            return busqueda.error();
        if (!*busqueda || (*busqueda)->descripcion.isEmpty())
            return std::optional<QString>();
        return std::optional<QString>((*busqueda)->descripcion);
    }

    const QString& m_archivo;
    TipoRespuesta m_tipo;
    const Formato& m_formato;
    SuperficieImpresion& m_s;
    CatalogoRevision& m_catalogo;
    const QDateTime& m_ahora;
    SuperficieImpresion::Fuente m_fuente;
    int m_estilo = -1;
    int m_y = Y_PRIMERA_BANDA;
    int m_limite = Y_FIN_DE_PAGINA;
    int m_bandasEnPagina = 0;
};
} // namespace

// Leaves centred alignment behind and sets no font, so the caller must prepare the font before and
// the alignment after.
void Encabezado_Revision(const QString& Archivo, SuperficieImpresion& Impresora, const QDateTime& ahora)
{
    const QLocale idioma;
    Impresora.Fija_Alineacion(S::ALINEA_CENTRO);
    Impresora.Escribe_Texto(1050, 100,
                            QString::fromUtf16(u"REVISIÓN DEL ARCHIVO DE RESULTADO DE VALIDACIÓN ") + Archivo.toUpper());
    Impresora.Escribe_Texto(1050, 200,
                            QStringLiteral("FECHA: ") + idioma.toString(ahora.date(), u"dd/MMM/yyyy").toUpper() +
                                QStringLiteral("   -   HORA: ") + idioma.toString(ahora.time(), u"hh:mm AP").toUpper());
}

Fallo Imprime_Revision(const QString& Archivo, int Tipo, const ImprimeDetalle& Detalle, SuperficieImpresion& Impresora,
                       const QList<FilaResultado>& Lista, CatalogoRevision& rs, const QDateTime& ahora)
{
    const auto tipo = TiposRespuesta::deIndice(Tipo);
    // Kinds above 6 have no Formato; this check also keeps the index in formato within its table.
    // Returning nothing means no failure, and the print control is not touched.
    if (!tipo || static_cast<int>(*tipo) > static_cast<int>(TipoRespuesta::MuellajesApi))
        return std::nullopt;
    // Kind 0 never reaches Reporte, whose table starts at kind 1. Without a callback there is
    // nothing to print, which is no failure either.
    if (*tipo == TipoRespuesta::Prevalidacion)
        return Detalle ? Detalle() : std::nullopt;
    return Reporte(Archivo, *tipo, Impresora, rs, ahora).imprime(Lista);
}
