#pragma once

#include "engine/characters/model/PresetTypes.h"
#include "platform/base/Enums.h"

namespace Taleon::Editor {

/// The text key of a preset list's heading: "#chGroup" and the type in upper camel case, "#chGroupFaceSpecial".
template <DescribedEnum PresetType>
QString GroupTitle(PresetType type) {
    QString camel;
    for (const QString& word : EnumName(type).split(u'_')) {
        camel += word.left(1).toUpper() + word.mid(1).toLower();
    }
    return "#chGroup" + camel;
}

} // namespace Taleon::Editor
