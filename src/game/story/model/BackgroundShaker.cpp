/*
 * Converts a script's shake settings into seconds and fractions, and maps shake types to and from
 * their names.
 */
#include "game/story/model/BackgroundShaker.h"

namespace Taleon {
namespace {

constexpr float MILLISEC_IN_SEC = 1000;
constexpr float FORCE_COEF = 100;

} // namespace

std::optional<ShakeType> ShakeTypeUtil::TryParse(const QString& text) {
    return ParseEnum<ShakeType>(text);
}

QStringList ShakeTypeUtil::GetNames() {
    QStringList names;
    for (const ShakeType type : EnumValues<ShakeType>()) {
        names.append(EnumName(type));
    }
    return names;
}

// The casts to float keep the fractions: 1500 ms become 1.5 seconds, and forces of 50 and 20
// become 0.5, 0.2 and 0.2. No number is clamped.
BackgroundShaker::BackgroundShaker(const QString& type, bool hideActor, int durationMs, int forceX, int forceY,
                                   int vibrato, int random, bool fadeOut)
    : ShakeType(ShakeTypeUtil::TryParse(type).value_or(Taleon::ShakeType::POSITION)),
      HideActor(hideActor),
      Duration(float(durationMs) / MILLISEC_IN_SEC),
      Force{float(forceX) / FORCE_COEF, float(forceY) / FORCE_COEF, float(forceY) / FORCE_COEF},
      Vibrato(vibrato),
      Random(random),
      FadeOut(fadeOut) {}

} // namespace Taleon
