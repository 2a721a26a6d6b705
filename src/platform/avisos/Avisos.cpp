/*
 * Holds the default title that the shorthand calls in Avisos share.
 */
#include "platform/avisos/Avisos.h"

const QString Avisos::TITULO = QStringLiteral("VELTRANO");
