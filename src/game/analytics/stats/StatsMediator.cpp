/*
 * Listens to the message bus, the billing service and the reading service, and turns what they
 * announce into typed analytics events with named parameters. `Initialize` sets up the listeners
 * by theme; from then on each handler packs its message and passes it to the inherited `Log`,
 * which picks the providers. Parameters travel as `std::any`, so the type stored here has to be
 * exactly the type a provider later asks for. Messages that lack a needed part are logged as
 * problems and produce no event.
 */
#include "game/analytics/stats/StatsMediator.h"

#include "core/events/MessageBus.h"
#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "game/store/billing/PurchaseService.h"
#include "game/store/billingclient/BillingService.h"
#include "game/story/reading/ReadingService.h"
#include "platform/vendors/analytics/AnalyticsSdks.h"
#include "platform/vendors/store/StoreController.h"

namespace Taleon {

namespace {

namespace Key = StatsFields;
using enum StatsEventType;

const auto LOG = LoggerFactory::GetLogger("StatsMediator");

} // namespace

// The billing and reading services must be in place before `Initialize`, which uses them at once;
// the purchase service is first needed when a purchase is confirmed.
void StatsMediator::Describe(Injections<StatsMediator>& d) {
    d.Inject(&StatsMediator::_billingService, &StatsMediator::_readingService, &StatsMediator::_purchaseService);
}

// Takes a lambda or a pointer to a member function, and `Bind` ties either to this object. The
// returned subscription is stored, because `Dispose` ends the listening through that list.
template <class Message, class Handler>
void StatsMediator::Listen(const char* topic, Handler handler) {
    _subscriptions.push_back(
        AppContext::Resolve<Subscriber<Message>>()->Subscribe(topic, Action<Message>(Bind(this, handler))));
}

// Meant to run once: nothing here checks for earlier subscriptions, so a second call would
// subscribe to the bus topics again.
void StatsMediator::Initialize() {
    ListenToStore();
    ListenToReading();
    ListenToAds();
    ListenToApplication();
}

void StatsMediator::ListenToStore() {
    // Confirmed purchases come straight from the billing service and not over the bus, so this
    // listener does not go through `Listen`.
    _billingService->AddListener(BillingPurchaseEvent::CONFIRMED, this, &StatsMediator::OnPurchaseConfirmed);
    // A type of its own, apart from PURCHASE, since the routing table sends FB_PURCHASE to
    // Facebook alone.
    Listen<FBPurchaseEvent>(FBPurchaseEvent::PURCHASE, [this](const FBPurchaseEvent& e) {
        Log(FB_PURCHASE, {{Key::PRICE, e.Price}, {Key::CURRENCY, e.CurrencyCode}, {Key::PARAMETERS, e.Parameters}});
    });
    Listen<SpentRealDiamondsEvent>(SpentRealDiamondsEvent::INFO, [this](const SpentRealDiamondsEvent& e) {
        Log(SPENT_DIAMONDS, {{Key::COUNT_DIAMONDS, e.Amount}});
    });
    // Both topics carry the same fields, so one handler body serves them. `type` is captured by
    // value because the handler outlives the loop: a message on `SHOW` is logged as OFFER_SHOW,
    // one on `CLICK` as OFFER_CLICK.
    for (const auto& [topic, type] : {std::pair(OfferEvent::SHOW, OFFER_SHOW), {OfferEvent::CLICK, OFFER_CLICK}}) {
        Listen<OfferEvent>(topic, [this, type](const OfferEvent& e) {
            Log(type, {{Key::OFFER_ID, e.OfferId},
                       {Key::TARGET, e.Target},
                       {Key::OFFER_TYPE, e.OfferType},
                       {Key::OFFER_NAME, e.OfferName}});
        });
    }
}

void StatsMediator::ListenToReading() {
    // The content text joins the book key and the episode index without a separator: key "abc" and
    // index 2 give "abc2". The episode id is sent as text too, so a provider must ask for a
    // `QString` here, whereas UI_CLICK stores its episode under the same key as it comes.
    _readingService->AddListener<ReadEpisodeEvent>(ReadEpisodeEvent::READED, this, [this](const ReadEpisodeEvent& e) {
        Log(READ_EPISODE, {{Key::EPISODE, QString::number(e.EpisodeId)},
                           {Key::CONTENT, QString(e.BookKey + QString::number(e.EpisodeIndex))}});
    });
    Listen<ChoiceEvent>(ChoiceEvent::SUCCESS, &StatsMediator::OnChoiceCompleted);
    Listen<LevelAchievedEvent>(LevelAchievedEvent::ACHIEVED,
                               [this](const LevelAchievedEvent& e) { Log(LEVEL_ACHIEVED, {{Key::LEVEL, e.Level}}); });
    Listen<TutorialEvent>(TutorialEvent::COMPLETE, [this](const TutorialEvent&) { Log(TUTORIAL_COMPLETE); });
    Listen<StoryLoadEvent>(StoryLoadEvent::LOAD_TIME, [this](const StoryLoadEvent& e) {
        Log(STORY_LOAD, {{Key::BOOK_ID, e.BookId}, {Key::CHAPTER_ID, e.ChapterId}, {Key::TIME, e.LoadTime}});
    });
}

void StatsMediator::ListenToAds() {
    // These three differ in nothing but the event type. The reward topic stays out of the loop
    // because its message must be checked for a reward first.
    for (const auto& [topic, type] :
         {std::pair(AdShowEvent::REQUEST, REQUEST_AD), {AdShowEvent::START, START_AD}, {AdShowEvent::FAIL, FAIL_AD}}) {
        Listen<AdShowEvent>(topic, [this, type](const AdShowEvent& e) {
            Log(type, {{Key::AD_TYPE, e.Type}, {Key::AD_INFO, e.AdInfo}});
        });
    }
    Listen<AdShowEvent>(AdShowEvent::REWARD, &StatsMediator::OnRewardAd);
    // The identifier has to be requested first, so the handler starts the coroutine and returns;
    // AD_ID is logged whenever the answer arrives.
    Listen<AdShowEvent>(AdShowEvent::LOG_ID, [this](const AdShowEvent&) { LogAdvertisingId().Forget(); });
    Listen<AdShowEvent>(AdShowEvent::SHOWN, [this](const AdShowEvent&) { Log(SHOWN_AD); });
    Listen<AdRevenueEvent>(AdRevenueEvent::RECEIVED, &StatsMediator::OnAdRevenueReceived);
}

void StatsMediator::ListenToApplication() {
    Listen<DeviceInfoEvent>(DeviceInfoEvent::INIT,
                            [this](const DeviceInfoEvent& e) { Log(DEVICE_INFO, {{Key::DEVICE_INFO, e.DeviceInfo}}); });
    Listen<NotificationEvent>(NotificationEvent::CLICK, [this](const NotificationEvent& e) {
        Log(NOTIFICATION_CLICK, {{Key::NOTIFICATION_TYPE, e.Type}});
    });
    Listen<UiEvent>(UiEvent::CLICK, [this](const UiEvent& e) {
        Log(UI_CLICK,
            {{Key::UI_PLACE, e.Place}, {Key::UI_BUTTON, e.Button}, {Key::BOOK_ID, e.Book}, {Key::EPISODE, e.Episode}});
    });
    // Sent without parameters: `TandrixProvider` works out the seconds from its own start time.
    Listen<SpentTimeEvent>(SpentTimeEvent::INFO, [this](const SpentTimeEvent&) { Log(SPENT_TIME); });
    // Each topic has its own table from filter name to step id. The table is copied into the
    // handler, which needs it long after the loop has ended. A filter that is not in the table is
    // skipped without a log line.
    for (const auto& [topic, steps] : {std::pair(FilterEvent::STARTED, FilterSettings::StartEvents()),
                                       {FilterEvent::COMPLETED, FilterSettings::CompleteEvents()}}) {
        Listen<FilterEvent>(topic, [this, steps](const FilterEvent& e) {
            if (steps.contains(e.FilterName)) {
                Log(LOADING_STEPS, {{Key::STEP_ID, steps.value(e.FilterName)}});
            }
        });
    }
}

// A null met while the parameters are gathered, if it surfaces as `NullReferenceException`, costs
// this one event and a warning; the billing service that called does not see the exception. Other
// exceptions pass through.
void StatsMediator::OnPurchaseConfirmed(const BillingPurchaseEvent& event) {
    try {
        const Ref<BillingProductModel> model = StoreModelOf(event);
        // The price is narrowed to `float` because `ReportRevenue` of the Yandex provider asks for
        // exactly that type; a `double` in the `std::any` would not match.
        Log(PURCHASE, {{Key::CURRENCY, model->ISOCurrencyCode},
                       {Key::PRICE_STRING, model->LocalizedPriceString},
                       {Key::TRANSACTION_ID, event.Product->Transaction.Id},
                       {Key::STORE_ID, event.Product->Definition.Id},
                       {Key::PRODUCT, event.ProductId},
                       {Key::PRICE, float(model->LocalizedPrice.ToDouble())}});
    } catch (const NullReferenceException& failure) {
        LOG->Warn("OnPurchaseConfirmed, billingProduct null value: " + failure.Message());
    }
}

// Prefers the store's own entry and builds a model from the delivered product just when the store
// no longer lists it. Without a delivered product there is nothing to build from, so the purchase
// service is asked in either case.
Ref<BillingProductModel> StatsMediator::StoreModelOf(const BillingPurchaseEvent& event) const {
    // The web store hands over the receipts it still holds while it starts, and the app store that is started next
    // takes its product list away before they are confirmed. The delivered product still tells its price.
    if (event.Product && !_purchaseService->FindStoreProduct(event.ProductId)) {
        return BillingService::ModelOf(*event.Product);
    }
    return _purchaseService->RequireStoreModelByStoreId(event.ProductId);
}

void StatsMediator::OnChoiceCompleted(const ChoiceEvent& event) {
    // `TandrixProvider` dereferences the option without a check of its own, so a choice without
    // one has to stop here.
    if (!event.ChoiceOptionModel) {
        return LOG->Error(
            QString("Can't log choice, ChoiceOptionModel is null, bookId=%1, chapterId=%2, countDiamonds=%3")
                .arg(event.BookId)
                .arg(event.ChapterId)
                .arg(event.CountDiamonds));
    }
    // The diamond count is more than information: `TandrixProvider` uses it as the price limit
    // when it works out whether the player could pay for an option.
    Log(CHOICE, {{Key::BOOK_ID, event.BookId},
                 {Key::CHAPTER_ID, event.ChapterId},
                 {Key::CHOICE, event.ChoiceModel},
                 {Key::CHOICE_OPTION, event.ChoiceOptionModel},
                 {Key::COUNT_DIAMONDS, event.CountDiamonds}});
}

void StatsMediator::OnRewardAd(const AdShowEvent& event) {
    // The reward is unwrapped below, since the receiver requires a plain `int`. The ad info may be
    // missing in this branch, and the message then shows an empty ad id.
    if (!event.Reward) {
        return LOG->Error("Can't log AdShowEvent, reward is null, adType=" + event.Type +
                          ", adId=" + (event.AdInfo ? event.AdInfo->AdId : QString()));
    }
    Log(REWARD_AD, {{Key::AD_TYPE, event.Type}, {Key::AD_INFO, event.AdInfo}, {Key::AD_REWARD, *event.Reward}});
}

void StatsMediator::OnAdRevenueReceived(const AdRevenueEvent& event) {
    const AdRevenueInfo& info = event.RevenueInfo;
    // AD_TYPE holds an `AdType` value here, while the other ad events store text under the same
    // key. A provider therefore has to look at the event type before it reads this parameter.
    Log(REVENUE_AD, {{Key::AMOUNT, info.Amount},
                     {Key::CURRENCY, info.Currency},
                     {Key::AD_NETWORK, info.Network},
                     {Key::AD_PLACEMENT_ID, info.PlacementId},
                     {Key::AD_NETWORK_PLACEMENT, info.NetworkPlacement},
                     {Key::AD_UNIT_ID, info.UnitId},
                     {Key::AD_UNIT_NAME, info.UnitName},
                     {Key::AD_PRECISION, info.Precision},
                     {Key::AD_TYPE, info.AdType}});
}

// This object must still exist when the request completes, as `Log` is called on it after the
// wait. An empty answer gives a warning and no event.
Task<> StatsMediator::LogAdvertisingId() {
    if (const std::optional<QString> id = co_await RequestAdvertisingIdentifier()) {
        Log(AD_ID, {{Key::AD_ID, *id}});
    } else {
        LOG->Warn("get AdvertisingIdentifier dissabled");
    }
}

} // namespace Taleon
