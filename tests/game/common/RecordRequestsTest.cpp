#include "game/base/api/RecordRequests.h"
#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "game/GameServicesTest.h"
#include "game/accounts/social/FacebookEndpoint.h"
#include "game/base/api/GameApiClient.h"
#include "game/player/api/PlayerEndpoint.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/tasks/DailyTaskEndpoint.h"
#include "game/rewards/gift/DailyRewardEndpoint.h"
#include "game/rewards/wheel/FortuneWheelEndpoint.h"
#include "game/store/billing/PurchaseEndpoint.h"
#include "game/store/converter/CoinConverterEndpoint.h"
#include "game/store/promo/PromoEndpoint.h"
#include "game/store/vip/VipEndpoint.h"
#include "game/story/award/StoryAwardEndpoint.h"

namespace Taleon {

namespace {

constexpr int BOOK = 1;
constexpr int CHAPTER = 101;
constexpr int CHAPTER_AWARD = 2;
constexpr int READ_TASK_COINS = 50;
constexpr int MAIN_TASK_DIAMONDS = 5;
constexpr int WELCOME_DIAMONDS = 50;
constexpr int DAY = 24 * 3600;
/// The coin wheel's slot of two diamonds.
constexpr int SPIN_SLOT = 1;
constexpr int SPIN_DIAMONDS = 2;

/// What the answer to a request told of what the server did with it.
enum class Told { NOTHING, DONE, NOT_DONE };

/// A request that changes the reader's record, sent as the game sends it.
struct RecordRequest {
    const char* Path;
    /// Brings the server to where the request may be made.
    std::function<void(StandIn&)> Prepare;
    /// Sends it with the key that the caller keeps for its tries, and says what its answer told.
    std::function<Task<Told>(GameApiClient&, const QString& key)> Send;
    /// How many times the server has carried it out.
    std::function<int(StandIn&, const StandIn::Json& before)> Acted;
};

StandIn::Json ChapterRecord(StandIn& server) {
    const StandIn::Json progress = server.Call("progress/getProgress");
    for (const StandIn::Json& chapter : progress.at("chapters")) {
        if (chapter.at("chapterId") == CHAPTER) {
            return chapter;
        }
    }
    return StandIn::Json::object();
}

Task<Told> Plainly(Task<> request) {
    co_await request;
    co_return Told::NOTHING;
}

void StartTheChapter(StandIn& server) {
    server.Call("progress/read", {{"bookId", BOOK}});
}

void FinishTheChapter(StandIn& server) {
    server.FinishChapters(BOOK);
}

/// Every task of the day done, and their awards taken, so that the pack's own award is due.
void FinishTheDaysTasks(StandIn& server) {
    server.FinishChapters(BOOK, 3);
    server.Call("fortuneWheel/spin", {{"fortuneWheelType", 0}});
    for (const char* event :
         {"diamondChoice", "normalChoice", "normalChoice", "normalChoice", "normalChoice", "normalChoice"}) {
        server.Call("dailyTask/sendEvent", {{"eventName", event}});
    }
}

/// The stand-in's clock stands still, so that what comes due with time is due once.
void HoldTheClock(StandIn& server) {
    server.SetClock(server.Now(), true);
}

int Gained(StandIn& server, const StandIn::Json& before, const char* balance) {
    return server.Player().at(balance).get<int>() - before.at(balance).get<int>();
}

Task<Told> Answered(Task<bool> request) {
    co_return co_await request ? Told::DONE : Told::NOT_DONE;
}

/// Each request of the client's list, as the game sends it, by path.
const std::map<QString, RecordRequest>& Requests() {
    static const std::vector<RecordRequest> REQUESTS = {
        {"progress/update", StartTheChapter,
         [](GameApiClient& api, const QString&) {
             return Plainly(api.Progress()->UpdateChapterProgress(BOOK, CHAPTER, 7, New<StoryState>(), {}));
         },
         [](StandIn& server, const StandIn::Json&) { return ChapterRecord(server).value("currentStep", 0) == 7; }},
        {"progress/stop", StartTheChapter,
         [](GameApiClient& api, const QString&) {
             return Plainly(api.Progress()->Stop(BOOK, 8, true, New<StoryState>(), {}));
         },
         [](StandIn& server, const StandIn::Json&) { return ChapterRecord(server).value("currentStep", 0) == 8; }},
        {"progress/finish", StartTheChapter,
         [](GameApiClient& api, const QString&) -> Task<Told> {
             const auto answer = co_await api.Progress()->FinishChapter(BOOK, CHAPTER, false, New<StoryState>(), {});
             co_return answer && answer->Award == CHAPTER_AWARD ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "level"); }},
        {"progress/takeAward", FinishTheChapter,
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             const auto answer = co_await api.Progress()->TakeChapterAward(BOOK, CHAPTER, false, 0, false, key);
             co_return answer && answer->Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / CHAPTER_AWARD;
         }},
        {"progress/rate", StartTheChapter,
         [](GameApiClient& api, const QString& key) {
             return Plainly(api.Progress()->RateChapter(BOOK, CHAPTER, 4, key));
         },
         [](StandIn& server, const StandIn::Json&) { return ChapterRecord(server).value("rating", 0) == 4; }},
        // The free spin, and then any other, paid for with coins, wins the same diamonds.
        {"fortuneWheel/spin", [](StandIn& server) { server.ScriptWheel({SPIN_SLOT, SPIN_SLOT}); },
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             const FortuneWheelResult spin = co_await api.FortuneWheel()->Spin(FortuneWheelType::COINS, key);
             co_return spin.Status == FortuneWheelStatus::SUCCESS ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / SPIN_DIAMONDS;
         }},
        {"storyAward/takeSelectedAward",
         [](StandIn& server) {
             server.ScriptWheel({0});
             server.Call("fortuneWheel/spin", {{"fortuneWheelType", 1}});
         },
         [](GameApiClient& api, const QString&) { return Answered(api.StoryAward()->TakeSelectedAward(1)); },
         [](StandIn& server, const StandIn::Json&) { return int(server.Call("storyAward/getAwards").size()); }},
        {"dailyReward/takeDailyReward", nullptr,
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             co_return (co_await api.DailyReward()->TakeDailyReward(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) {
             return !server.Call("dailyReward/getDailyReward").at("canTake").get<bool>();
         }},
        {"dailyTask/takeAward", FinishTheChapter,
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             const DailyTaskAwardResponse answer = co_await api.DailyTask()->TakeAward(false, "READ_EPISODE", key);
             co_return answer.Status == DailyTaskResponseStatus::SUCCESS ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "coinCount") / READ_TASK_COINS;
         }},
        {"dailyTask/takeMainAward", FinishTheDaysTasks,
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             const DailyTaskAwardResponse answer = co_await api.DailyTask()->TakeMainAward(false, key);
             co_return answer.Status == DailyTaskResponseStatus::SUCCESS ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / MAIN_TASK_DIAMONDS;
         }},
        {"promo/apply", nullptr,
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             const auto answer = co_await api.Promo()->ApplyPromo("WELCOME", key);
             co_return answer && answer->Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / WELCOME_DIAMONDS;
         }},
        {"coinConverter/exchange", [](StandIn& server) { server.SetCoins(1000); },
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             co_return (co_await api.CoinConverter()->Exchange(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) { return server.Coins() < 1000; }},
        {"vip/takeAward",
         [](StandIn& server) {
             HoldTheClock(server);
             server.PatchPlayer({{"vip", {{"finishTime", server.Now() + DAY}, {"awardTime", 0}}}});
         },
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             co_return (co_await api.Vip()->TakeAward(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "diamondCount") > 0; }},
        {"facebook/takeAward",
         [](StandIn& server) {
             server.Call("auth/attach", {{"accountId", "reader-on-facebook"}, {"accountType", 4}, {"token", "t"}});
         },
         [](GameApiClient& api, const QString& key) -> Task<Told> {
             co_return (co_await api.Facebook()->GetFacebookAward(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "diamondCount") > 0; }},
        {"player/addFreeKey",
         [](StandIn& server) {
             HoldTheClock(server);
             server.PatchPlayer({{"keyCount", 0}, {"lastFreeKeyTime", server.Now() - DAY}});
         },
         [](GameApiClient& api, const QString&) -> Task<Told> {
             co_return (co_await api.Player()->AddFreeKey())->KeyCount > 0 ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) { return server.Keys() > 0; }},
        {"purchase/buy", nullptr,
         [](GameApiClient& api, const QString&) -> Task<Told> {
             const BillingReceipt receipt{.StoreProductId = "com.corvana.taleon.diamonds1",
                                          .Receipt = "r",
                                          .TransactionId = "the-one-purchase",
                                          .StoreType = BillingStoreType::GOOGLE_PLAY};
             const PlayerBuyPackResult answer = co_await api.Purchase()->BuyPack(receipt, {});
             const ReceiptValidationStatus verdict = answer.ReceiptValidationStatus;
             const bool credited =
                 verdict == ReceiptValidationStatus::SUCCESS || verdict == ReceiptValidationStatus::ALREADY_SUCCESS;
             co_return credited ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "diamondCount") > 0; }},
    };
    static const std::map<QString, RecordRequest> BY_PATH = [] {
        std::map<QString, RecordRequest> byPath;
        for (const RecordRequest& request : REQUESTS) {
            byPath.emplace(request.Path, request);
        }
        return byPath;
    }();
    return BY_PATH;
}

/// What befalls the request on its way, for as long as it is not healed.
struct Fate {
    const char* Name;
    std::function<void(StandIn&, const QString& path)> Befall;
    /// What the request's caller is to make of it.
    RequestFate Expected;
    /// The server carried it out, though its answer never came.
    bool ActedUnanswered = false;
};

const std::vector<Fate>& Fates() {
    using enum RequestFate;
    static const auto code = [](int code) {
        return [code](StandIn& server, const QString& path) { server.Fail(path, code); };
    };
    static const auto status = [](int status) {
        return [status](StandIn& server, const QString& path) { server.FailHttp(path, status); };
    };
    static const std::vector<Fate> FATES = {
        {"Answered", nullptr, DONE},
        // Once: the resend that follows at once carries the same key, and is answered as the first was.
        {"CarriedOutWithItsAnswerLost", [](StandIn& server, const QString& path) { server.Drop(path); }, DONE},
        {"LostOnItsWay", [](StandIn& server, const QString& path) { server.Refuse(path, 1); }, DONE},
        {"AnswerLostEveryTime", [](StandIn& server, const QString& path) { server.Drop(path, StandIn::ALWAYS); },
         NOT_YET, true},
        {"ServerAway", [](StandIn& server, const QString& path) { server.Refuse(path); }, NOT_YET},
        {"FailingWithoutACode", status(500), NOT_YET},
        {"GatewayError", status(502), NOT_YET},
        {"FailingWithItsInternalCode", code(ApiErrorCodes::INTERNAL), NOT_YET},
        {"FullDisk", [](StandIn& server, const QString&) { server.FillDisk(); }, NOT_YET},
        {"Busy", status(503), NOT_YET},
        {"TooLarge", status(413), REFUSED},
        {"InvalidAccessToken", code(ApiErrorCodes::INVALID_ACCESS_TOKEN), NOT_YET},
        {"InvalidRefreshToken", code(ApiErrorCodes::INVALID_REFRESH_TOKEN), NOT_YET},
        {"AccessTokenExpired", code(ApiErrorCodes::ACCESS_TOKEN_EXPIRED), NOT_YET},
        {"RefreshTokenExpired", code(ApiErrorCodes::REFRESH_TOKEN_EXPIRED), NOT_YET},
        {"InvalidLogin", code(ApiErrorCodes::INVALID_LOGIN_OR_PASS), REFUSED},
        {"AccessDenied", code(ApiErrorCodes::ACCESS_DENIED), REFUSED},
        {"InvalidPurchase", code(ApiErrorCodes::INVALID_PURCHASE), REFUSED},
        {"InvalidParameters", code(ApiErrorCodes::INVALID_REQUEST_PARAMS), REFUSED},
        {"NotFound", code(ApiErrorCodes::NOT_FOUND), REFUSED},
        {"NotEnoughKeys", code(ApiErrorCodes::NOT_ENOUGH_KEYS), REFUSED},
        {"NotEnoughDiamonds", code(ApiErrorCodes::NOT_ENOUGH_DIAMONDS), REFUSED},
        // This version of the game is at fault, not the request: one that the server takes sends it through.
        {"VersionExpired", code(ApiErrorCodes::VERSION_INVALID_OR_EXPIRED), NOT_YET},
    };
    return FATES;
}

void PrintTo(const Fate& fate, std::ostream* out) {
    *out << fate.Name;
}

/// A row for each request in the client's own list of those that change the record, and each fate.
class RecordRequests : public GameServicesTest, public testing::WithParamInterface<std::tuple<QString, Fate>> {
protected:
    const QString& Path() const { return std::get<0>(GetParam()); }
    const RecordRequest& Request() const { return Requests().at(Path()); }
    const Fate& Befalls() const { return std::get<1>(GetParam()); }
};

std::string RowName(const testing::TestParamInfo<std::tuple<QString, Fate>>& info) {
    QString path = std::get<0>(info.param);
    return (path.replace('/', '_') + "_" + std::get<1>(info.param).Name).toStdString();
}

} // namespace

// Whatever becomes of a request that changes the reader's record, its caller is told what the server did: done where
// it was carried out, refused only where the server did nothing and would do nothing at another try, and "not yet"
// otherwise. Sent again as its caller sends it, once the server is sound, a request that was not yet done is carried
// out once in all, and its answer tells so.
TEST_P(RecordRequests, TellWhatTheServerDidAndAreCarriedOutOnce) {
    for (const char* record : {"Api Request error", "Connection", "failed by a test", "Out of order", "error",
                               "ProgressEndpoint", "Try restore token"}) {
        Allow(record);
    }
    ASSERT_TRUE(Requests().contains(Path())) << "the client changes the record with a request that has no row here";
    StartServices();
    if (Request().Prepare) {
        Request().Prepare(Server());
    }
    const StandIn::Json before = Server().Player();
    const auto api = Get<GameApiClient>();
    const QString key = ApiRequest::NewRequestKey();
    if (Befalls().Befall) {
        Befalls().Befall(Server(), Path());
    }

    const Task<Told> sent = Request().Send(*api, key);
    WaitFor("the answer", [&] { return sent.IsCompleted(); }, 120);
    std::exception_ptr failure;
    Told told = Told::NOTHING;
    try {
        told = sent.GetResult();
    } catch (...) {
        failure = std::current_exception();
    }
    const RequestFate expected = Befalls().Expected;
    Server().FillDisk(false);
    Server().Heal();

    EXPECT_EQ(FateOf(failure), expected) << DescribeException(failure).toStdString();
    if (failure) {
        EXPECT_EQ(TroubleOf(failure) == ServerTrouble::REFUSING, expected == RequestFate::REFUSED)
            << "the words say otherwise";
    } else {
        EXPECT_NE(told, Told::NOT_DONE) << "carried out, and told as not";
    }
    const int acted = Request().Acted(Server(), before);
    EXPECT_EQ(acted, expected == RequestFate::DONE || Befalls().ActedUnanswered ? 1 : 0) << "the server's record";

    if (expected != RequestFate::NOT_YET) {
        return;
    }
    // Its caller keeps it, and sends it again with the key of its first try.
    const Task<Told> again = Request().Send(*api, key);
    WaitFor("the answer to the resend", [&] { return again.IsCompleted(); }, 120);
    EXPECT_NE(again.GetResult(), Told::NOT_DONE) << "carried out, and told as not";
    EXPECT_EQ(Request().Acted(Server(), before), 1) << "carried out twice, or never";
}

INSTANTIATE_TEST_SUITE_P(, RecordRequests,
                         testing::Combine(testing::ValuesIn(RecordRequestPaths()), testing::ValuesIn(Fates())),
                         RowName);

// Every row is of a request that the client names as one that changes the record: a row whose request has left the
// list would be kept for nothing.
TEST(RecordRequestRows, AreAllOfTheClientsList) {
    for (const auto& [path, request] : Requests()) {
        EXPECT_TRUE(RecordRequestPaths().contains(path)) << path.toStdString();
    }
}

} // namespace Taleon
