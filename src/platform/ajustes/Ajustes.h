#pragma once

#include "platform/comun/Error.h"

#include <QString>

// Settings kept outside the database, in the user's configuration folder, in a file only the user
// can read (it holds the addend that unscrambles the stored passwords). The update account's
// password lives in the desktop keyring; where none runs, in a file only the user can read.
class Ajustes final
{
public:
    static constexpr int SUMANDO_PREDETERMINADO = 10;
    static constexpr int SUMANDO_MAXIMO = 255;
    static constexpr int SEGUNDOS_CONEXION_PREDETERMINADOS = 30;
    static constexpr int SEGUNDOS_INACTIVIDAD_PREDETERMINADOS = 60;
    // Far above any real answer or catalogue edition.
    static constexpr int TOPE_DESCARGA_MB_PREDETERMINADO = 512;

    // carpeta: where the settings file lives; empty for the user's configuration folder.
    // usaLlavero false keeps the password in the private file only (tests, machines without a keyring).
    explicit Ajustes(QString carpeta = {}, bool usaLlavero = true);

    QString usuarioActualizacion() const;
    Fallo ponUsuarioActualizacion(const QString& usuario);

    QString claveActualizacion() const;
    bool ponClaveActualizacion(const QString& clave);
    // The private file that holds that password where no keyring took it.
    QString archivoClaveActualizacion() const { return archivoClave(); }

    // The scrambler's addend; the built-in one when none is stored, or when the stored one is not
    // valid (start-up refuses that through leeSumandoCifrado).
    int sumandoCifrado() const;
    // The stored addend checked: error 13 when it is not a whole number, 6 when outside 0 to 255.
    Resultado<int> leeSumandoCifrado() const;
    Fallo ponSumandoCifrado(int sumando);

    // The folder that stands for "C:\".
    QString raizC() const;
    Fallo ponRaizC(const QString& carpeta);

    int segundosConexion() const;
    int segundosInactividad() const;
    Fallo ponSegundosConexion(int segundos);
    Fallo ponSegundosInactividad(int segundos);

    // The largest download, in MiB: past it a transfer stops and leaves nothing.
    int topeDescargaMb() const;
    Fallo ponTopeDescargaMb(int megas);

    // Where set, every printed document goes straight to a new PDF file in this folder, without a
    // window; empty for the print preview.
    QString carpetaPdf() const;
    Fallo ponCarpetaPdf(const QString& carpeta);

    // The paper of those PDF files: Letter where "papel" is "carta", A4 otherwise.
    bool papelCarta() const;
    Fallo ponPapelCarta(bool carta);

    // Sets one setting by name ("usuario_actualizacion", "sumando", "raiz_c", "segundos_conexion",
    // "segundos_inactividad", "tope_descarga_mb", "carpeta_pdf", "papel"); false for an unknown name, a
    // bad number or a file that could not be saved, its reason in motivo.
    bool ponPorNombre(const QString& nombre, const QString& valor, QString* motivo = nullptr);
    // The same with the failure: 5 for an unknown name or a bad number, 61 when the settings file no
    // longer fits on its disk, 70 when it cannot be written otherwise.
    Fallo guardaPorNombre(const QString& nombre, const QString& valor);

    const QString& carpeta() const { return m_carpeta; }

private:
    QString archivoAjustes() const;
    // The folder and the settings file made private when the program creates them; the settings
    // file, always the program's own, made private again when it was not.
    bool preparaArchivo() const;
    QString archivoClave() const;
    QString valor(const QString& clave, const QString& predeterminado) const;
    Fallo guarda(const QString& clave, const QString& valor);
    int entero(const QString& clave, int predeterminado, int minimo) const;

    QString m_carpeta;
    bool m_usaLlavero;
};
