/*
 * Reduces messages to two virtual calls, one that shows and one that asks. The shorthands below
 * only pick the icon, buttons and title before calling them, so an implementation overrides those
 * two and inherits the rest.
 */
#pragma once

#include <QString>

// Message boxes and questions, behind one seam so that tests answer them and read what was shown.
class Avisos
{
public:
    enum class Icono { Ninguno, Informacion, Advertencia, Critico, Pregunta };
    enum class Respuesta { Si, No, Reintentar, Cancelar };
    enum class Botones { SiNo, ReintentarCancelar };

    static const QString TITULO;

    virtual ~Avisos() = default;

    virtual void muestra(Icono icono, const QString& texto, const QString& titulo) = 0;
    virtual Respuesta pregunta(Icono icono, const QString& texto, Botones botones, const QString& titulo) = 0;

    void informa(const QString& texto, const QString& titulo = TITULO) { muestra(Icono::Informacion, texto, titulo); }
    // Shows no icon, whereas advierte shows the warning one.
    void avisa(const QString& texto, const QString& titulo = TITULO) { muestra(Icono::Ninguno, texto, titulo); }
    void advierte(const QString& texto, const QString& titulo = TITULO) { muestra(Icono::Advertencia, texto, titulo); }
    void error(const QString& texto, const QString& titulo = TITULO) { muestra(Icono::Critico, texto, titulo); }
    // Only Respuesta::Si gives true, so closing the box without choosing must not be reported as
    // Si.
    bool preguntaSiNo(const QString& texto, Icono icono = Icono::Pregunta, const QString& titulo = TITULO)
    {
        return pregunta(icono, texto, Botones::SiNo, titulo) == Respuesta::Si;
    }
};
