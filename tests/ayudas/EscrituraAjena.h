#pragma once

#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

// For tests: a write into the database file by another program (the sqlite3 shell), as another
// workstation makes it. What the shell said when it could not write; empty when it wrote.
inline QString escribeDesdeOtroProceso(const QString& rutaBd, const QString& sql)
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        return QStringLiteral("no está el programa sqlite3");
    QProcess proceso;
    proceso.start(shell, {QStringLiteral("-bail"), rutaBd, sql});
    if (!proceso.waitForFinished(30000))
        return QStringLiteral("sqlite3 no terminó");
    if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        return QString::fromLocal8Bit(proceso.readAllStandardError()) + QStringLiteral(" (salida %1)").arg(proceso.exitCode());
    return {};
}

// For tests: the script of a print preview during which another program adds an erroresb entry;
// resultado then holds what escribeDesdeOtroProceso said.
inline auto escribeDuranteLaVistaPrevia(const QString& rutaBd, QString& resultado)
{
    resultado = QStringLiteral("sin vista previa");
    return [rutaBd, &resultado](QDialog& d) {
        resultado = d.objectName() == QLatin1String("vistaPrevia")
                        ? escribeDesdeOtroProceso(rutaBd, QStringLiteral("insert into erroresb (num_error, descripcion) "
                                                                         "values (900, 'Nueva');"))
                        : QStringLiteral("otro diálogo: ") + d.objectName();
    };
}
