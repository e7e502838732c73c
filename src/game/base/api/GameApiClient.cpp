#include "game/base/api/GameApiClient.h"

#include "core/api/ApiClient.h"
#include "core/logging/LoggerFactory.h"
#include "game/base/api/RecordRequests.h"
#include "game/base/config/GameConfig.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("GameApiClient");

bool IsTokenRefusal(const std::exception_ptr& failure) {
    const auto* refusal = ExceptionAs<ApiException>(failure);
    return refusal && (refusal->ResponseCode() == ApiErrorCodes::ACCESS_TOKEN_EXPIRED ||
                       refusal->ResponseCode() == ApiErrorCodes::INVALID_REFRESH_TOKEN);
}

/// A request that changes the record and carries no key could act twice on a resend; a key on any other request
/// would keep answers that nobody resends for. Either is a fault of the code that built it.
void RequireKeyWhereTheRecordChanges(const ApiRequest& request) {
    if (RecordRequestPaths().contains(request.Path) == request.RequestKey.isEmpty()) {
        throw Exception(request.RequestKey.isEmpty() ? request.Path + " changes the record and is sent without its key"
                                                     : request.Path + " is sent with a key and changes no record");
    }
}

} // namespace

const QStringList& RecordRequestPaths() {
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
    };
    return PATHS;
}

void GameApiClient::Describe(Injections<GameApiClient>& d) {
    d.Inject(&GameApiClient::_gameConfig, &GameApiClient::_apiClient);
}

Task<> GameApiClient::Init(Ref<IApiTokenResolver> tokenResolver, bool active) {
    _tokenResolver = tokenResolver;
    _apiClient->Init(_gameConfig->ApiUrl(), _gameConfig->Version(), active);
    _apiClient->RemoveOnError(this);
    _apiClient->RemoveOnRetry(this);
    _apiClient->AddOnError(this, &GameApiClient::OnClientError);
    _apiClient->AddOnRetry(this,
                           [this](const Ref<ApiRequest>& request, bool retrying) { _onRetry(request, retrying); });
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
    RequireJsonAnswer(co_await RequestText(request));
}

Task<QString> GameApiClient::RequestText(Ref<ApiRequest> request) {
    try {
        RequireKeyWhereTheRecordChanges(*request);
    } catch (const Exception& fault) {
        LOG->Error("a request built against the rule of the record", fault);
        throw;
    }
    _sending.insert(request->Id);
    const Finally done([this, id = request->Id] { _sending.remove(id); });

    std::exception_ptr failure;
    try {
        co_return co_await _apiClient->RequestText(request, BuildType::CLIENT);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return co_await RepairAndResend(request, failure);
}

Task<QString> GameApiClient::RepairAndResend(Ref<ApiRequest> request, std::exception_ptr failure) {
    try {
        if (!co_await TryRestoreToken(failure)) {
            std::rethrow_exception(failure);
        }
        co_return co_await _apiClient->RequestText(request, BuildType::CLIENT);
    } catch (...) {
        // The refusal was held back in the hope of a repair. Any other API failure has reported itself.
        const std::exception_ptr last = std::current_exception();
        const bool reported = ExceptionAs<ApiException>(last) && !IsTokenRefusal(last);
        if (IsTokenRefusal(failure) && !reported && request->FireEventOnError) {
            _onError(request, last);
        }
        throw;
    }
}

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
        _apiClient->SetTokenPair(co_await _apiClient->RefreshToken(BuildType::CLIENT));
        co_return true;
    case ApiErrorCodes::INVALID_REFRESH_TOKEN:
        LOG->Debug("Try restore token, INVALID_REFRESH_TOKEN, tokenResolver.Resolve");
        if (!_tokenResolver) {
            LOG->Error("Try restore token, tokenResolver is null");
            co_return false;
        }
        co_return co_await _tokenResolver->Resolve();
    default: LOG->Debug("Try restore token, default resolved false"); co_return false;
    }
}

void GameApiClient::OnClientError(const Ref<ApiRequest>& request, const std::exception_ptr& failure) {
    // The refusal of a renewal reaches the request that needed it, and is repaired or reported there.
    const bool isOurs = _sending.contains(request->Id) || (request->Path == "auth/refresh" && !_sending.isEmpty());
    if (!isOurs || !IsTokenRefusal(failure)) {
        _onError(request, failure);
    }
}

} // namespace Taleon
