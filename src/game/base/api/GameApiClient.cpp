/*
 * Sends the game's requests through the core client, and repairs those refused for their tokens. A
 * request is checked against the two path lists, its id is kept in `_sending` while it is under
 * way, and a token refusal leads to one repair and one resend. The core client reports failures to
 * `OnClientError`, which holds back the token refusals that `RepairAndResend` may still repair and
 * passes the others to `_onError`. `Init` hooks up these handlers and gives the client its
 * address, so it comes before the first request.
 */
#include "game/base/api/GameApiClient.h"

#include "core/api/ApiClient.h"
#include "core/logging/LoggerFactory.h"
#include "game/base/api/RecordRequests.h"
#include "game/base/config/GameConfig.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("GameApiClient");

// Looks at the code alone, while `TryRestoreToken` also asks `FromApi`. A refusal that carries one
// of these codes but fails that test is therefore held back, not repaired, and then reported by
// `RepairAndResend`.
bool IsTokenRefusal(const std::exception_ptr& failure) {
    const auto* refusal = ExceptionAs<ApiException>(failure);
    return refusal && (refusal->ResponseCode() == ApiErrorCodes::ACCESS_TOKEN_EXPIRED ||
                       refusal->ResponseCode() == ApiErrorCodes::INVALID_REFRESH_TOKEN);
}

/// A path missing from the list would escape the tests that read it for the requests that change the record; a
/// request that changes the record and carries no key could act twice on a resend; a key on any other request would
/// keep answers that nobody resends for. Each is a fault of the code that built it.
void RequireKeyWhereTheRecordChanges(const ApiRequest& request) {
    // The match is on the whole path, case included: "player/get" passes and "player/Get" throws.
    if (!GameRequestPaths().contains(request.Path)) {
        throw Exception(request.Path + " is missing from the list of the game's requests");
    }
    // Both sides are true or both are false exactly in the two wrong cases. "progress/update"
    // without a key gives true == true, and "player/get" with a key gives false == false; a right
    // request makes the sides differ.
    if (RecordRequestPaths().contains(request.Path) == request.RequestKey.isEmpty()) {
        throw Exception(request.RequestKey.isEmpty() ? request.Path + " changes the record and is sent without its key"
                                                     : request.Path + " is sent with a key and changes no record");
    }
}

} // namespace

const QStringList& RecordRequestPaths() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList PATHS = {
        "progress/update",
        "progress/stop",
        "progress/finish",
        "progress/takeAward",
        "progress/rate",
        "fortuneWheel/spin",
        "storyAward/takeSelectedAward",
        "dailyReward/takeDailyReward",
        "dailyTask/takeAward",
        "dailyTask/takeMainAward",
        "promo/apply",
        "coinConverter/exchange",
        "vip/takeAward",
        "facebook/takeAward",
        "player/addFreeKey",
        "purchase/buy",
        "progress/read",
        "progress/replay",
        "progress/replayBook",
        "progress/setCurrentChapter",
        "progress/updateStoryState",
        "progress/updateGlobal",
        "products/buyChoiceV2",
        "products/buyChoiceWithPass",
        "products/buyItemV2",
        "dailyTask/sendEvent",
        "dailyPass/updateBookId",
        "adDiamond/takeAward",
        "adDummy/get",
        "currencyAccrual/takeAccrual",
        "referral/code",
        "referral/firstChapterAward",
        "referral/chaptersAward",
        "referral/paymentAward",
        "profile/updateProfileContent",
        "lang/updateLang",
        "player/updateNotificationStatus",
        "player/updateSocialNetInvitation",
        "pushnotification/updateToken",
        "admin/keys",
        "admin/diamonds",
        "admin/coins",
        "admin/spendCoins",
        "admin/donator",
        "admin/giveOffer",
        "admin/removeOffer",
        "admin/resetAll",
        "admin/resetBook",
        "storyAward/checkTakedWardrobeAwards",
    };
    return PATHS;
}

// A path added to the record's list alone is still refused, because this list is checked first.
// "auth/refresh" has no place here: `TryRestoreToken` renews through the core client, past the
// check in `RequestText`.
const QStringList& GameRequestPaths() {
    static const QStringList PATHS = {
        "books/released",
        "books/all",
        "books/startBooks",
        "books/oldBooks",
        "player/get",
        "player/getPlayerById",
        "player/calculateTimeDelta",
        "player/addFreeKey",
        "player/updateNotificationStatus",
        "player/updateSocialNetInvitation",
        "progress/getProgress",
        "progress/getBookProgress",
        "progress/hasLangProgress",
        "progress/read",
        "progress/replay",
        "progress/replayBook",
        "progress/setCurrentChapter",
        "progress/update",
        "progress/updateStoryState",
        "progress/updateGlobal",
        "progress/stop",
        "progress/finish",
        "progress/rate",
        "progress/takeAward",
        "characters/byBook",
        "scripts/getScriptByDraft",
        "scripts/getAvailableCutscenes",
        "dailyReward/getDailyReward",
        "dailyReward/getTimeBeforeNextReward",
        "dailyReward/takeDailyReward",
        "dailyPass/isEnabled",
        "dailyPass/getDailyPass",
        "dailyPass/getNotActivated",
        "dailyPass/updateBookId",
        "choicePass/getAll",
        "currency/getTiers",
        "fortuneWheel/getSlots",
        "fortuneWheel/spin",
        "dailyTask/getDailyTaskInfo",
        "dailyTask/sendEvent",
        "dailyTask/takeAward",
        "dailyTask/takeMainAward",
        "purchase/buy",
        "pushnotification/updateToken",
        "tandrix/choice",
        "tandrix/deviceV2",
        "tandrix/notificationClick",
        "tandrix/spentTime",
        "tandrix/storyLoadTime",
        "tandrix/uiclick",
        "tandrix/adId",
        "tandrix/requestAd",
        "tandrix/startAd",
        "tandrix/rewardAd",
        "tandrix/failAd",
        "tandrix/offerShow",
        "tandrix/offerClick",
        "offer/getOfferDescriptors",
        "offer/getPlayerOffers",
        "products/all",
        "products/buyChoiceV2",
        "products/buyChoiceWithPass",
        "products/buyItemV2",
        "admin/keys",
        "admin/diamonds",
        "admin/coins",
        "admin/spendCoins",
        "admin/donator",
        "admin/giveOffer",
        "admin/removeOffer",
        "admin/notification",
        "admin/resetAll",
        "admin/resetBook",
        "vip/get",
        "vip/takeAward",
        "referral/code",
        "referral/get",
        "referral/firstChapterAward",
        "referral/chaptersAward",
        "referral/paymentAward",
        "adDiamond/get",
        "adDiamond/actualAward",
        "adDiamond/takeAward",
        "adDummy/get",
        "adGeneral/adSettings",
        "bookCatalog/getHomePage",
        "bookCatalog/getLibraryPage",
        "bookCatalog/getTopMonth",
        "bookCatalog/adminSwitchRating",
        "facebook/takeAward",
        "lang/updateLang",
        "geoip/country",
        "deeplink/info",
        "currencyAccrual/accruals",
        "currencyAccrual/takeAccrual",
        "profile/get",
        "profile/loadProfileContent",
        "profile/updateProfileContent",
        "cutscene/getByPlayerAndBook",
        "promo/apply",
        "abTest/getAbTestDescriptor",
        "news/getLastNews",
        "bookOffer/getActiveOffers",
        "bookOffer/getDiamondsOffer",
        "bookOffer/getKeysOffer",
        "bookOffer/getOfferBlock",
        "coinConverter/coinRate",
        "coinConverter/exchange",
        "suggestTranslation/send",
        "storyAward/getAwards",
        "storyAward/takeSelectedAward",
        "storyAward/checkTakedWardrobeAwards",
        "auth/detachAll",
        "auth/getAccounts",
        "auth/hasBindedFacebook",
    };
    return PATHS;
}

void GameApiClient::Describe(Injections<GameApiClient>& d) {
    d.Inject(&GameApiClient::_gameConfig, &GameApiClient::_apiClient);
}

Task<> GameApiClient::Init(Ref<IApiTokenResolver> tokenResolver, bool active) {
    _tokenResolver = tokenResolver;
    _apiClient->Init(_gameConfig->ApiUrl(), _gameConfig->Version(), active);
    // The old handlers go before the new ones are added, so that a second `Init` does not leave
    // two of each and report every failure twice.
    _apiClient->RemoveOnError(this);
    _apiClient->RemoveOnRetry(this);
    _apiClient->AddOnError(this, &GameApiClient::OnClientError);
    _apiClient->AddOnRetry(this,
                           [this](const Ref<ApiRequest>& request, bool retrying) { _onRetry(request, retrying); });
    // Nothing is awaited above; the `co_return` is what makes this function a coroutine, as its
    // `Task<>` needs.
    co_return;
}

bool GameApiClient::Authorized() const {
    return _apiClient && _apiClient->Authorized();
}

bool GameApiClient::Retrying() const {
    return _apiClient && _apiClient->Retrying();
}

ServerTrouble GameApiClient::RetryTrouble() const {
    return _apiClient ? _apiClient->RetryTrouble() : ServerTrouble::UNREACHABLE;
}

Task<> GameApiClient::Request(Ref<ApiRequest> request) {
    // The answer is checked even though the caller wants no value. The check runs after
    // `RequestText` has ended, so whatever it throws goes straight to the caller, with no repair
    // and no `_onError`.
    RequireJsonAnswer(co_await RequestText(request));
}

Task<QString> GameApiClient::RequestText(Ref<ApiRequest> request) {
    try {
        // A request that breaks the rule ends here, before anything is sent. It is logged and
        // thrown, and does not reach `_onError`.
        RequireKeyWhereTheRecordChanges(*request);
    } catch (const Exception& fault) {
        LOG->Error("a request built against the rule of the record", fault);
        throw;
    }
    // The id has to be in the set before the send, because `OnClientError` looks it up when the
    // client reports a failure.
    _sending.insert(request->Id);
    // Runs on every way out, and only after the resend has ended too. An id left behind would keep
    // `_sending` from ever being empty, and `OnClientError` would then hold back refused renewals
    // that no request is waiting to report.
    const Finally done([this, id = request->Id] { _sending.remove(id); });

    std::exception_ptr failure;
    try {
        co_return co_await _apiClient->RequestText(request, BuildType::CLIENT);
    } catch (...) {
        // C++ allows no `co_await` inside a catch block, so the failure is carried out of it and
        // the repair starts below.
        failure = std::current_exception();
    }
    co_return co_await RepairAndResend(request, failure);
}

// Gives a request its one second chance. The resend goes directly to the core client and not
// through `RequestText`, so a second refusal cannot start another repair.
Task<QString> GameApiClient::RepairAndResend(Ref<ApiRequest> request, std::exception_ptr failure) {
    try {
        // With no repair the first failure is thrown again and becomes `last` below. If the repair
        // itself throws, that newer failure becomes `last` instead.
        if (!co_await TryRestoreToken(failure)) {
            std::rethrow_exception(failure);
        }
        co_return co_await _apiClient->RequestText(request, BuildType::CLIENT);
    } catch (...) {
        // The refusal was held back in the hope of a repair. Any other API failure has reported itself.
        const std::exception_ptr last = std::current_exception();
        // Example: the first answer is ACCESS_TOKEN_EXPIRED and the resend fails with another API
        // error. `OnClientError` has passed that error on, so `reported` is true and nothing is
        // sent twice. If the resend is refused for its tokens again, or the repair fails with
        // something other than an `ApiException`, `reported` is false and the event is raised
        // here.
        const bool reported = ExceptionAs<ApiException>(last) && !IsTokenRefusal(last);
        if (IsTokenRefusal(failure) && !reported && request->FireEventOnError) {
            _onError(request, last);
        }
        throw;
    }
}

// True means that new tokens are in place and a resend is worthwhile; false leaves the first
// failure standing.
Task<bool> GameApiClient::TryRestoreToken(std::exception_ptr failure) {
    const auto* refusal = ExceptionAs<ApiException>(failure);
    if (!refusal) {
        co_return false;
    }
    if (!refusal->FromApi()) {
        LOG->Debug("Try restore token, !apiEx.FromApi");
        co_return false;
    }
    switch (refusal->ResponseCode()) {
    case ApiErrorCodes::ACCESS_TOKEN_EXPIRED:
        LOG->Debug("Try restore token, ACCESS_TOKEN_EXPIRED, client.Refresh");
        // The new pair must be set before true is returned, since the resend follows at once and
        // needs it.
        _apiClient->SetTokenPair(co_await _apiClient->RefreshToken(BuildType::CLIENT));
        co_return true;
    case ApiErrorCodes::INVALID_REFRESH_TOKEN:
        LOG->Debug("Try restore token, INVALID_REFRESH_TOKEN, tokenResolver.Resolve");
        if (!_tokenResolver) {
            LOG->Error("Try restore token, tokenResolver is null");
            co_return false;
        }
        // Nothing here hands tokens to the client, so the resolver must have put them in place
        // before it answers true.
        co_return co_await _tokenResolver->Resolve();
    default: LOG->Debug("Try restore token, default resolved false"); co_return false;
    }
}

void GameApiClient::OnClientError(const Ref<ApiRequest>& request, const std::exception_ptr& failure) {
    // The refusal of a renewal reaches the request that needed it, and is repaired or reported there.
    const bool isOurs = _sending.contains(request->Id) || (request->Path == "auth/refresh" && !_sending.isEmpty());
    // A renewal has a request of its own, whose id is never put in `_sending`, so it is known by
    // its path while some request of the hub is under way. With `_sending` empty, a refused
    // renewal belongs to nobody here and is reported at once.
    if (!isOurs || !IsTokenRefusal(failure)) {
        _onError(request, failure);
    }
}

} // namespace Taleon
