/*
 * Converts choice pass types to and from their names, using the enum's own table for both
 * directions.
 */
#include "game/store/choicepass/ChoicePass.h"

namespace Taleon {

QStringList ChoicePassTypeUtils::GetNames() {
    QStringList names;
    for (const ChoicePassType type : EnumValues<ChoicePassType>()) {
        names << EnumName(type);
    }
    return names;
}

ChoicePassType ChoicePassTypeUtils::ValueOf(const QString& name) {
    if (const auto type = ParseEnum<ChoicePassType>(name)) {
        return *type;
    }
    throw ArgumentException("Unknown choice pass type: " + name);
}

QString ChoicePassTypeUtils::GetName(ChoicePassType value) {
    // The enum's number serves as the index into the names, so the table must list the types in
    // numeric order: INDIVIDUAL is 1 and gives "individual".
    return GetNames().value(int(value)).toLower();
}

} // namespace Taleon
