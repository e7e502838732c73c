/*
 * Translates between emotions, their two-character smileys and their lower-case names. Reading a
 * smiley goes through `FindBySmile`, and each public function decides what a failed match becomes:
 * neutral, an empty text or false. The way back goes through `CheckedValue`, whose result serves
 * as an index into the mouths or the names.
 */
#include "engine/characters/model/EmotionType.h"

#include "core/config/EnumUtils.h"

namespace Taleon {
namespace {

// A smiley is the eyes and one of the mouths, which stand in the order of the emotions' values.
constexpr QChar EYES = u'=';
// The position is the value: `)` stands at index 5, so "=)" is `HAPPY` with value 5. A new emotion
// needs its mouth at the same place.
constexpr QStringView MOUTHS = u"|>/x<)(081234";

std::optional<EmotionType> FindBySmile(QStringView code) {
    const bool hasEyes = code.size() == EmotionTypeUtils::SMILE_LENGTH && code.front() == EYES;
    const qsizetype value = hasEyes ? MOUTHS.indexOf(code.back()) : -1;
    return value < 0 ? std::nullopt : std::optional(static_cast<EmotionType>(value));
}

// Built on the first call and kept, which is why `NameOf` can return a reference into it.
const QStringList& LowerCaseNames() {
    static const QStringList NAMES = [] {
        QStringList names;
        std::ranges::transform(EnumValues<EmotionType>(), std::back_inserter(names),
                               EnumUtils::LowerCaseName<EmotionType>);
        return names;
    }();
    return NAMES;
}

int CheckedValue(EmotionType emotion) {
    // The bounds are the first and last members; an emotion added after `CUSTOM4` is refused until
    // the upper one moves.
    if (emotion < EmotionType::NEUTRAL || emotion > EmotionType::CUSTOM4) {
        throw ArgumentException("undefined emotion type: " + EnumName(emotion));
    }
    return static_cast<int>(emotion);
}

} // namespace

EmotionType EmotionTypeUtils::GetBySmile(QStringView code) {
    return FindBySmile(code).value_or(EmotionType::NEUTRAL);
}

QString EmotionTypeUtils::GetNameBySmile(QStringView code) {
    const std::optional<EmotionType> emotion = FindBySmile(code);
    return emotion ? NameOf(*emotion) : QString();
}

const QString& EmotionTypeUtils::NameOf(EmotionType emotion) {
    return LowerCaseNames()[CheckedValue(emotion)];
}

EmotionType EmotionTypeUtils::ValueOf(const QString& text) {
    return text.isEmpty() ? EmotionType::NEUTRAL : EnumUtils::Require<EmotionType>(text);
}

bool EmotionTypeUtils::HasEmotion(const QString& text) {
    // The match is exact in case: "happy" is found, "Happy" is not.
    return LowerCaseNames().contains(text);
}

bool EmotionTypeUtils::HasSmile(QStringView text) {
    return FindBySmile(text).has_value();
}

QString EmotionTypeUtils::GetEmotion(const QString& text) {
    return HasEmotion(text) ? text : EnumName(GetBySmile(text));
}

QString EmotionTypeUtils::GetSmile(EmotionType emotion) {
    return QString(EYES) + MOUTHS[CheckedValue(emotion)];
}

QString EmotionTypeUtils::ClearSmile(const QString& text) {
    // The text must be longer than the smiley, or there would be no third character to skip. "=)
    // Hi" becomes "Hi", while "=)" alone comes back as it is.
    const bool opensWithSmile = text.size() > SMILE_LENGTH && HasSmile(QStringView(text).first(SMILE_LENGTH));
    return opensWithSmile ? text.sliced(SMILE_LENGTH + 1) : text;
}

ViewEmotionType EmotionTypeExtensions::ConvertToView(EmotionType emotion) {
    // The cast holds only while both enums list the same members in the same order.
    return static_cast<ViewEmotionType>(CheckedValue(emotion));
}

} // namespace Taleon
