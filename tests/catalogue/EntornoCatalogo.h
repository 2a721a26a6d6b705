#pragma once

#include "ayudas/BdPrueba.h"
#include "catalogue/logica/FilaCatalogo.h"

#include <QTemporaryDir>

// For tests: a database file with the search tests' catalogue in a temporary folder.
class EntornoCatalogo
{
public:
    EntornoCatalogo()
        : m_ruta(BdPrueba::creaBase(m_dir.path(),
                                    {QString::fromUtf8(BdPrueba::leeArchivo(QStringLiteral(ZV_DATOS_CATALOGO
                                                                                           "/catalogo_busqueda.sql")))}))
    {
    }

    const QString& ruta() const { return m_ruta; }
    void sql(const QString& texto) const { BdPrueba::ejecutaSql(m_ruta, texto); }
    QStringList columna(const QString& consulta) const { return BdPrueba::consultaColumna(m_ruta, consulta); }

    // Each row as "id|key 1|key 2|key 3|key 4|description".
    static QStringList textos(const QList<FilaCatalogo>& filas)
    {
        QStringList lista;
        for (const FilaCatalogo& f : filas)
            lista.append(QStringList{f.id, f.claves[0], f.claves[1], f.claves[2], f.claves[3], f.descripcion}.join(
                QLatin1Char('|')));
        return lista;
    }

private:
    QTemporaryDir m_dir;
    QString m_ruta;
};
