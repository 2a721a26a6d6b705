#pragma once

#include "platform/comun/Error.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The three fields of one line of a push file. Each "|" ends the field before it; other characters go
// to the field under way; text after the last "|" and every field after the third are ignored.
struct CamposPush
{
    // Nothing for a field that the line does not end.
    std::array<std::optional<QString>, 3> campos;

    const std::optional<QString>& operator[](int i) const { return campos[static_cast<std::size_t>(i)]; }
};

// The fields of a line of Windows-1252 text. More than 255 "|" overflow the field count (error 6).
Resultado<CamposPush> separaCamposPush(const QByteArray& linea);
