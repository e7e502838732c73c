/*
 * Translates analytics events into calls of the in-house statistics endpoint. `LogEvent` chooses
 * by event type: simple events go straight to the endpoint, while chapter, ad and offer events
 * pass through helpers that unpack the parameters. For chapter events the book service supplies
 * the book and chapter behind the ids, and the choice model supplies two flags about prices. The
 * parameter types asked for here must match those that `StatsMediator` stored.
 */
#include "game/analytics/stats/TandrixProvider.h"

#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "engine/model/ChoiceModel.h"
#include "game/analytics/stats/TandrixEndpoint.h"
#include "game/books/service/BookService.h"

namespace Taleon {

namespace {

namespace Key = StatsFields;

const auto LOG = LoggerFactory::GetLogger("TandrixProvider");

// The limit is inclusive, and free options do not count. With prices 0, 15 and 30 the default
// limit gives true, a limit of 15 gives true, and a limit of 10 gives false.
bool HasPaidOption(const ChoiceModel& choice, int maxPrice = std::numeric_limits<int>::max()) {
    return std::ranges::any_of(
        choice.Options, [maxPrice](const auto& option) { return option->Price > 0 && option->Price <= maxPrice; });
}

} // namespace

void TandrixProvider::Describe(Injections<TandrixProvider>& d) {
    d.Inject(&TandrixProvider::_apiClient, &TandrixProvider::_bookService);
}

void TandrixProvider::LogEvent(const StatsEventModel& model) {
    using enum StatsEventType;
    const Ref<TandrixEndpoint> endpoint = _apiClient->Tandrix();
    switch (model.EventType) {
    case CHOICE:
    case STORY_LOAD: return LogChapterEvent(model);
    case SPENT_TIME:
        // Spent time is the one event here that needs an authorized client; without one it is
        // dropped. The value counts from the creation of this provider, not from the last report:
        // reports after one and two minutes send 60 and 120.
        if (_apiClient->Authorized()) {
            endpoint->LogSpentTime(TimeUtils::Now() - _startTime);
        }
        return;
    case REQUEST_AD: return LogAd("requestAd", model);
    case START_AD: return LogAd("startAd", model);
    // The one ad event with a reward, which `StatsMediator` has already checked and stored as an
    // `int`.
    case REWARD_AD: return LogAd("rewardAd", model, model.Require<int>(Key::AD_REWARD));
    case FAIL_AD: return LogAd("failAd", model);
    case DEVICE_INFO: return endpoint->LogDeviceInfo(model.Require<DeviceInfo>(Key::DEVICE_INFO));
    case NOTIFICATION_CLICK: return endpoint->LogNotificationClick(model.Require<int>(Key::NOTIFICATION_TYPE));
    case OFFER_SHOW: return LogOffer("offerShow", model);
    case OFFER_CLICK:
        // The service counts every click as a show too.
        LogOffer("offerShow", model);
        // A click therefore makes two requests, and the show is started first.
        return LogOffer("offerClick", model);
    case UI_CLICK:
        return endpoint->LogUIClick(model.Require<QString>(Key::UI_PLACE), model.Require<QString>(Key::UI_BUTTON),
                                    model.Require<int>(Key::BOOK_ID), model.Require<int>(Key::EPISODE));
    case AD_ID: return endpoint->LogAdId(model.Require<QString>(Key::AD_ID));
    // Reached when the routing table sends this provider a type that has no case above, so a new
    // row for TANDRIX needs a case as well.
    default: WarnUnexpected(*LOG, model);
    }
}

void TandrixProvider::LogChapterEvent(const StatsEventModel& model) {
    const int bookId = model.Require<int>(Key::BOOK_ID);
    // The book is checked before its chapter is asked for. An unknown book and an unknown chapter
    // both end as null, and the event is dropped quietly.
    const Ref<Chapter> chapter =
        _bookService->HasBook(bookId) ? _bookService->GetChapter(bookId, model.Require<int>(Key::CHAPTER_ID)) : nullptr;
    if (!chapter) {
        return;
    }
    // Fetched after the check above, so the book is known to exist at this point.
    const Ref<Book> book = _bookService->GetBook(bookId);
    if (model.EventType == StatsEventType::STORY_LOAD) {
        return _apiClient->Tandrix()->LogStoryLoadTime(*book, *chapter, model.Require<int>(Key::TIME));
    }
    // The same test runs twice: without a limit it tells whether the choice had a paid option, and
    // with the diamond count as limit whether one was affordable. Prices 0 and 20 with 15 diamonds
    // give true and false.
    const auto choice = model.Require<Ref<ChoiceModel>>(Key::CHOICE);
    _apiClient->Tandrix()->LogChoice(*book, *chapter, *model.Require<Ref<ChoiceOptionModel>>(Key::CHOICE_OPTION),
                                     HasPaidOption(*choice),
                                     HasPaidOption(*choice, model.Require<int>(Key::COUNT_DIAMONDS)));
}

void TandrixProvider::LogAd(const QString& path, const StatsEventModel& model, std::optional<int> reward) {
    // The ad info is dereferenced here, so an ad event must carry one.
    _apiClient->Tandrix()->LogAd(path, model.Require<QString>(Key::AD_TYPE), *model.Require<Ref<AdInfo>>(Key::AD_INFO),
                                 reward);
}

void TandrixProvider::LogOffer(const QString& path, const StatsEventModel& model) {
    // The `OfferEvent` is filled by position: id, target, type, name. All four are texts, so the
    // compiler would not notice a changed order of its fields.
    _apiClient->Tandrix()->LogOffer(path,
                                    {model.Require<QString>(Key::OFFER_ID), model.Require<QString>(Key::TARGET),
                                     model.Require<QString>(Key::OFFER_TYPE), model.Require<QString>(Key::OFFER_NAME)});
}

} // namespace Taleon
