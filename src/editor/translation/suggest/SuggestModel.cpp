/*
 * Turns the stored Unix seconds of a suggestion into a date.
 */
#include "editor/translation/suggest/SuggestModel.h"

#include "core/util/TimeUtils.h"

namespace Taleon::Editor {

QDateTime SuggestObject::UpdateTimeUtc() const {
    return TimeUtils::FromTimestamp(UpdateTime);
}

} // namespace Taleon::Editor
