#pragma once

#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// Tells the server the player's language.
class LangEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    /// `lang` is a `BookLanguage` number. Never fails.
    Task<> UpdateLang(int lang);
};

} // namespace Taleon
