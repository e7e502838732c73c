#pragma once

namespace Taleon {

/// The actor names that scripts reserve.
namespace ActorNames {

inline constexpr QLatin1String HERO{"hero"};
inline constexpr QLatin1String AUTHOR{"author"};
/// The hero's thoughts.
inline constexpr QLatin1String THINK{"think"};

/// Such a voice never names a character.
inline bool IsVoice(const QString& actor) {
    return actor == AUTHOR || actor == THINK;
}

inline QString OrHero(const QString& actor) {
    return actor.isEmpty() ? QString(HERO) : actor;
}

} // namespace ActorNames

} // namespace Taleon
