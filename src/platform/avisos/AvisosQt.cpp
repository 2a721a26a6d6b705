/*
 * Turns each message or question into a modal QMessageBox built for that one call, and translates
 * icons and answers between Avisos and Qt. The calls return once the user has closed the box.
 */
#include "platform/avisos/AvisosQt.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace
{
QMessageBox::Icon iconoQt(Avisos::Icono icono)
{
    switch (icono) {
    case Avisos::Icono::Ninguno:
        return QMessageBox::NoIcon;
    case Avisos::Icono::Informacion:
        return QMessageBox::Information;
    case Avisos::Icono::Advertencia:
        return QMessageBox::Warning;
    case Avisos::Icono::Critico:
        return QMessageBox::Critical;
    case Avisos::Icono::Pregunta:
        return QMessageBox::Question;
    }
    // Reached only by a value outside the enum.
    return QMessageBox::NoIcon;
}
} // namespace

void AvisosQt::muestra(Icono icono, const QString& texto, const QString& titulo)
{
    QMessageBox caja(iconoQt(icono), titulo, texto, QMessageBox::Ok, m_padre);
    // Qt would otherwise guess the format, and a text with "<b>" in it could be shown as markup.
    caja.setTextFormat(Qt::PlainText);
    caja.exec();
}

Avisos::Respuesta AvisosQt::pregunta(Icono icono, const QString& texto, Botones botones, const QString& titulo)
{
    const auto estandar = botones == Botones::SiNo ? QMessageBox::Yes | QMessageBox::No
                                                   : QMessageBox::Retry | QMessageBox::Cancel;
    QMessageBox caja(iconoQt(icono), titulo, texto, estandar, m_padre);
    caja.setTextFormat(Qt::PlainText);
    // Only the label changes: the button keeps its standard code, which the switch below relies
    // on. The choice must match the one in estandar, or button() would return null.
    caja.button(botones == Botones::SiNo ? QMessageBox::Yes : QMessageBox::Retry)->setText(
        botones == Botones::SiNo ? QStringLiteral("&Sí") : QStringLiteral("&Reintentar"));
    caja.button(botones == Botones::SiNo ? QMessageBox::No : QMessageBox::Cancel)->setText(
        botones == Botones::SiNo ? QStringLiteral("&No") : QStringLiteral("&Cancelar"));
    switch (caja.exec()) {
    case QMessageBox::Yes:
        return Respuesta::Si;
    case QMessageBox::Retry:
        return Respuesta::Reintentar;
    case QMessageBox::Cancel:
        return Respuesta::Cancelar;
    // Takes in the No button, and Escape in a yes/no box.
    default:
        return Respuesta::No;
    }
}
