/*
 * Turns each referral call into a request built on one shared base, so that all get the same retry
 * limit. The calls differ in what they add: reading the referral carries no key, while applying a
 * code and taking an award pass the caller's key to ActOnce.
 */
#include "game/accounts/referral/ReferralEndpoint.h"

namespace Taleon {

namespace {

constexpr int RETRY_COUNT = 5;

ApiRequest::Builder ReferralRequest(const QString& path) {
    return ApiRequest::Create(path).MaxRetryCount(RETRY_COUNT);
}

} // namespace

Task<PlayerReferral> ReferralEndpoint::Get() {
    return Request<PlayerReferral>(ReferralRequest("referral/get").RetryOnApiError(true).Build());
}

// Any type but LINK is sent as "simple". Unlike TakeAward, this also retries on API errors.
Task<ReferralCodeResponse> ReferralEndpoint::ApplyCode(const QString& code, LinkType type, QString key) {
    const QString linkType = type == LinkType::LINK ? "link" : "simple";
    return Request<ReferralCodeResponse>(ReferralRequest("referral/code")
                                             .AddParam("code", code)
                                             .AddParam("linkType", linkType)
                                             .RetryOnApiError(true)
                                             .ActOnce(std::move(key))
                                             .FireOnError(false)
                                             .Build());
}

// The path alone tells the three awards apart.
Task<ReferralAwardResponse> ReferralEndpoint::TakeAward(const QString& path, QString key) {
    return Request<ReferralAwardResponse>(ReferralRequest(path).ActOnce(std::move(key)).FireOnError(false).Build());
}

} // namespace Taleon
