/*
 * Answers from the enum's own table, so a type added there is known here too. Names are compared
 * in upper case.
 */
#include "game/story/choices/RelationTypeUtils.h"

#include "core/util/StringExtensions.h"

namespace Taleon {

QStringList RelationTypeUtils::GetNames() {
    QStringList names;
    for (const RelationType type : EnumValues<RelationType>()) {
        names.append(EnumName(type));
    }
    return names;
}

bool RelationTypeUtils::HasRelationType(const QString& name) {
    return GetNames().contains(name.toUpper());
}

// A name outside the table, such as "rival", gives "txSmileFriend".
QString RelationTypeUtils::GetIcon(const QString& name) {
    return "txSmile" + (HasRelationType(name) ? StringExtenstions::Capitalize(name) : "Friend");
}

} // namespace Taleon
