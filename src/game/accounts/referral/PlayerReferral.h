#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// The player's part in inviting friends.
struct PlayerReferral {
    QString Code;
    /// Whose code the player has entered; 0 for nobody's.
    int FriendId = 0;
    /// Diamonds that are ready to take.
    int InstallAward = 0;
    int ChaptersAward = 0;
    int PaymentAward = 0;
    /// Awards earned so far.
    int InstallAwardsCount = 0;
    int ChaptersAwardsCount = 0;
    int PaymentAwardsCount = 0;

    static constexpr auto FIELDS =
        Fields(FIELD(Code), FIELD(FriendId), FIELD(InstallAward), FIELD(ChaptersAward), FIELD(PaymentAward),
               FIELD(InstallAwardsCount), FIELD(ChaptersAwardsCount), FIELD(PaymentAwardsCount));
};

struct ReferralCodeResponse {
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_NOT_FOUND = 1;
    static constexpr int REG_TIME_AFTER = 2;
    static constexpr int ALREADY_ADDED = 3;
    static constexpr int TRY_LATER = 4;
    static constexpr int TOO_LATE = 5;

    std::optional<PlayerReferral> Referral;
    int Status = STATUS_OK;

    static constexpr auto FIELDS = Fields(FIELD(Referral), FIELD(Status));

    bool Ok() const { return Status == STATUS_OK; }
};

struct ReferralAwardResponse {
    std::optional<PlayerReferral> Referral;
    /// In diamonds.
    int Award = 0;

    static constexpr auto FIELDS = Fields(FIELD(Referral), FIELD(Award));
};

/// How a friend's code reached the game: typed, or in a link.
enum class LinkType { SIMPLE, LINK };

} // namespace Taleon
