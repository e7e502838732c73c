/*
 * Stands between the screens or links and the server's referral calls. Codes wait for the login
 * before they are sent, and awards pass through one helper that brings the player up to date
 * before the caller gets the answer or the failure.
 */
#include "game/accounts/referral/ReferralService.h"

#include "core/api/RequestFate.h"
#include "game/accounts/referral/ReferralEndpoint.h"
#include "game/accounts/referral/TaleonDeeplinks.h"
#include "game/player/service/PlayerService.h"
#include "platform/async/FrameClock.h"

namespace Taleon {

namespace {

constexpr auto CODE_LINK = "code";

} // namespace

void ReferralService::Describe(Injections<ReferralService>& d) {
    d.Inject(&ReferralService::_playerService, &ReferralService::_deeplinksService, &ReferralService::_apiClient);
}

Task<PlayerReferral> ReferralService::Get() {
    return _apiClient->Referral()->Get();
}

// The code is taken by value because the wait can outlast the caller's string, as it does for the
// local one in ApplyLink.
Task<ReferralCodeResponse> ReferralService::ApplyCode(QString code, LinkType type, QString key) {
    co_await WaitUntil([this] { return _apiClient->Authorized(); });
    co_return co_await _apiClient->Referral()->ApplyCode(code, type, std::move(key));
}

void ReferralService::ApplyLink(const OrderedMap<QString, QString>& parameters) {
    if (const QString code = parameters.Get(CODE_LINK); !code.isEmpty()) {
        // Nobody awaits this task, so the answer reaches no one here, and no key is given.
        ApplyCode(code, LinkType::LINK).Forget();
    }
}

QString ReferralService::PrepareShareLink(const QString& code) const {
    return _deeplinksService->CreateLink({{CODE_LINK, code}});
}

Task<ReferralAwardResponse> ReferralService::TakeFirstChapterAward(QString key) {
    return ThenReloadPlayer(_apiClient->Referral()->TakeFirstChapterAward(std::move(key)));
}

Task<ReferralAwardResponse> ReferralService::TakeChaptersAward(QString key) {
    return ThenReloadPlayer(_apiClient->Referral()->TakeChaptersAward(std::move(key)));
}

Task<ReferralAwardResponse> ReferralService::TakePaymentAward(QString key) {
    return ThenReloadPlayer(_apiClient->Referral()->TakePaymentAward(std::move(key)));
}

// On success the player is reloaded before the response is returned. A failure is kept and handled
// below the catch block, since C++ forbids co_await inside a handler.
Task<ReferralAwardResponse> ReferralService::ThenReloadPlayer(Task<ReferralAwardResponse> award) {
    std::exception_ptr failure;
    try {
        const ReferralAwardResponse response = co_await award;
        co_await _playerService->ReloadPlayer();
        co_return response;
    } catch (...) {
        failure = std::current_exception();
    }
    // With the outcome still open, the player is synchronised first; the caller gets the original
    // exception in every case.
    if (FateOf(failure) == RequestFate::NOT_YET) {
        co_await _playerService->CatchUpWithServer();
    }
    std::rethrow_exception(failure);
}

} // namespace Taleon
