#pragma once

#include "ayudas/DiscoPequeno.h"
#include "platform/ajustes/Ajustes.h"

#include <QTemporaryDir>

#include <optional>

// For tests: the settings folder on a small disk of its own, the addend 12 saved, then the disk
// filled to the last byte.
struct AjustesEnDiscoLleno
{
    QTemporaryDir dir;
    DiscoPequeno disco{dir.filePath(QStringLiteral("ajustes"))};
    std::optional<Ajustes> ajustes;

    // false where the disk cannot be made or filled.
    bool prepara()
    {
        if (!disco.monta())
            return false;
        ajustes.emplace(disco.carpeta(), false);
        return !ajustes->ponSumandoCifrado(12) && disco.llena();
    }
};

// In a test: the settings on a full disk, or the test skipped where it cannot be made (not root).
#define ZV_AJUSTES_EN_DISCO_LLENO(entorno)                                                                       \
    do {                                                                                                         \
        if (::geteuid() != 0)                                                                                    \
            GTEST_SKIP() << "un disco pequeño (tmpfs) pide root";                                                \
        ASSERT_TRUE((entorno).prepara());                                                                        \
    } while (false)
