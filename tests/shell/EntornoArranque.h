#pragma once

#include "ayudas/BdPrueba.h"

#include <QTemporaryDir>

// For tests: a program folder with Zuvuzo.ini, a database folder with the demo row, a private "C:\"
// and a settings folder, all in one temporary folder.
class EntornoArranque
{
public:
    EntornoArranque()
    {
        m_rutaBd = BdPrueba::creaBase(bd(), {BdPrueba::filaParametrosDemo(m_dir.filePath(QStringLiteral("datos")))});
        escribeIni("BDDATOS=" + bd().toUtf8() + "\r\n");
        BdPrueba::escribeArchivo(ajustes() + QStringLiteral("/Zuvuzo.conf"),
                                 "[rutas]\nraiz_c=" + raizC().toUtf8() + "\n");
    }

    QString programa() const { return m_dir.filePath(QStringLiteral("programa")); }
    QString bd() const { return m_dir.filePath(QStringLiteral("bd")); }
    QString raizC() const { return m_dir.filePath(QStringLiteral("C")); }
    QString ajustes() const { return m_dir.filePath(QStringLiteral("ajustes")); }
    const QString& rutaBd() const { return m_rutaBd; }

    void escribeIni(const QByteArray& contenido) const
    {
        BdPrueba::escribeArchivo(programa() + QStringLiteral("/Zuvuzo.ini"), contenido);
    }
    void sql(const QString& texto) const { BdPrueba::ejecutaSql(m_rutaBd, texto); }
    QStringList columna(const QString& consulta) const { return BdPrueba::consultaColumna(m_rutaBd, consulta); }

    // The whole file, to show that a failed start-up wrote nothing.
    QByteArray contenidoBd() const { return BdPrueba::leeArchivo(m_rutaBd); }

private:
    QTemporaryDir m_dir;
    QString m_rutaBd;
};
