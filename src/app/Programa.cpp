/*
 * Builds the shared state from the options, then creates the main window on it and registers the
 * secondary windows by name. The windows get references to m_estado and m_avisos, and their
 * factories read settings when they are called, not when they are registered. The constructor must
 * have filled in fabricaFtp before arranca or nuevoClienteFtp runs, since both call it.
 */
#include "app/Programa.h"

#include "catalogue/ventanas/frmActCatErr.h"
#include "catalogue/ventanas/frmCatErr.h"
#include "platform/ftp/ClienteFtpCurl.h"
#include "platform/impresion/ImpresionTexto.h"
#include "platform/impresion/SuperficieQt.h"
#include "review/ventanas/frmRevision.h"
#include "shell/ventanas/Imagenes.h"
#include "shell/ventanas/frmParametros.h"
#include "shell/ventanas/frmPrincipal.h"
#include "transfer/ventanas/ModuloTransferencia.h"

#include <utility>

Programa::Programa(Avisos& avisos, Opciones opciones) : m_avisos(avisos), m_opciones(std::move(opciones))
{
    Ajustes ajustes(m_opciones.carpetaAjustes, m_opciones.usaLlavero);
    // raizC is read from ajustes here, before the next statement moves ajustes into the shared
    // state.
    MapaRutas rutas(ajustes.raizC(), m_opciones.carpetaPrograma);
    m_estado = std::make_unique<EstadoCompartido>(std::move(ajustes), std::move(rutas));
    if (!m_opciones.fabricaFtp)
        m_opciones.fabricaFtp = [](const Ajustes& a) { return std::make_unique<ClienteFtpCurl>(a); };
}

// Defaulted here because the header only declares frmPrincipal, and unique_ptr needs the complete
// type to delete it. Members go in reverse order, so the main window is destroyed before the state
// it refers to.
Programa::~Programa() = default;

int Programa::arranca()
{
    m_principal = std::make_unique<frmPrincipal>(*m_estado, m_avisos, m_opciones.hoy,
                                                  m_opciones.fabricaFtp(m_estado->ajustes));
    // On failure the half-loaded window is destroyed before the message appears, and principal()
    // returns null from then on.
    if (Fallo f = m_principal->Form_Load()) {
        m_principal.reset();
        m_avisos.error(f->texto());
        return 1;
    }
    // The callbacks below hold this plain pointer, so they are valid only while m_principal keeps
    // the window.
    frmPrincipal* principal = m_principal.get();
    m_principal->registraVentana(
        QStringLiteral("preval"),
        ModuloTransferencia::fabrica({*m_estado, principal->configuracion(), m_avisos, nullptr,
                                      [principal]() -> ClienteFtp& { return principal->eftpPrincipal(); },
                                      [principal] { principal->Actualiza_Boletin(false); },
                                      [this] { return nuevoClienteFtp(); }, principal}));
    // Being functions, these two look up the setting at each call, so a changed PDF folder or
    // paper size needs no new registration.
    const auto carpetaPdf = [this] { return m_estado->ajustes.carpetaPdf(); };
    const auto cartaPdf = [this] { return m_estado->ajustes.papelCarta(); };
    m_principal->registraVentana(QStringLiteral("revision"), [this, carpetaPdf, cartaPdf]() -> QWidget* {
        return new frmRevision({*m_estado, m_avisos,
                                [carpetaPdf, cartaPdf](QWidget* ventana) -> std::unique_ptr<SuperficieImpresion> {
                                    return std::make_unique<SuperficieQt>(SuperficieQt::Salida{
                                        carpetaPdf, nullptr, ventana, QString::fromUtf16(u"Revisión"), cartaPdf});
                                },
                                [carpetaPdf, cartaPdf](QWidget* ventana) -> std::unique_ptr<ImpresionTexto> {
                                    return std::make_unique<ImpresionTextoQt>(carpetaPdf, nullptr, ventana, cartaPdf);
                                },
                                {}, Imagenes::fondo(2)});
    });
    m_principal->registraVentana(QStringLiteral("errores"), [this] {
        return new frmCatErr({m_estado->Conexion, m_estado->ajustes, m_avisos, nullptr, {}});
    });
    // Each window made here receives an FTP client of its own, apart from the main window's.
    m_principal->registraVentana(QStringLiteral("caterr"), [this, principal]() -> QWidget* {
        return new frmActCatErr(*m_estado, principal->configuracion(), m_avisos, nuevoClienteFtp(), m_opciones.hoy);
    });
    m_principal->show();
    return 0;
}
