/*
 * Creates PDF files under unused names and fills them through the caller's drawing function.
 * escribe takes the open file from crea, lends it to a writer, and checks the device once the
 * writer is gone; after any failure it removes the file.
 */
#include "platform/impresion/ArchivoPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>

namespace
{
constexpr int MAXIMO_INTENTOS = 1000;

QString nombreSeguro(const QString& documento)
{
    QString nombre;
    // Accented letters lose their accents: "Revisión" gives "Revision".
    for (const QChar c : documento.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // The limit of 128 is needed because isLetterOrNumber accepts letters of every script.
        // Slashes become "_" too, so the name cannot lead into another folder.
        const bool valido = (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.' || c == u'-' || c == u'_';
        nombre += valido ? c : QChar(u'_');
    }
    // A leading dot would hide the file.
    while (nombre.startsWith(u'.'))
        nombre.remove(0, 1);
    // A name made only of dots, such as "...", is empty by now.
    return nombre.isEmpty() ? QStringLiteral("documento") : nombre;
}
} // namespace

Resultado<std::unique_ptr<QFile>> ArchivoPdf::crea(const QString& carpeta, const QString& documento,
                                                   const QDateTime& momento)
{
    const QFileInfo info(carpeta);
    if (carpeta.isEmpty() || !info.isDir())
        return Error{NumeroError::RUTA_NO_ENCONTRADA,
                     QStringLiteral("No existe la carpeta de los archivos PDF: %1").arg(carpeta)};
    const QString base = QDir(carpeta).filePath(nombreSeguro(documento) + momento.toString(u"-yyyyMMdd-HHmmss"));
    QString ultimoError;
    // The moment has a resolution of one second, so a repeated document can meet its own name. The
    // attempts run from "base.pdf" to "base-2.pdf" and on up to "base-1000.pdf".
    for (int intento = 1; intento <= MAXIMO_INTENTOS; ++intento) {
        const QString ruta = intento == 1 ? base + QStringLiteral(".pdf") : QStringLiteral("%1-%2.pdf").arg(base).arg(intento);
        auto archivo = std::make_unique<QFile>(ruta);
        // NewOnly makes the existence test and the creation one step, so a file that appears in
        // between is not truncated.
        if (archivo->open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            return archivo;
        ultimoError = archivo->errorString();
        // The open failed although the name is free, so another number would not help.
        if (!QFileInfo::exists(ruta))
            break;
    }
    return Error{NumeroError::PERMISO_DENEGADO,
                 QStringLiteral("No se puede crear el archivo PDF en la carpeta %1: %2").arg(carpeta, ultimoError)};
}

Resultado<QString> ArchivoPdf::escribe(const QString& carpeta, const QString& documento, const QPageLayout& pagina,
                                       const std::function<Fallo(QPdfWriter&)>& dibuja)
{
    auto archivo = crea(carpeta, documento);
    if (!archivo)
        return archivo.error();
    QFile& destino = **archivo;
    Fallo fallo;
    {
        // The block ends the writer before destino is flushed and closed, so whatever it writes
        // last is covered by the check below.
        QPdfWriter escritor(&destino);
        escritor.setPageLayout(pagina);
        escritor.setTitle(documento);
        escritor.setCreator(QStringLiteral("Zuvuzo"));
        fallo = dibuja(escritor);
    }
    // A failure from dibuja takes precedence. QFile buffers its writes, so a full disk may show
    // only at the flush.
    if (!fallo && (!destino.flush() || destino.error() != QFileDevice::NoError))
        fallo = Error{NumeroError::DISPOSITIVO_NO_DISPONIBLE,
                      QStringLiteral("No se pudo escribir el archivo %1: %2").arg(destino.fileName(), destino.errorString())};
    destino.close();
    if (fallo) {
        destino.remove();
        return *fallo;
    }
    return destino.fileName();
}
