#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// The public profile of the social account that is linked to the player.
struct PlayerProfile {
    QString FirstName;
    QString LastName;
    /// The picture's address; empty when there is none.
    QString Photo;

    static constexpr auto FIELDS = Fields(FIELD(FirstName), FIELD(LastName), FIELD(Photo));
};

/// What the player keeps in their profile. It is always saved whole.
struct PlayerProfileContent {
    /// Book ids, in the order they were added.
    std::vector<int> FavouriteBooks;
    /// The server's own; sent back as it came.
    std::optional<std::vector<QString>> Cutscenes;

    static constexpr auto FIELDS = Fields(FIELD(FavouriteBooks), FIELD(Cutscenes));
};

} // namespace Taleon
