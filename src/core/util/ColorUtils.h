#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// A colour as stored data carries it.
struct CustomColor {
    int R = 0;
    int G = 0;
    int B = 0;

    static constexpr auto FIELDS = Fields(FIELD(R), FIELD(G), FIELD(B));
};

namespace ColorUtils {

/// Reads #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a colour's name; anything else is transparent black.
QColor FromHex(const QString& text);
/// Opaque, from the low eight bits of each component.
QColor FromCustomColor(const CustomColor& color);

} // namespace ColorUtils
} // namespace Taleon
