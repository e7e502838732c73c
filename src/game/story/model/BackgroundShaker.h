#pragma once

#include "platform/base/Enums.h"
#include "platform/base/Geometry.h"

namespace Taleon {

enum class ShakeType { POSITION, ROTATION, SCALE };
ENUM_TABLE(ShakeType, POSITION, ROTATION, SCALE)

namespace ShakeTypeUtil {

/// Ignores case.
std::optional<ShakeType> TryParse(const QString& text);
QStringList GetNames();

} // namespace ShakeTypeUtil

/// One shake of the background, made from a script's milliseconds and percentages.
struct BackgroundShaker {
    /// An unknown type shakes the position.
    BackgroundShaker(const QString& type, bool hideActor, int durationMs, int forceX, int forceY, int vibrato,
                     int random, bool fadeOut);

    Taleon::ShakeType ShakeType;
    bool HideActor;
    /// In seconds.
    float Duration;
    /// Z repeats Y, so that a rotation has a force too.
    Vector3 Force;
    int Vibrato;
    int Random;
    bool FadeOut;
};

} // namespace Taleon
