#pragma once

#include <QString>

// What the transfer subsystem keeps for the whole run, beyond the shared state and beyond the life of
// one transfer window.
struct EstadoTransferencia
{
    // The ask flag as the server's payment-password file last gave it ("N" when none was read). The
    // password change writes this one back, not a flag that a send run raised because an
    // electronic-payment file was pending.
    QString ExigePassBanServidor = QStringLiteral("N");
};
