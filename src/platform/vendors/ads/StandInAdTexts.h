#pragma once

#include <QVariantMap>

namespace Taleon {

/// What the stand-in's ads say. An ad network's own player speaks the device's language, not the game's: so do these,
/// in English where the device's language is none they know.
namespace StandInAdTexts {

/// By name: "badge", "banner", "close", "heading", "anyTime", "watch", "earned".
QVariantMap In(const QString& languageCode);

} // namespace StandInAdTexts

} // namespace Taleon
