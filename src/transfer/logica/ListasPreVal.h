#pragma once

#include "responses/logica/DespliegaRespuesta.h"
#include "transfer/logica/FilasTransferencia.h"

#include <QString>

#include <optional>

class Avisos;
class CamposConfiguracion;
class EstadoCompartido;
class QTimer;

// The transfer window's two lists and what the user does to them: adding an office file by
// double-click or by typing its name, removing rows with their questions, and choosing an arrived
// answer to review. A handler names its row by identity, so a row that a polling tick removed while
// a question was open is left alone.
class ListasPreVal final
{
public:
    using Id = ListaEnvio::Id;

    // sondeo: the polling timer, stopped and started around the removal of a reception row.
    ListasPreVal(EstadoCompartido& estado, const CamposConfiguracion& campos, Avisos& avisos, QTimer& sondeo);
    ListasPreVal(const ListasPreVal&) = delete;
    ListasPreVal& operator=(const ListasPreVal&) = delete;

    ListaEnvio& envio() { return m_envio; }
    ListaRecepcion& recepcion() { return m_recepcion; }

    // A pending row for an office file of that name, with its picture and its answers' server folders.
    FilaEnvio filaPendiente(const QString& nombre, std::optional<int> imagen) const;

    // A listed office file, unless the same name (same case) is already pending or it is not a sent
    // file of the send folder of its letter (as agregaTecleado checks it).
    void agregaDobleClic(const QString& nombre);
    // A name typed in the window, upper-cased, when it names a sent file of the send folder of its
    // letter; true when it was added.
    bool agregaTecleado(const QString& texto);

    // Removes a pending row after asking; an arrived answer is never removed this way.
    void quitaPendiente(std::optional<Id> seleccion);
    // Empties the send list after asking; true when it was emptied (the review goes with it).
    bool limpiaEnvio();
    // Removes a reception row after asking, its answers no longer awaited; the polling stops when none
    // is left and otherwise starts a full interval anew.
    void quitaRecepcion(std::optional<Id> seleccion);

    // The name of the arrived answer to review, when the row is one.
    std::optional<QString> respuestaElegida(std::optional<Id> seleccion) const;
    // Its plain-text review, the pre-validation answers read from the validation answer field as it
    // stands.
    std::optional<TextoRevision> revision(std::optional<Id> seleccion) const;

    static const QString TITULO_REVISION;

private:
    // Whether the name is a sent file's, in the send folder of its letter; the message when it is not.
    bool esArchivoParaEnviar(const QString& nombre) const;

    EstadoCompartido& m_estado;
    const CamposConfiguracion& m_campos;
    Avisos& m_avisos;
    QTimer& m_sondeo;
    ListaEnvio m_envio;
    ListaRecepcion m_recepcion;
};
