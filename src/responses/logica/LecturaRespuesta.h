#pragma once

#include "responses/logica/Catalogo.h"
#include "platform/comun/Error.h"
#include "responses/logica/ArchivoRespuesta.h"
#include "responses/logica/ContextoLectura.h"
#include "responses/logica/ResultadosLectura.h"
#include "responses/logica/TipoRespuesta.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The reading that the kinds' readers share: the answer from its kind's answer folder, each line
// handed in file order to the kind's layout, a failure ending the reading at its line; and the sent
// file shown in the detail box. A reader brings its layout and its texts.
namespace LecturaRespuesta
{
// Adds the rows of one line of the answer (none, one or several).
using FilasDeLinea = Fallo (*)(QByteArrayView linea, QList<FilaResultado>& filas);
// Appends the review text of one line of the answer, its errors explained from the catalogue.
using TextoDeLinea = Fallo (*)(QByteArrayView linea, ConsultasCatalogo& catalogo, QString& cuerpo);
// The text of the detail box made from the sent file's lines.
using FormaDetalle = QString (*)(const QList<QByteArray>& lineas);

// Empties the list and adds the rows of each line. False when the load ended early: carga.fallo then
// says why and where, and the rows of the lines before stay.
bool cargaFilas(TipoRespuesta tipo, const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                CargaRevision& carga, FilasDeLinea filasDe);

// The body of the plain-text review; on a failure, the text of the lines before it.
CuerpoRevision cuerpo(TipoRespuesta tipo, const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                      ConsultasCatalogo& catalogo, TextoDeLinea textoDe);

// Shows the sent file of that name, from the kind's send folder, in the detail box; a file that is
// missing (or an empty name: none was found) ends the load with its failure and an empty box.
void muestraEnviado(TipoRespuesta tipo, const QString& nombre, const ContextoLectura& contexto, CargaRevision& carga,
                    FormaDetalle forma);

// The same with the newest sent file of the answer's number named by its day of the year, as sent
// files are named (ArchivoJuliano::masReciente).
void muestraEnviadoDelDia(TipoRespuesta tipo, const ArchivoRespuesta& respuesta, const ContextoLectura& contexto,
                          CargaRevision& carga, FormaDetalle forma);
} // namespace LecturaRespuesta
