#include "transfer/logica/ListasPreVal.h"

#include "platform/avisos/Avisos.h"
#include "shell/logica/CamposConfiguracion.h"
#include "shell/logica/EstadoCompartido.h"
#include "transfer/logica/Enrutamiento.h"
#include "transfer/logica/IconoArchivo.h"
#include "transfer/logica/MensajesTransferencia.h"
#include "transfer/logica/NombresArchivo.h"

#include <QFileInfo>
#include <QTimer>

const QString ListasPreVal::TITULO_REVISION = QStringLiteral("Veltrano  -  Revisión");

ListasPreVal::ListasPreVal(EstadoCompartido& estado, const CamposConfiguracion& campos, Avisos& avisos, QTimer& sondeo)
    : m_estado(estado), m_campos(campos), m_avisos(avisos), m_sondeo(sondeo)
{
}

FilaEnvio ListasPreVal::filaPendiente(const QString& nombre, std::optional<int> imagen) const
{
    FilaEnvio fila;
    fila.texto = nombre;
    fila.Estado = FilaEnvio::PENDIENTE;
    fila.imagen = imagen;
    fila.Icono = imagen ? QString::number(*imagen) : QString();
    fila.RutaPre = Ruta_Remota(1, nombre);
    fila.RutaVal = Ruta_Remota(2, nombre);
    return fila;
}

bool ListasPreVal::esArchivoParaEnviar(const QString& nombre) const
{
    // Only a sent file's name is looked for, so the text never reaches another folder.
    const std::optional<Enrutamiento::Tipo> tipo =
        NombresArchivo::pareceArchivoEnviado(nombre) ? Enrutamiento::tipoDe(nombre) : std::nullopt;
    const QString ruta = tipo ? Enrutamiento::archivoEn(m_estado.rutas, m_campos.campo(tipo->campoEnvio), nombre)
                              : QString();
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
        m_avisos.avisa(MensajesTransferencia::archivoNoExiste());
        return false;
    }
    return true;
}

void ListasPreVal::agregaDobleClic(const QString& nombre)
{
    if (nombre.isEmpty())
        return;
    for (qsizetype i = 0; i < m_envio.cuenta(); ++i) {
        const FilaEnvio& f = m_envio.fila(i);
        if (f.texto == nombre && f.pendiente()) {
            m_avisos.informa(MensajesTransferencia::yaEnLista());
            return;
        }
    }
    // A listed name is checked as a typed one: a name the send run cannot read a day from, or a file
    // it cannot find, would stop every later send at it.
    if (!esArchivoParaEnviar(nombre))
        return;
    const QString carpetaPago = m_campos.campo(Enrutamiento::Campo::PAG_ENV);
    m_envio.agrega(filaPendiente(nombre, IconoArchivo::deArchivo(nombre, carpetaPago, m_estado.rutas)));
}

bool ListasPreVal::agregaTecleado(const QString& texto)
{
    if (!esArchivoParaEnviar(texto))
        return false;
    const QString carpetaPago = m_campos.campo(Enrutamiento::Campo::PAG_ENV);
    const QString nombre = texto.toUpper();
    m_envio.agrega(filaPendiente(nombre, IconoArchivo::deArchivo(texto, carpetaPago, m_estado.rutas)));
    return true;
}

void ListasPreVal::quitaPendiente(std::optional<Id> seleccion)
{
    const FilaEnvio* fila = seleccion ? m_envio.busca(*seleccion) : nullptr;
    if (!fila || !fila->pendiente())
        return;
    if (m_avisos.preguntaSiNo(MensajesTransferencia::preguntaQuitaEnvio(fila->texto)))
        m_envio.quita(*seleccion);
}

bool ListasPreVal::limpiaEnvio()
{
    if (m_envio.vacia())
        return false;
    if (!m_avisos.preguntaSiNo(MensajesTransferencia::preguntaLimpiaEnvio()))
        return false;
    m_envio.limpia();
    return true;
}

void ListasPreVal::quitaRecepcion(std::optional<Id> seleccion)
{
    const FilaRecepcion* fila = seleccion ? m_recepcion.busca(*seleccion) : nullptr;
    if (!fila)
        return;
    if (!m_avisos.preguntaSiNo(MensajesTransferencia::preguntaQuitaRecepcion(fila->texto)))
        return;
    if (!m_recepcion.busca(*seleccion))
        return;
    // No tick runs while the row goes.
    m_sondeo.stop();
    m_recepcion.quita(*seleccion);
    if (!m_recepcion.vacia())
        m_sondeo.start();
}

std::optional<QString> ListasPreVal::respuestaElegida(std::optional<Id> seleccion) const
{
    const FilaEnvio* fila = seleccion ? m_envio.busca(*seleccion) : nullptr;
    if (!fila || fila->pendiente())
        return std::nullopt;
    return fila->texto;
}

std::optional<TextoRevision> ListasPreVal::revision(std::optional<Id> seleccion) const
{
    const std::optional<QString> archivo = respuestaElegida(seleccion);
    if (!archivo)
        return std::nullopt;
    const CamposConfiguracion& campos = m_campos;
    const EntornoRevision entorno{m_estado.Conexion, m_estado.rutas,
                                  [&campos] { return campos.campo(Enrutamiento::Campo::VAL_REC); }, {}};
    return Despliega_Respuesta(TITULO_REVISION, *archivo, entorno);
}
