/*
 * Writes all three records through one shared helper, so null texts drop out while empty ones
 * stay.
 */
#include "engine/state/StoryState.h"

#include "engine/state/RecordJson.h"

namespace Taleon {

JsonValue CharacterState::ToJson() const {
    return WithoutNullTexts(*this);
}

JsonValue Overlay::ToJson() const {
    return WithoutNullTexts(*this);
}

JsonValue StoryState::ToJson() const {
    return WithoutNullTexts(*this);
}

} // namespace Taleon
