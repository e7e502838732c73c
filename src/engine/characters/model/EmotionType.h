#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

// clang-format off
/// The emotion that a script gives a character.
enum class EmotionType {
    NEUTRAL, ANGRY, CONTEMPT, DISGUST, FEAR, HAPPY, SORROW, SURPRISE, CONFUSE, CUSTOM1, CUSTOM2, CUSTOM3, CUSTOM4,
};
ENUM_TABLE(EmotionType,
    NEUTRAL, ANGRY, CONTEMPT, DISGUST, FEAR, HAPPY, SORROW, SURPRISE, CONFUSE, CUSTOM1, CUSTOM2, CUSTOM3, CUSTOM4)

/// The emotion that a character's view shows.
enum class ViewEmotionType {
    NEUTRAL, ANGRY, CONTEMPT, DISGUST, FEAR, HAPPY, SORROW, SURPRISE, CONFUSE, CUSTOM1, CUSTOM2, CUSTOM3, CUSTOM4,
};
ENUM_TABLE(ViewEmotionType,
    NEUTRAL, ANGRY, CONTEMPT, DISGUST, FEAR, HAPPY, SORROW, SURPRISE, CONFUSE, CUSTOM1, CUSTOM2, CUSTOM3, CUSTOM4)
// clang-format on

/// Emotions by their smileys ("=)") and their lower-case names ("happy").
namespace EmotionTypeUtils {
inline constexpr int SMILE_LENGTH = 2;

/// Neutral for a text that is no smiley.
EmotionType GetBySmile(QStringView code);
/// Empty for a text that is no smiley.
QString GetNameBySmile(QStringView code);
/// The lower-case name, such as "happy".
const QString& NameOf(EmotionType emotion);
/// By name, in any case; neutral for an empty text. Throws for any other.
EmotionType ValueOf(const QString& text);
bool HasEmotion(const QString& text);
bool HasSmile(QStringView text);
/// A text that `ValueOf` takes, from a lower-case name or a smiley; "NEUTRAL" from anything else.
QString GetEmotion(const QString& text);
QString GetSmile(EmotionType emotion);
/// Drops an opening smiley and the character after it, if there is such a character.
QString ClearSmile(const QString& text);
} // namespace EmotionTypeUtils

namespace EmotionTypeExtensions {
ViewEmotionType ConvertToView(EmotionType emotion);
}

} // namespace Taleon
