#pragma once

#include "platform/impresion/SuperficieImpresion.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// For tests: a print surface that records every call, with the page it went to and the state (font,
// alignment, pen, brush) that held when it was made.
class SuperficieGrabada final : public SuperficieImpresion
{
public:
    struct Llamada
    {
        QString operacion;
        QVariantList argumentos;
        int pagina = 0;
        Fuente fuente;
        int alineacion = 0;
        int estiloPluma = 0;
        int estiloRelleno = 0;
        int colorRelleno = 0;
    };

    // The font that Lee_Fuente gives before any Fija_Fuente.
    explicit SuperficieGrabada(Fuente inicial = {QStringLiteral("Liberation Sans"), 100, 0, 0});

    void Inicia_Documento() override;
    void Fija_Unidades(int unidad) override;
    void Fija_Opcion(int valor) override;
    void Fija_Opcion_Catalogo(int valor) override;
    void Fija_Pagina(int pagina) override;
    int Pagina() const override { return m_pagina; }
    Fuente Lee_Fuente() const override { return m_fuente; }
    void Fija_Fuente(const QString& nombre, int tamano, int estilo, int color) override;
    void Fija_Alineacion(int modo) override;
    void Fija_Pluma(int estilo, int ancho, int color) override;
    void Fija_Relleno(int estilo, int color) override;
    void Dibuja_Rectangulo(int x1, int y1, int x2, int y2) override;
    void Dibuja_Rectangulo_Redondeado(int x1, int y1, int x2, int y2, int ancho, int alto) override;
    void Dibuja_Linea(int x1, int y1, int x2, int y2) override;
    void Escribe_Texto(int x, int y, const QString& texto) override;
    void Escribe_Texto_Ajustado(const QString& texto, int x1, int y1, int x2, int y2, int banderas, int modo,
                                int& cuenta) override;
    // Not recorded: it draws nothing.
    int Mide_Texto_Ajustado(const QString& texto, int x1, int x2, int banderas) override;
    int Alto_Pagina() const override { return m_alto; }
    Fallo Termina_Documento() override;

    // What Escribe_Texto_Ajustado reports in its count; by default the text's length.
    void ponCuentaAjustada(std::function<int(const QString&)> cuenta) { m_cuenta = std::move(cuenta); }
    void ponAltoPagina(int alto) { m_alto = alto; }
    // Makes Termina_Documento fail with this error.
    void ponFallo(Error error) { m_fallo = std::move(error); }

    const QList<Llamada>& llamadas() const { return m_llamadas; }
    // The calls of one operation, in order.
    QList<Llamada> llamadas(const QString& operacion) const;
    // The texts written (both forms), in order; on one page when given.
    QStringList textos(std::optional<int> pagina = std::nullopt) const;
    int documentosIniciados() const { return m_iniciados; }
    int documentosTerminados() const { return m_terminados; }
    // The highest page drawn on in the last document.
    int paginas() const { return m_paginaMaxima; }

private:
    void graba(const QString& operacion, QVariantList argumentos);

    Fuente m_fuente;
    int m_pagina = 1;
    int m_alto = ALTO_A4;
    int m_paginaMaxima = 1;
    int m_alineacion = 0;
    int m_estiloPluma = 0;
    int m_estiloRelleno = 0;
    int m_colorRelleno = 0;
    int m_iniciados = 0;
    int m_terminados = 0;
    std::function<int(const QString&)> m_cuenta;
    std::optional<Error> m_fallo;
    QList<Llamada> m_llamadas;
};
