/*
 * Builds the requests for the in-house statistics and sends them without waiting for an answer.
 * Each public method names a path, adds its parameters to a builder from `To`, and hands it to
 * `Send`, which starts the request and turns a failure into a log line. The parameter names are
 * the contract with the server, so renaming one here changes what the server receives.
 */
#include "game/analytics/stats/TandrixEndpoint.h"

#include "core/logging/LoggerFactory.h"
#include "core/stats/StatsEvents.h"
#include "engine/model/ChoiceModel.h"
#include "game/books/model/Book.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("TandrixEndpoint");
constexpr int RETRY_COUNT = 3;

// The common start of the requests here, which gives them the same retry limit and error setting.
// The path is relative to the statistics section: "adId" becomes "tandrix/adId".
ApiRequest::Builder To(const QString& path) {
    return ApiRequest::Create("tandrix/" + path).MaxRetryCount(RETRY_COUNT).FireOnError(false);
}

// Adds the four parameters that identify a chapter, so that choices and load times name it in the
// same way.
ApiRequest::Builder To(const QString& path, const Book& book, const Chapter& chapter) {
    return To(path)
        .AddParam("bookId", book.Id)
        .AddParam("bookKey", book.BookKey)
        .AddParam("chapterId", chapter.Id)
        .AddParam("chapterIndex", chapter.Index);
}

} // namespace

// `what` appears in the failure message and nowhere in the request: "choice" gives "log choice
// failed". `Forget` lets the caller go on at once, so no result comes back to it.
void TandrixEndpoint::Send(const QString& what, const ApiRequest::Builder& request) {
    WarnAndGoOn(Request(request.Build()), LOG, "log " + what + " failed").Forget();
}

// The two flags come ready from the caller, because they depend on the other options of the choice
// and on the diamond count, which this method does not get. The option's type is sent as its code.
void TandrixEndpoint::LogChoice(const Book& book, const Chapter& chapter, const ChoiceOptionModel& option,
                                bool hasPaidOptions, bool hasDiamondsToPay) {
    Send("choice", To("choice", book, chapter)
                       .AddParam("choiceId", option.ChoiceId)
                       .AddParam("choiceKey", option.ChoiceKey)
                       .AddParam("optionId", option.Id)
                       .AddParam("optionKey", option.Key)
                       .AddParam("choiceType", ChoiceTypeExtensions::GetCode(option.Type))
                       .AddParam("price", option.Price)
                       .AddParam("hasPaidOptions", hasPaidOptions)
                       .AddParam("hasDiamondsToPay", hasDiamondsToPay));
}

// The path and the log label differ here: "deviceV2" is what the server sees, "device" is for the
// log.
void TandrixEndpoint::LogDeviceInfo(const DeviceInfo& info) {
    Send("device", To("deviceV2").AddParam("info", info));
}

void TandrixEndpoint::LogStoryLoadTime(const Book& book, const Chapter& chapter, int timeSec) {
    Send("storyLoadTime", To("storyLoadTime", book, chapter).AddParam("timeSec", timeSec));
}

void TandrixEndpoint::LogNotificationClick(int type) {
    Send("notification click", To("notificationClick").AddParam("type", type));
}

// Sends the numbers for book and episode as given, without the key and index that the chapter
// requests add.
void TandrixEndpoint::LogUIClick(const QString& place, const QString& button, int book, int episode) {
    Send("UI click", To("uiclick")
                         .AddParam("place", place)
                         .AddParam("button", button)
                         .AddParam("book", book)
                         .AddParam("episode", episode));
}

void TandrixEndpoint::LogSpentTime(int seconds) {
    Send("spent time", To("spentTime").AddParam("seconds", seconds));
}

// One body for the four ad requests, which differ by path. `type` is the ad type from the event,
// while "reason" is filled from `info.Type`, so the two must not be swapped. `reward` has a value
// for "rewardAd" and is empty for the others.
void TandrixEndpoint::LogAd(const QString& path, const QString& type, const AdInfo& info, std::optional<int> reward) {
    Send("ad", To(path)
                   .AddParam("type", type)
                   .AddParam("reason", info.Type)
                   .AddParam("bookId", info.BookId)
                   .AddParam("bookKey", info.BookKey)
                   .AddParam("chapterId", info.ChapterId)
                   .AddParam("chapterIndex", info.ChapterIndex)
                   .AddParam("platform", info.Platform)
                   .AddParam("adId", info.AdId)
                   .AddParam("reward", reward));
}

// Serves both "offerShow" and "offerClick"; the parameters are the same, so the path alone tells
// them apart.
void TandrixEndpoint::LogOffer(const QString& path, const OfferEvent& offer) {
    Send("offer", To(path)
                      .AddParam("offerId", offer.OfferId)
                      .AddParam("target", offer.Target)
                      .AddParam("offerType", offer.OfferType)
                      .AddParam("offerName", offer.OfferName));
}

void TandrixEndpoint::LogAdId(const QString& adId) {
    Send("ad id", To("adId").AddParam("adId", adId));
}

} // namespace Taleon
