#pragma once

#include "base/Record.h"

#include <functional>
#include <vector>

namespace Taleon::Standin {

/// Something that the stores sell for money.
struct Pack {
    std::string Id;
    /// "diamonds", "keys", "vip", "dailyPass" or "offer".
    std::string Kind;
    int Tier = 0;
    int Diamonds = 0;
    int Keys = 0;
};

struct ReferralAwardRule {
    int Diamonds = 0;
    int Limit = 0;
};

/// The server's reading of the descriptor files that the game downloads, so that both go by the same numbers.
struct GameDescriptors {
    std::vector<Pack> Packs;

    int MaxFreeKeys = 0;
    int MaxFreeKeysForVip = 0;
    Seconds FreeKeySec = 0;
    int FacebookAward = 0;

    int VipDailyAward = 0;
    Seconds VipSec = 0;

    int ReferralChapters = 0;
    int ReferralDays = 0;
    ReferralAwardRule InstallAward;
    ReferralAwardRule ChaptersAward;
    ReferralAwardRule PaymentAward;

    std::vector<int> AdDiamonds;
};

/// `read` gives the XML text of a descriptor file by its name, such as "keys.xml".
GameDescriptors LoadDescriptors(const std::function<std::string(const std::string&)>& read);

} // namespace Taleon::Standin
