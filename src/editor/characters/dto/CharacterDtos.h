#pragma once

#include "engine/characters/model/Character.h"

namespace Taleon::Editor {

/// The answer to a whole character sent for storing. `Succeed` false is a refusal, not a failure.
struct CharacterUpdateResult {
    bool Succeed = false;
    Ref<Character> Result; ///< The character as stored; may be null.

    static constexpr auto FIELDS = Fields(FIELD(Succeed), FIELD(Result));
};

/// A book's characters after the server has taken out what the catalogues no longer hold, and its report of it.
struct CleanResourceResponse {
    std::vector<Ref<Character>> Characters;
    QString Logs;

    static constexpr auto FIELDS = Fields(FIELD(Characters), FIELD(Logs));
};

} // namespace Taleon::Editor
