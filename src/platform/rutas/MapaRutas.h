#pragma once

#include <QString>

// The program's fixed Windows places on this machine, and the joining of a folder with a file name.
// "C:\" is a private folder of the user; "C:\VazadeRud" the folder VazadeRud inside it; the program's
// folder holds Zuvuzo.ini. No other code knows a drive letter.
class MapaRutas final
{
public:
    // The program's names of its two fixed folders.
    static inline const QString UNIDAD_C = QStringLiteral("C:");
    static inline const QString VAZADERUD = QStringLiteral("C:\\VazadeRud");

    MapaRutas(QString raizC, QString carpetaPrograma);

    const QString& raizC() const { return m_raizC; }
    QString carpetaTrabajo() const;
    const QString& carpetaPrograma() const { return m_carpetaPrograma; }

    // A folder as the program names it ("C:", "C:\VazadeRud", or a native folder of this machine).
    // A path under "C:" with a ".." part is refused: it maps to a place that can never exist, so it
    // fails as a folder that is not there fails, and never reaches outside the folder of "C:".
    QString carpeta(const QString& nombre) const;

    // The folder, then the file name, the name matched case-insensitively against the folder's
    // entries as Windows would; a name with no match keeps its spelling.
    QString archivo(const QString& carpeta, const QString& nombre) const;

    // Creates "C:\" and "C:\VazadeRud" when missing, each private (0700) like every folder made
    // above them; folders already there keep their permissions. False when one cannot be made.
    bool preparaRaiz() const;

private:
    QString m_raizC;
    QString m_carpetaPrograma;
};

// Native folder of the user's "C:\" when no setting names one.
QString raizCPredeterminada();
