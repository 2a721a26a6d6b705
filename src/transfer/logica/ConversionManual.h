#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <memory>

class QTemporaryDir;

// Turns the Word manual into something a window can show: HTML by LibreOffice's headless
// conversion, which keeps its layout, or plain text by catdoc when LibreOffice is missing or fails.
// The result is cached in a folder of its own and made again only when the document changes. The
// conversion runs in the background; terminada() comes when its result is ready.
class ConversionManual final : public QObject
{
    Q_OBJECT

public:
    enum class Tipo
    {
        EnCurso,
        Html,           // ruta: the HTML file, its pictures beside it
        Texto,          // texto: the document's text
        SinDocumento,   // the document is not there
        SinConvertidor, // neither converter is installed
        Fallo,          // the converters could not read it
    };

    struct Convertidores
    {
        QString libreOffice; // the program, or empty when none is installed
        QString catdoc;
        int segundosMaximos = 180;
    };
    // The converters installed on this machine.
    static Convertidores instalados();

    ConversionManual(QString documento, QString carpetaCache, Convertidores convertidores = instalados(),
                     QObject* padre = nullptr);
    ~ConversionManual() override;

    // Starts the conversion, or takes the cached result at once.
    void inicia();

    Tipo tipo() const { return m_tipo; }
    const QString& ruta() const { return m_ruta; }
    const QString& texto() const { return m_texto; }
    // What the window says when there is nothing to show.
    QString mensaje() const;

signals:
    void terminada();

private:
    void conLibreOffice();
    void conCatdoc();
    void procesoTerminado(bool correcto);
    void termina(Tipo tipo);
    bool tomaCache();
    QString sello() const;
    void guardaSello(const QString& clase) const;
    QString archivoCache(const QString& extension) const;

    QString m_documento;
    QString m_cache;
    Convertidores m_convertidores;
    Tipo m_tipo = Tipo::EnCurso;
    QString m_ruta;
    QString m_texto;
    bool m_porLibreOffice = false;
    QProcess m_proceso;
    QTimer m_limite;
    std::unique_ptr<QTemporaryDir> m_salida;
};
