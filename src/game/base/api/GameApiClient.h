#pragma once

#include "core/api/ApiException.h"
#include "core/api/ApiRequest.h"
#include "core/api/JsonAnswer.h"
#include "core/ioc/AppContext.h"
#include "core/util/JsonUtils.h"
#include "platform/async/Task.h"
#include "platform/base/Event.h"

#include <typeindex>

namespace Taleon {

class ApiClient;
class GameConfig;
class IApiTokenResolver;

class AbTestEndpoint;
class AdDiamondEndpoint;
class AdDummyEndpoint;
class AdminEndpoint;
class BookCatalogEndpoint;
class BookEndpoint;
class CharactersEndpoint;
class ChoicePassEndpoint;
class CoinConverterEndpoint;
class CurrencyAccrualEndpoint;
class CurrencyEndpoint;
class CutsceneEndpoint;
class DailyPassEndpoint;
class DailyRewardEndpoint;
class DailyTaskEndpoint;
class DeepLinkEndpoint;
class FacebookEndpoint;
class FortuneWheelEndpoint;
class GameBookOfferEndpoint;
class GameNewsEndpoint;
class GeoIpEndpoint;
class LangEndpoint;
class OfferEndpoint;
class PlayerEndpoint;
class PlayerProfileEndpoint;
class ProductEndpoint;
class ProgressEndpoint;
class PromoEndpoint;
class PurchaseEndpoint;
class PushNotificationEndpoint;
class ReferralEndpoint;
class ScriptEndpoint;
class StoryAwardEndpoint;
class SuggestTranslationEndpoint;
class TandrixEndpoint;
class VipEndpoint;

/// The game's one entry to its server, with an endpoint for each feature: `_api->Player()->GetPlayer()`.
/// A request that is refused for its tokens is sent once more after a refresh or a fresh login.
class GameApiClient : public Object {
public:
    static void Describe(Injections<GameApiClient>& d);

    /// Without a resolver a refused refresh token is final. An inactive hub sends nothing and answers `T()`.
    Task<> Init(Ref<IApiTokenResolver> tokenResolver, bool active);

    Task<> Request(Ref<ApiRequest> request);

    template <class T>
    Task<T> Request(Ref<ApiRequest> request) {
        co_return ReadJsonAnswer<T>(co_await RequestText(request));
    }

    bool Authorized() const;
    bool Retrying() const;
    /// Why requests are being resent, for the signs that show meanwhile.
    ServerTrouble RetryTrouble() const;

    /// The handler takes the request and its final failure. A refusal that was repaired is not reported.
    template <class Owner, class Handler>
    void AddOnError(Owner* owner, Handler handler) {
        _onError.Subscribe(owner, handler);
    }
    template <class... Method>
    void RemoveOnError(const Object* owner, Method... handler) {
        _onError.Unsubscribe(owner, handler...);
    }

    /// The handler takes the request, and whether requests are being resent.
    template <class Owner, class Handler>
    void AddOnRetry(Owner* owner, Handler handler) {
        _onRetry.Subscribe(owner, handler);
    }
    template <class... Method>
    void RemoveOnRetry(const Object* owner, Method... handler) {
        _onRetry.Unsubscribe(owner, handler...);
    }

// Each accessor is a template, so that only those who call it need to include its endpoint's header.
#define ENDPOINT(Name, Class)                                                                                          \
    template <class E = Taleon::Class>                                                                                 \
    Ref<E> Name() {                                                                                                    \
        return Endpoint<E>();                                                                                          \
    }

    ENDPOINT(Book, BookEndpoint)
    ENDPOINT(Player, PlayerEndpoint)
    ENDPOINT(Progress, ProgressEndpoint)
    ENDPOINT(Characters, CharactersEndpoint)
    ENDPOINT(Script, ScriptEndpoint)
    ENDPOINT(DailyReward, DailyRewardEndpoint)
    ENDPOINT(DailyPass, DailyPassEndpoint)
    ENDPOINT(ChoicePass, ChoicePassEndpoint)
    ENDPOINT(Currency, CurrencyEndpoint)
    ENDPOINT(FortuneWheel, FortuneWheelEndpoint)
    ENDPOINT(DailyTask, DailyTaskEndpoint)
    ENDPOINT(Purchase, PurchaseEndpoint)
    ENDPOINT(PushNotification, PushNotificationEndpoint)
    ENDPOINT(Tandrix, TandrixEndpoint)
    ENDPOINT(Offer, OfferEndpoint)
    ENDPOINT(Product, ProductEndpoint)
    ENDPOINT(Admin, AdminEndpoint)
    ENDPOINT(Vip, VipEndpoint)
    ENDPOINT(Referral, ReferralEndpoint)
    ENDPOINT(AdDiamond, AdDiamondEndpoint)
    ENDPOINT(AdDummy, AdDummyEndpoint)
    ENDPOINT(BookCatalog, BookCatalogEndpoint)
    ENDPOINT(Facebook, FacebookEndpoint)
    ENDPOINT(LangEndpoint, LangEndpoint)
    ENDPOINT(GeoIpEndpoint, GeoIpEndpoint)
    ENDPOINT(DeepLinkEndpoint, DeepLinkEndpoint)
    ENDPOINT(CurrencyAccrual, CurrencyAccrualEndpoint)
    ENDPOINT(PlayerProfile, PlayerProfileEndpoint)
    ENDPOINT(Cutscene, CutsceneEndpoint)
    ENDPOINT(Promo, PromoEndpoint)
    ENDPOINT(AbTest, AbTestEndpoint)
    ENDPOINT(GameNews, GameNewsEndpoint)
    ENDPOINT(BookOffer, GameBookOfferEndpoint)
    ENDPOINT(CoinConverter, CoinConverterEndpoint)
    ENDPOINT(SuggestTranslation, SuggestTranslationEndpoint)
    ENDPOINT(StoryAward, StoryAwardEndpoint)
#undef ENDPOINT

private:
    /// Made on first use, and then kept. One that needs further services lists them in a `Describe`.
    template <class E>
    Ref<E> Endpoint() {
        Ref<Object>& endpoint = _endpoints[typeid(E)];
        if (!endpoint) {
            const Ref<E> made = New<E>(*this);
            if constexpr (requires { &E::Describe; }) {
                AppContext::Inject(*made);
            }
            endpoint = made;
        }
        return endpoint.As<E>();
    }

    Task<QString> RequestText(Ref<ApiRequest> request);
    Task<QString> RepairAndResend(Ref<ApiRequest> request, std::exception_ptr failure);
    Task<bool> TryRestoreToken(std::exception_ptr failure);
    void OnClientError(const Ref<ApiRequest>& request, const std::exception_ptr& failure);

    Ref<GameConfig> _gameConfig;
    Ref<ApiClient> _apiClient;
    Ref<IApiTokenResolver> _tokenResolver;
    std::map<std::type_index, Ref<Object>> _endpoints;
    /// The requests that are on their way through this hub.
    QSet<int> _sending;
    Event<Ref<ApiRequest>, std::exception_ptr> _onError;
    Event<Ref<ApiRequest>, bool> _onRetry;
};

} // namespace Taleon
