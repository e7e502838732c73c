#pragma once

#include "game/accounts/referral/PlayerReferral.h"
#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// The server's calls for inviting friends.
class ReferralEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<PlayerReferral> Get();
    Task<ReferralCodeResponse> ApplyCode(const QString& code, LinkType type);
    Task<ReferralAwardResponse> TakeFirstChapterAward() { return TakeAward("referral/firstChapterAward"); }
    Task<ReferralAwardResponse> TakeChaptersAward() { return TakeAward("referral/chaptersAward"); }
    Task<ReferralAwardResponse> TakePaymentAward() { return TakeAward("referral/paymentAward"); }

private:
    Task<ReferralAwardResponse> TakeAward(const QString& path);
};

} // namespace Taleon
