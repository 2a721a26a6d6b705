/*
 * Cuts one line of a validation answer into a record. The second character tells a record from
 * free text, the first its class, and the length where the last fields stand.
 */
#include "responses/logica/RespuestaValidacion.h"

#include "responses/logica/Campos.h"
#include "responses/logica/Numeros.h"

namespace
{
constexpr qsizetype LARGO_LINEA_CINCO = 21;
}

RespuestaValidacion RespuestaValidacion::lee(QByteArrayView linea)
{
    using Campos::columnas;
    RespuestaValidacion r;
    // A digit in column 2 also proves that linea[0] exists for the switch below.
    if (!Numeros::esDigito(Campos::caracter(linea, 2)))
        return r;
    r.pedimento = columnas(linea, 2, 7);
    switch (linea[0]) {
    case 'E':
        r.clase = Clase::Error;
        break;
    case 'A':
        r.clase = Clase::Advertencia;
        break;
    case 'F':
        r.clase = Clase::Firma;
        r.firma = columnas(linea, 9, 8);
        return r;
    default:
        r.clase = Clase::Otra;
        return r;
    }
    r.registro = columnas(linea, 9, 3);
    // Without a number in columns 12-15, an error or warning keeps only pedimento and registro.
    r.conLinea = Numeros::esNumero(columnas(linea, 12, 4));
    if (!r.conLinea)
        return r;
    // In a long line the línea takes five columns and every later field moves one to the right.
    const qsizetype d = linea.size() >= LARGO_LINEA_CINCO ? 1 : 0;
    // With 20 characters the número is in columns 19-20; with 21 it is in 20-21, and the línea in
    // 12-16.
    r.digitosLinea = 4 + int(d);
    r.linea = columnas(linea, 12, 4 + d);
    r.tipo = columnas(linea, 16 + d, 1);
    r.campo = columnas(linea, 17 + d, 2);
    r.numero = columnas(linea, 19 + d, 2);
    return r;
}
