#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// The server's record of a player. Times are Unix seconds on the server's clock.
struct PlayerModel {
    int Id = 0;
    int DiamondCount = 0;
    int KeyCount = 0;
    int CoinCount = 0;
    int LastFreeKeyTime = 0;
    int Level = 0;
    /// Has paid at least once.
    bool Donator = false;
    bool Admin = false;
    bool NotificationEnabled = false;
    int PaymentPoints = 0;
    int RegDate = 0;
    /// 0 when no book was read yet.
    int LastReadBook = 0;
    /// The award for binding a Facebook account was taken.
    bool FacebookAward = false;
    /// Was invited to the social-network community.
    bool SocialNet = false;
    bool GdprRemoved = false;

    static constexpr auto FIELDS =
        Fields(FIELD(Id), FIELD(DiamondCount), FIELD(KeyCount), FIELD(CoinCount), FIELD(LastFreeKeyTime), FIELD(Level),
               FIELD(Donator), FIELD(Admin), FIELD(NotificationEnabled), FIELD(PaymentPoints), FIELD(RegDate),
               FIELD(LastReadBook), FIELD(FacebookAward), FIELD(SocialNet), FIELD(GdprRemoved));
};

} // namespace Taleon
