#pragma once

#include "platform/json/Json.h"

namespace Taleon {

/// The player's script variables that all books share.
struct GlobalVarsState {
    OrderedMap<QString, JsonValue> Variables;

    static constexpr auto FIELDS = Fields(FIELD(Variables));
};

} // namespace Taleon
