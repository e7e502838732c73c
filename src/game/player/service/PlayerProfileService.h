#pragma once

#include "core/ioc/Injection.h"
#include "game/player/model/PlayerProfile.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"

namespace Taleon {

class GameApiClient;
class Sprite;

/// The player's public profile and favourite books, as last loaded from the server.
class PlayerProfileService : public Object {
public:
    static void Describe(Injections<PlayerProfileService>& d);

    Task<> UpdateProfile();
    Task<> UpdateProfileContent();

    bool IsFavouriteBook(int bookId) const;
    /// Toggles the mark and saves it; true when the book is now a favourite. A failed save undoes the change.
    Task<bool> ChangeFavouriteStatus(int bookId);

    /// Null until loaded, and without a linked account.
    const Ref<Taleon::PlayerProfile>& PlayerProfile() const { return _profile; }
    /// Null until loaded.
    const Ref<Taleon::PlayerProfileContent>& PlayerProfileContent() const { return _content; }

    /// Raised once the server has accepted a change.
    Event<> OnChangeFavouriteBook;
    /// The profile's picture, once a panel has downloaded it.
    Ref<Sprite> CachedPhoto;

private:
    Ref<GameApiClient> _apiClient;
    Ref<Taleon::PlayerProfile> _profile;
    Ref<Taleon::PlayerProfileContent> _content;
};

} // namespace Taleon
