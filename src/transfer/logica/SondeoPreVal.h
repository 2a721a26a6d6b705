#pragma once

#include "platform/comun/Error.h"
#include "transfer/logica/AccionesPreVal.h"
#include "transfer/logica/FilasTransferencia.h"

#include <QSet>
#include <QStringList>

#include <utility>

class ClienteFtp;

// The answer polling of the transfer window, one tick at a time on its polling control: one session
// per tick, every awaited answer asked for under its expected name, each arrived answer filed in its
// answer folder and shown on the send list, the finished reception rows removed, the timer stopped
// when nothing is awaited. The server is only read.
class SondeoPreVal final
{
public:
    static constexpr int INTERVALO_INICIAL = 2000;
    static constexpr int INTERVALO = 5000;

    SondeoPreVal(AccionesPreVal acciones, ClienteFtp& eftpRecepcion);
    SondeoPreVal(const SondeoPreVal&) = delete;
    SondeoPreVal& operator=(const SondeoPreVal&) = delete;

    // The timer's tick. A tick that comes while another runs, or while its failure message is open,
    // does nothing.
    void tmrPreVal_Timer();

    // "Detener": after asking, the polling stops, its session closes (ending a tick under way) and the
    // reception list empties. Nothing while the polling is off.
    void detener();

    bool enCurso() const { return m_enCurso; }
    // Ends the tick under way: its server operation fails with 1000 and the tick closes its session.
    void cancela();

private:
    enum class Cual
    {
        Primera,
        Segunda,
    };
    using Id = ListaRecepcion::Id;

    Fallo sondea();
    Fallo recibe(Id id, Cual cual);
    void quitaTerminadas();

    AccionesPreVal m_acciones;
    ClienteFtp& m_ftp;
    // Answers whose filing failed and was reported: reported once, asked for again at every tick.
    QSet<std::pair<Id, int>> m_copiasReportadas;
    QStringList m_copiasFallidas;
    bool m_enCurso = false;
    bool m_cancelado = false;
};
