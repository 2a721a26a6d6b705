#pragma once

#include <QWidget>

class ConversionManual;
class MapaRutas;
class QPushButton;
class QTextBrowser;

// "Manual de SAAI M3": the manual SAAIM3.DOC of the program's folder, converted once per run and
// shown in the window. "CERRAR" and the close box only hide it, so it keeps the reader's place.
class frmManuales final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmManuales)

public:
    static constexpr const char* DOCUMENTO = "SAAIM3.DOC";

    // The manual's converted copies go to a folder of the work folder.
    explicit frmManuales(const MapaRutas& rutas, QWidget* padre = nullptr);
    // For tests: with the converters they choose.
    frmManuales(const MapaRutas& rutas, ConversionManual* conversion, QWidget* padre = nullptr);
    ~frmManuales() override;

    void Command1_Click();
    ConversionManual& conversion() { return *m_conversion; }

    struct Controles
    {
        QTextBrowser* webDetalle = nullptr;
        QPushButton* Command1 = nullptr;
    };
    const Controles& controles() const { return ui; }

    static QString documento(const MapaRutas& rutas);
    static QString carpetaCache(const MapaRutas& rutas);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void construyeUi();
    void Form_Load();
    void muestra();

    ConversionManual* m_conversion;
    Controles ui;
};
