#pragma once

#include "engine/characters/model/EmotionType.h"
#include "engine/characters/model/PresetTypes.h"

#include <QStringList>

namespace Taleon {

/// Male and female characters are composed of layers; a custom one is a single finished template.
enum class CharacterType { MALE, FEMALE, CUSTOM };
ENUM_TABLE(CharacterType, {MALE, "male"}, {FEMALE, "female"}, {CUSTOM, "custom"})

enum class RaceType { NONE, EUROPEAN, ASIAN, LATINO, AFRICAN };
ENUM_TABLE(RaceType, NONE, EUROPEAN, ASIAN, LATINO, AFRICAN)

/// Stored presets may hold other numbers; only this one can be drawn.
enum class BodyType { CUSTOM = 9 };
ENUM_TABLE(BodyType, {CUSTOM, "custom"})

enum class PriceType { USUAL, FREE, BONUS };
ENUM_TABLE(PriceType, USUAL, FREE, BONUS)

namespace CharacterTypeExtensions {
QString GetName(CharacterType type);
/// The resource name of the template that a layered character is assembled in, if there is one for this body.
std::optional<QString> GetContainerTemplate(CharacterType type, BodyType bodyType);
} // namespace CharacterTypeExtensions

// Every Parse below throws for a text that names no member.

namespace CharacterTypeUtil {
CharacterType Parse(const QString& value, bool camelCaseToUnderscore = false);
std::vector<CharacterType> All();
std::vector<CharacterType> GetHeroTypes();
} // namespace CharacterTypeUtil

namespace RaceTypeUtils {
QStringList GetNames();
RaceType Parse(const QString& name);
} // namespace RaceTypeUtils

/// The name of a preset's race variant ends in the race's code: "EUR", "ASN", "LAT" or "AFR".
namespace RaceTypeExtensions {
inline constexpr int CODE_LENGTH = 3;

QString GetCode(RaceType race);
RaceType GetTypeByCode(const QString& code);
RaceType GetTypeByPresetName(const QString& name);
} // namespace RaceTypeExtensions

namespace BodyTypeUtil {
/// Throws for custom characters, which have no body types.
QStringList GetNames(CharacterType characterType);
BodyType Parse(const QString& text);
/// Also takes camel case and numbers.
std::optional<BodyType> TryParse(const QString& text);
} // namespace BodyTypeUtil

namespace PriceTypeUtils {
QStringList GetNames();
PriceType Parse(const QString& name);
} // namespace PriceTypeUtils

} // namespace Taleon
