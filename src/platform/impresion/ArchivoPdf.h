#pragma once

#include "platform/comun/Error.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>
#include <memory>

class QPageLayout;
class QPdfWriter;

namespace ArchivoPdf
{
// A new PDF file in the folder, open for writing and readable by the user alone from its creation.
// Its name is the document's name (letters without accents, digits, ".", "-" and "_" kept, anything
// else made "_"), the moment and, when that name is taken, a number: no file is ever overwritten.
// Error 76 for a folder that does not exist, 70 for one that cannot be written.
Resultado<std::unique_ptr<QFile>> crea(const QString& carpeta, const QString& documento,
                                       const QDateTime& momento = QDateTime::currentDateTime());

// Writes a new PDF file in the folder: dibuja draws its pages on the writer. The file's path, or the
// failure, and then no file is left.
Resultado<QString> escribe(const QString& carpeta, const QString& documento, const QPageLayout& pagina,
                           const std::function<Fallo(QPdfWriter&)>& dibuja);
} // namespace ArchivoPdf
