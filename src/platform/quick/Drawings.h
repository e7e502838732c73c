#pragma once

/// The plates and other drawings that pictures show, rasterised once for every picture of the same drawing.
namespace Taleon::Drawings {

/// By default about ten of the phone's screens, so that the buttons, tags and bubbles of a screen that comes back are
/// not drawn again.
constexpr int KEPT_AREA = 20'000'000;

/// How many square units of the drawings asked for last are kept once no picture shows them.
void Keep(int squareUnits);

} // namespace Taleon::Drawings
