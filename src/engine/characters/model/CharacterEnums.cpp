/*
 * Converts the character enums to and from names, race codes and template names. `NamesOf` and
 * `ParseExactName` serve several enums and rely on names and values being listed in the same
 * order. Race codes are tied to `RaceType` by position, and the race of a preset is read from the
 * end of its name.
 */
#include "engine/characters/model/CharacterEnums.h"

#include "core/config/EnumUtils.h"
#include "core/util/StringExtensions.h"
#include "platform/base/Numbers.h"
#include "platform/base/TypeName.h"

namespace Taleon {
namespace {

// Indexed by the number of the `RaceType`, so the order must match the enum: `ASIAN` is 2 and
// gives "ASN". A new race needs a code here and a new upper bound in `GetCode`.
const QStringList RACE_CODES = {"", "EUR", "ASN", "LAT", "AFR"};

template <DescribedEnum E>
QStringList NamesOf() {
    QStringList names;
    std::ranges::transform(EnumValues<E>(), std::back_inserter(names), EnumName<E>);
    return names;
}

template <DescribedEnum E>
E ParseExactName(const QString& name) {
    // The comparison is case-sensitive and takes no numbers. The position found also serves as the
    // index into the values.
    const qsizetype position = NamesOf<E>().indexOf(name);
    if (position < 0) {
        throw ArgumentException("'" + name + "' is no " + ShortTypeName<E>());
    }
    return EnumValues<E>()[position];
}

} // namespace

QString CharacterTypeExtensions::GetName(CharacterType type) {
    return EnumName(type);
}

std::optional<QString> CharacterTypeExtensions::GetContainerTemplate(CharacterType type, BodyType bodyType) {
    // Only male and female characters with the body type `CUSTOM` have a container; the character
    // type `CUSTOM` has none.
    if (bodyType != BodyType::CUSTOM || (type != CharacterType::MALE && type != CharacterType::FEMALE)) {
        return std::nullopt;
    }
    return type == CharacterType::MALE ? "pfMaleCustomConstructor@constructorcharacter"
                                       : "pfFemaleCustomConstructor@constructorcharacter";
}

CharacterType CharacterTypeUtil::Parse(const QString& value, bool camelCaseToUnderscore) {
    return EnumUtils::Require<CharacterType>(camelCaseToUnderscore ? StringExtension::CamelCaseToUnderscore(value)
                                                                   : value);
}

std::vector<CharacterType> CharacterTypeUtil::All() {
    return EnumValues<CharacterType>();
}

std::vector<CharacterType> CharacterTypeUtil::GetHeroTypes() {
    return {CharacterType::MALE, CharacterType::FEMALE};
}

QStringList RaceTypeUtils::GetNames() {
    return NamesOf<RaceType>();
}

RaceType RaceTypeUtils::Parse(const QString& name) {
    return ParseExactName<RaceType>(name);
}

QString RaceTypeExtensions::GetCode(RaceType race) {
    // Keeps a number outside the enum from indexing past the codes.
    if (race < RaceType::NONE || race > RaceType::AFRICAN) {
        throw ArgumentException("undefined code: " + EnumName(race));
    }
    return RACE_CODES[static_cast<int>(race)];
}

RaceType RaceTypeExtensions::GetTypeByCode(const QString& code) {
    const qsizetype value = RACE_CODES.indexOf(code);
    // An unknown code gives `NONE`, just as the empty code does.
    return value < 0 ? RaceType::NONE : static_cast<RaceType>(value);
}

RaceType RaceTypeExtensions::GetTypeByPresetName(const QString& name) {
    // The name must be longer than the code: "hatASN" gives `ASIAN`, but "ASN" alone gives `NONE`,
    // as does a name with any other ending.
    return name.size() > CODE_LENGTH ? GetTypeByCode(name.right(CODE_LENGTH)) : RaceType::NONE;
}

QStringList BodyTypeUtil::GetNames(CharacterType characterType) {
    if (characterType == CharacterType::CUSTOM) {
        throw KeyNotFoundException("a custom character has no body types");
    }
    return NamesOf<BodyType>();
}

BodyType BodyTypeUtil::Parse(const QString& text) {
    return ParseExactName<BodyType>(text);
}

std::optional<BodyType> BodyTypeUtil::TryParse(const QString& text) {
    // Numbers are taken unchecked: "9" gives `CUSTOM`, and "7" gives a value that is no member, so
    // a result does not prove that the body can be drawn.
    if (const std::optional<int> number = Numbers::TryParseInt(text)) {
        return static_cast<BodyType>(*number);
    }
    return ParseEnum<BodyType>(StringExtension::CamelCaseToUnderscore(text));
}

QStringList PriceTypeUtils::GetNames() {
    return NamesOf<PriceType>();
}

PriceType PriceTypeUtils::Parse(const QString& name) {
    return ParseExactName<PriceType>(name);
}

} // namespace Taleon
