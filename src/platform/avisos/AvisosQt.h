/*
 * Shows the messages of Avisos in Qt boxes above a replaceable parent window.
 */
#pragma once

#include "platform/avisos/Avisos.h"

class QWidget;

// The only code that opens a QMessageBox.
class AvisosQt final : public Avisos
{
public:
    explicit AvisosQt(QWidget* padre = nullptr) : m_padre(padre) {}
    // Affects later boxes only.
    void ponPadre(QWidget* padre) { m_padre = padre; }

    void muestra(Icono icono, const QString& texto, const QString& titulo) override;
    Respuesta pregunta(Icono icono, const QString& texto, Botones botones, const QString& titulo) override;

private:
    // Not owned: when set, it must exist whenever a box opens.
    QWidget* m_padre;
};
