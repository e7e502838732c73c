/*
 * Derives event names from enum member names, so renaming a DailyTaskType member changes its event
 * name.
 */
#include "game/player/tasks/DailyTaskModels.h"

#include "core/util/StringExtensions.h"

namespace Taleon {

QString EventNameOf(DailyTaskType type) {
    return StringExtension::Uncapitalize(StringExtension::UnderscoreToCamelCase(EnumName(type)));
}

} // namespace Taleon
