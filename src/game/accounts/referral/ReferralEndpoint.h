#pragma once

#include "game/accounts/referral/PlayerReferral.h"
#include "game/base/api/GameEndpoint.h"

namespace Taleon {

/// The server's calls for inviting friends.
class ReferralEndpoint : public GameEndpoint {
public:
    using GameEndpoint::GameEndpoint;

    Task<PlayerReferral> Get();
    /// Each sent again with the key of one whose answer was lost gets that one's answer: a code is added once, and an
    /// award paid once.
    Task<ReferralCodeResponse> ApplyCode(const QString& code, LinkType type, QString key = {});
    Task<ReferralAwardResponse> TakeFirstChapterAward(QString key = {}) {
        return TakeAward("referral/firstChapterAward", std::move(key));
    }
    Task<ReferralAwardResponse> TakeChaptersAward(QString key = {}) {
        return TakeAward("referral/chaptersAward", std::move(key));
    }
    Task<ReferralAwardResponse> TakePaymentAward(QString key = {}) {
        return TakeAward("referral/paymentAward", std::move(key));
    }

private:
    Task<ReferralAwardResponse> TakeAward(const QString& path, QString key);
};

} // namespace Taleon
