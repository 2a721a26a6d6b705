/*
 * Runs an external converter on a Word document and keeps the result in a cache folder beside a
 * stamp of the document's size and time. The work starts in inicia, which settles at once on a
 * missing document or a valid cache and otherwise launches LibreOffice or catdoc. Both programs
 * share one QProcess and one timer, and both end in procesoTerminado, which stores the result,
 * falls back from LibreOffice to catdoc, or gives up. Each path finishes in termina, which fixes
 * the final state and emits the signal.
 */
#include "transfer/logica/ConversionManual.h"

#include "platform/archivos/ArchivoAparte.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace
{
// The order of the names is the order of preference: with "soffice" absent and "libreoffice" on
// the path, the second one is returned. Empty when none is found.
QString primeroInstalado(std::initializer_list<const char*> nombres)
{
    for (const char* nombre : nombres) {
        const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(nombre));
        if (!ruta.isEmpty())
            return ruta;
    }
    return {};
}

// A file that cannot be opened reads as empty, so a missing stamp simply matches no document.
QByteArray leeTodo(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Under a fresh name put in place when whole: a link at the name is replaced, and a full disk leaves
// the cache without the file rather than with half of it.
bool escribeTodo(const QString& ruta, const QByteArray& bytes)
{
    return ArchivoAparte(ruta).escribeEntero(bytes, ArchivoAparte::Disco::SinEsperar);
}
} // namespace

ConversionManual::Convertidores ConversionManual::instalados()
{
    Convertidores c;
    c.libreOffice = primeroInstalado({"soffice", "libreoffice"});
    c.catdoc = primeroInstalado({"catdoc"});
    return c;
}

ConversionManual::ConversionManual(QString documento, QString carpetaCache, Convertidores convertidores,
                                   QObject* padre)
    : QObject(padre), m_documento(std::move(documento)), m_cache(std::move(carpetaCache)),
      m_convertidores(std::move(convertidores))
{
    m_limite.setSingleShot(true);
    // A killed process ends as a crash, so the time limit reaches procesoTerminado as a failure
    // through the finished signal below.
    connect(&m_limite, &QTimer::timeout, this, [this] { m_proceso.kill(); });
    connect(&m_proceso, &QProcess::finished, this, [this](int codigo, QProcess::ExitStatus estado) {
        procesoTerminado(estado == QProcess::NormalExit && codigo == 0);
    });
    // A program that never started emits no finished signal, so that case is handled here. The
    // other errors are left out: a crash also emits finished and would otherwise be handled twice.
    connect(&m_proceso, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            procesoTerminado(false);
    });
}

// The signals are cut before the kill; otherwise the end of the process would enter
// procesoTerminado during destruction and could launch catdoc. The wait is bounded to 5 seconds.
ConversionManual::~ConversionManual()
{
    m_proceso.disconnect(this);
    if (m_proceso.state() != QProcess::NotRunning) {
        m_proceso.kill();
        m_proceso.waitForFinished(5000);
    }
}

QString ConversionManual::mensaje() const
{
    switch (m_tipo) {
    case Tipo::EnCurso:
        return QStringLiteral("Preparando el manual de SAAI M3, espera un momento...");
    case Tipo::SinDocumento:
        return QStringLiteral("No se encuentra el manual de SAAI M3 (%1) en la carpeta del programa.")
            .arg(QDir::toNativeSeparators(m_documento));
    case Tipo::SinConvertidor:
        return QStringLiteral("No se puede mostrar el manual de SAAI M3: falta un convertidor de documentos de Word. "
                              "Instala LibreOffice (paquete libreoffice-writer-nogui) o catdoc.");
    case Tipo::Fallo:
        return QStringLiteral("No se pudo leer el manual de SAAI M3 (%1).").arg(QDir::toNativeSeparators(m_documento));
    case Tipo::Html:
    case Tipo::Texto:
        return {};
    }
    return {};
}

// The signal may be emitted before this returns (missing document, cached result, no converter),
// so listeners must connect first. An object that has reached a final state does not start again.
void ConversionManual::inicia()
{
    if (m_tipo != Tipo::EnCurso || m_proceso.state() != QProcess::NotRunning)
        return;
    if (!QFileInfo(m_documento).isFile())
        return termina(Tipo::SinDocumento);
    // The cache is tried before the converters are looked at, so an earlier result can still be
    // shown on a machine that no longer has one.
    if (tomaCache())
        return;
    if (m_convertidores.libreOffice.isEmpty() && m_convertidores.catdoc.isEmpty())
        return termina(Tipo::SinConvertidor);
    if (!QDir().mkpath(m_cache))
        return termina(Tipo::Fallo);
    if (!m_convertidores.libreOffice.isEmpty())
        conLibreOffice();
    else
        conCatdoc();
}

// Only the last suffix of the document is dropped: "manual.v2.doc" with ".html" gives
// "manual.v2.html" in the cache folder.
QString ConversionManual::archivoCache(const QString& extension) const
{
    return m_cache + QLatin1Char('/') + QFileInfo(m_documento).completeBaseName() + extension;
}

// The document's size and time, and the kind of result made from it.
QString ConversionManual::sello() const
{
    const QFileInfo info(m_documento);
    return QStringLiteral("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

// A document of 20480 bytes changed at millisecond 5000 gives "20480 5000 html". tomaCache
// compares the whole text, so this format and the one it builds must stay the same.
void ConversionManual::guardaSello(const QString& clase) const
{
    escribeTodo(archivoCache(QStringLiteral(".sello")), (sello() + QLatin1Char(' ') + clase).toUtf8());
}

// A stamp alone is not enough: the result file must exist too, or the conversion is made again. On
// success the object is already in its final state when this returns true.
bool ConversionManual::tomaCache()
{
    const QString guardado = QString::fromUtf8(leeTodo(archivoCache(QStringLiteral(".sello"))));
    if (guardado == sello() + QStringLiteral(" html") && QFileInfo(archivoCache(QStringLiteral(".html"))).isFile()) {
        m_ruta = archivoCache(QStringLiteral(".html"));
        termina(Tipo::Html);
        return true;
    }
    if (guardado == sello() + QStringLiteral(" texto") && QFileInfo(archivoCache(QStringLiteral(".txt"))).isFile()) {
        m_texto = QString::fromUtf8(leeTodo(archivoCache(QStringLiteral(".txt"))));
        termina(Tipo::Texto);
        return true;
    }
    return false;
}

void ConversionManual::conLibreOffice()
{
    m_porLibreOffice = true;
    // The output folder lies inside the cache, so the finished files only need renaming into
    // place.
    m_salida = std::make_unique<QTemporaryDir>(m_cache + QStringLiteral("/conversion-XXXXXX"));
    // A profile of its own, so that a LibreOffice the user has open does not take the job.
    const QString perfil = QUrl::fromLocalFile(m_cache + QStringLiteral("/perfil")).toString();
    m_proceso.setProgram(m_convertidores.libreOffice);
    m_proceso.setArguments({QStringLiteral("--headless"), QStringLiteral("--norestore"),
                            QStringLiteral("-env:UserInstallation=") + perfil, QStringLiteral("--convert-to"),
                            QStringLiteral("html"), QStringLiteral("--outdir"), m_salida->path(), m_documento});
    m_proceso.setProcessChannelMode(QProcess::MergedChannels);
    // Seconds to milliseconds: the default of 180 gives 180000. A fallback to catdoc starts the
    // limit afresh.
    m_limite.start(m_convertidores.segundosMaximos * 1000);
    m_proceso.start();
}

void ConversionManual::conCatdoc()
{
    m_porLibreOffice = false;
    m_salida.reset();
    m_proceso.setProgram(m_convertidores.catdoc);
    // The text is asked for in UTF-8 because procesoTerminado decodes it, and tomaCache later
    // reads it back, as UTF-8.
    m_proceso.setArguments({QStringLiteral("-w"), QStringLiteral("-d"), QStringLiteral("utf-8"), m_documento});
    // Error output is kept apart here, since standard output is itself the document's text and a
    // warning must not end up in it.
    m_proceso.setProcessChannelMode(QProcess::SeparateChannels);
    m_limite.start(m_convertidores.segundosMaximos * 1000);
    m_proceso.start();
}

void ConversionManual::procesoTerminado(bool correcto)
{
    m_limite.stop();
    if (m_porLibreOffice) {
        m_proceso.readAll();
        const QString html = m_salida->path() + QLatin1Char('/') + QFileInfo(m_documento).completeBaseName() +
                             QStringLiteral(".html");
        // A clean exit code does not prove that a file was written; a missing file has size 0 and
        // counts as a failure, like an empty one.
        if (correcto && QFileInfo(html).size() > 0) {
            // The pictures keep the names the HTML gives them; what an earlier conversion left goes first.
            const QDir cache(m_cache);
            const QString base = QFileInfo(m_documento).completeBaseName();
            // QFile::rename does not overwrite an existing file, so the old HTML and pictures must
            // be gone before the new ones are moved.
            for (const QString& viejo :
                 cache.entryList({base + QStringLiteral("_html_*"), base + QStringLiteral(".html")}, QDir::Files))
                QFile::remove(cache.filePath(viejo));
            const QDir salida(m_salida->path());
            for (const QString& nombre : salida.entryList(QDir::Files))
                QFile::rename(salida.filePath(nombre), cache.filePath(nombre));
            m_salida.reset();
            m_ruta = archivoCache(QStringLiteral(".html"));
            // The stamp is written after the files are moved, so it describes a result that has
            // had its turn to be put in place.
            guardaSello(QStringLiteral("html"));
            return termina(Tipo::Html);
        }
        m_salida.reset();
        if (!m_convertidores.catdoc.isEmpty())
            return conCatdoc();
        return termina(Tipo::Fallo);
    }
    const QByteArray salida = m_proceso.readAllStandardOutput();
    m_proceso.readAllStandardError();
    // Output of nothing but white space counts as a failure, and neither text nor stamp is stored
    // for it.
    if (!correcto || salida.trimmed().isEmpty())
        return termina(Tipo::Fallo);
    m_texto = QString::fromUtf8(salida);
    escribeTodo(archivoCache(QStringLiteral(".txt")), salida);
    guardaSello(QStringLiteral("texto"));
    termina(Tipo::Texto);
}

// The state is set before the signal so that a listener reads the final one; callers fill m_ruta
// or m_texto before calling this.
void ConversionManual::termina(Tipo tipo)
{
    m_tipo = tipo;
    emit terminada();
}
