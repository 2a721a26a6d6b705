#pragma once

#include <QList>
#include <QString>

#include <array>

// The rows of the printout benchmark, the same for the program and its peer: a Saai M3 catalogue
// of 50,000 entries, keys spread over their ranges, descriptions of 40 to 239 characters.
struct FilaBench
{
    std::array<QString, 4> claves;
    QString descripcion;
};

inline QList<FilaBench> filasBench()
{
    constexpr int FILAS = 50000;
    const QString palabras = QString::fromUtf8("CAMPO INVÁLIDO EN LA SECCIÓN ").repeated(9);
    QList<FilaBench> filas;
    filas.reserve(FILAS);
    for (qint64 i = 1; i <= FILAS; ++i)
        filas.append({{QString::number(1 + (i * 13) % 5), QString::number((i * 104729) % 700),
                       QString::number(500 + (i * 7919) % 60), QString::number((i * 31) % 40)},
                      palabras.left(40 + i % 200)});
    return filas;
}
