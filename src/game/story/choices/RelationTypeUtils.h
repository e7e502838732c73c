#pragma once

#include "platform/base/Enums.h"

namespace Taleon {

enum class RelationType { FRIEND, ENEMY, LOVER, KLOVER };
ENUM_TABLE(RelationType, FRIEND, ENEMY, LOVER, KLOVER)

/// Relation types as scripts and saves name them, in any case.
namespace RelationTypeUtils {

constexpr auto PATH = "Embeded/UI/Icon/TexturesAtlas2";

QStringList GetNames();
bool HasRelationType(const QString& name);
/// The name of the type's sprite; the friend's for a text that names no type.
QString GetIcon(const QString& name);

} // namespace RelationTypeUtils

} // namespace Taleon
