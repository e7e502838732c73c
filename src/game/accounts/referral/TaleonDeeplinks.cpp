/*
 * Handles links in both directions. An incoming link's parameters are split three ways: the friend
 * code goes to ReferralService, the campaign data to the server once the player is logged in, and
 * the start book to ReferralService at once. Outgoing links are joined from name and value pairs.
 */
#include "game/accounts/referral/TaleonDeeplinks.h"

#include "game/accounts/referral/DeepLinkEndpoint.h"
#include "game/accounts/referral/ReferralService.h"
#include "game/base/config/GameConfig.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

namespace {

constexpr auto BOOK_ID = "startBook";
constexpr auto NETWORK = "network";
constexpr auto CAMPAIGN = "campaign";
constexpr auto AD_SET = "adSet";
constexpr auto CREATIVE = "creative";

} // namespace

void TaleonDeeplinksListener::Describe(Injections<TaleonDeeplinksListener>& d) {
    d.Inject(&TaleonDeeplinksListener::_referralService, &TaleonDeeplinksListener::_apiClient);
}

void TaleonDeeplinksListener::OnDeeplinkParams(const DeeplinkParameters& parameters) {
    _referralService->ApplyLink(parameters);
    ApplyLinkParameters(parameters).Forget();
    ApplyLinkStartBookId(parameters);
}

// The parameters are copied into the coroutine, because the caller's reference may be gone by the
// time the login is done.
Task<> TaleonDeeplinksListener::ApplyLinkParameters(DeeplinkParameters parameters) {
    // A network or a campaign is enough to report; an ad set or creative alone is not.
    if (parameters.Get(NETWORK).isEmpty() && parameters.Get(CAMPAIGN).isEmpty()) {
        co_return;
    }
    co_await WaitUntil([this] { return _apiClient->Authorized(); });
    // A missing name is sent as nullopt, while one present with an empty value stays an empty
    // string.
    const auto value = [&](const char* name) {
        return parameters.Contains(name) ? std::optional(parameters.At(name)) : std::nullopt;
    };
    co_await _apiClient->DeepLinkEndpoint()->SendInfo(value(NETWORK), value(CAMPAIGN), value(AD_SET), value(CREATIVE));
}

void TaleonDeeplinksListener::ApplyLinkStartBookId(const DeeplinkParameters& parameters) {
    // A missing or non-numeric value converts to 0 and leaves the earlier id in place; "12" stores
    // 12.
    if (const int bookId = parameters.Get(BOOK_ID).toInt(); bookId > 0) {
        _referralService->SetLoadBookId(bookId);
    }
}

void TaleonDeeplinksService::Describe(Injections<TaleonDeeplinksService>& d) {
    d.Inject(&TaleonDeeplinksService::_gameConfig);
}

// The pairs a=1 and b=2 end the link with "?a=1&b=2".
QString TaleonDeeplinksService::CreateLink(const DeeplinkParameters& parameters) const {
    QStringList entries;
    for (const auto& [name, value] : parameters) {
        entries.append(name + '=' + value);
    }
    return "https://" + _gameConfig->SharedTrackingLink() + '?' + entries.join('&');
}

} // namespace Taleon
