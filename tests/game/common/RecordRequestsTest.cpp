#include "game/base/api/RecordRequests.h"
#include "core/api/ApiException.h"
#include "core/api/RequestFate.h"
#include "engine/model/ChoiceModel.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/Inventory.h"
#include "game/GameServicesTest.h"
#include "game/accounts/language/LangEndpoint.h"
#include "game/accounts/push/PushNotificationEndpoint.h"
#include "game/accounts/referral/ReferralEndpoint.h"
#include "game/accounts/social/FacebookEndpoint.h"
#include "game/ads/AdEndpoints.h"
#include "game/ads/diamonds/AdDiamondService.h"
#include "game/app/admin/AdminEndpoint.h"
#include "game/base/api/GameApiClient.h"
#include "game/player/api/PlayerEndpoint.h"
#include "game/player/api/PlayerProfileEndpoint.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/tasks/DailyTaskEndpoint.h"
#include "game/rewards/gift/DailyRewardEndpoint.h"
#include "game/rewards/wheel/FortuneWheelEndpoint.h"
#include "game/store/accrual/CurrencyAccrualEndpoint.h"
#include "game/store/billing/PurchaseEndpoint.h"
#include "game/store/converter/CoinConverterEndpoint.h"
#include "game/store/dailypass/DailyPassEndpoint.h"
#include "game/store/diamondshop/ProductEndpoint.h"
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
    // Must be spelt as in the client's list, because the main test looks its row up by that path.
    const char* Path;
    /// Brings the server to where the request may be made.
    std::function<void(StandIn&)> Prepare;
    /// Sends it with the key that the caller keeps for its tries, and says what its answer told.
    std::function<Task<Told>(Ref<GameApiClient>, QString key)> Send;
    /// How many times the server has carried it out.
    std::function<int(StandIn&, const StandIn::Json& before)> Acted;
    /// Its endpoint logs a failure and goes on, as for a setting that the next change sends again: its caller is told
    /// nothing either way.
    bool Quiet = false;
    /// Its caller keeps it and sends it again with the key of its first try. Where it does not, as for an
    /// administrator's command typed again or a task's event, another try is another request.
    bool Resent = true;
};

// Asks the server for the progress as a reader would get it. A chapter not yet begun gives an
// empty object, so a row can read a field with a default and count it as not carried out.
StandIn::Json ChapterRecord(StandIn& server) {
    const StandIn::Json progress = server.Call("progress/getProgress");
    for (const StandIn::Json& chapter : progress.at("chapters")) {
        if (chapter.at("chapterId") == CHAPTER) {
            return chapter;
        }
    }
    return StandIn::Json::object();
}

// For requests whose answer does not say whether they were carried out. The result is dropped, but
// a failure still passes through the co_await to the caller, so NOTHING means only that no error
// came.
template <class T>
Task<Told> Plainly(Task<T> request) {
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

// The snapshot is taken after a row's preparation, so what the preparation itself granted is not
// counted. The result is negative when the balance fell.
int Gained(StandIn& server, const StandIn::Json& before, const char* balance) {
    return server.Player().at(balance).get<int>() - before.at(balance).get<int>();
}

// The co_await binds tighter than the conditional, so it is the awaited bool that is turned into
// DONE or NOT_DONE.
Task<Told> Answered(Task<bool> request) {
    co_return co_await request ? Told::DONE : Told::NOT_DONE;
}

/// The server's record of the book.
StandIn::Json BookRecord(StandIn& server) {
    // A reader who has opened nothing may have no list of books at all, hence the default. The
    // empty object returned for a missing book is itself the proof in the row that resets a book.
    for (const StandIn::Json& book : server.Player().value("books", StandIn::Json::array())) {
        if (book.at("bookId") == BOOK) {
            return book;
        }
    }
    return StandIn::Json::object();
}

int Spent(StandIn& server, const StandIn::Json& before, const char* balance) {
    return -Gained(server, before, balance);
}

/// The answer of the chapter on sale, and the wardrobe's item on sale, each for 15 diamonds.
constexpr int PRODUCT_PRICE = 15;
// The price is written out in this text and must stay equal to PRODUCT_PRICE, by which the rows
// divide. The product names "yes" and "ember" are those that the purchase rows send.
constexpr auto PRODUCT_SCRIPT =
    "*inventory item=Ember product=ember price=15\n"
    "*choice Go?\n*option Yes | price=15 product=yes\n    Fine.\n*option No\n    Well.\n*end\n";

// Repeats the price and product of the script's first option, so that the purchase sent agrees
// with what the server finds on sale.
ChoiceOptionModel AnswerOnSale() {
    return {.Price = PRODUCT_PRICE, .Product = "yes", .Key = "0", .ChoiceKey = "go"};
}

// The chapter is begun before its script is replaced, and both happen before the snapshot, so that
// the diamonds spent afterwards are the purchase's alone.
void PutProductsOnSale(StandIn& server) {
    StartTheChapter(server);
    server.SetScript(CHAPTER, PRODUCT_SCRIPT);
}

constexpr int PASS_ID = 77;
constexpr int REFERRAL_DIAMONDS = 5;
constexpr int ACCRUAL_DIAMONDS = 4;
constexpr int ADMIN_AMOUNT = 10;

/// Set by the rows' preparations, for the request that they prepare.
int preparedId = 0;

void MakeAdmin(StandIn& server) {
    server.PatchPlayer({{"admin", true}});
}

/// The sum of what the day's tasks have counted.
int TaskCounts(StandIn& server) {
    // Adds up all kinds of tasks, so an event counted twice shows as 2 whichever task it went to.
    // The row for the event uses the sum as it stands, without the snapshot, since the reader has
    // nothing counted when it begins.
    int counted = 0;
    const StandIn::Json counts = server.Player().at("tasks").value("counts", StandIn::Json::object());
    for (const auto& [kind, count] : counts.items()) {
        counted += count.get<int>();
    }
    return counted;
}

// An answer that came but names another amount is told as NOT_DONE, which the main test does not
// accept in any answer.
Task<Told> PaidReferral(Task<ReferralAwardResponse> take) {
    co_return (co_await take).Award == REFERRAL_DIAMONDS ? Told::DONE : Told::NOT_DONE;
}

/// A row for each of the three awards of friends invited.
RecordRequest ReferralAward(const char* path, const char* field,
                            Task<ReferralAwardResponse> (ReferralEndpoint::*take)(QString)) {
    // The award is put in the reader's record under the given field, as owed but not yet taken.
    // The endpoint's method comes as a pointer to member and is called only when the row is sent,
    // on the client given then. The field is kept as a bare pointer, so it must be a string
    // literal or live as long as the rows.
    return {path, [field](StandIn& server) { server.PatchPlayer({{"referral", {{field, REFERRAL_DIAMONDS}}}}); },
            [take](Ref<GameApiClient> api, QString key) { return PaidReferral(((*api->Referral()).*take)(key)); },
            [](StandIn& server, const StandIn::Json& before) {
                return Gained(server, before, "diamondCount") / REFERRAL_DIAMONDS;
            }};
}

/// A row for each of the administrators' changes of a balance.
RecordRequest AdminChange(const char* path, const char* balance, int sign,
                          Task<Ref<PlayerModel>> (AdminEndpoint::*change)(int)) {
    // The sign lets a spending count upwards too: 10 coins spent are a gain of -10, and -1 * -10 /
    // 10 is 1. The two closing values say that the endpoint is not quiet and that the command is
    // not sent again with its key, which is why the key's parameter has no name.
    return {path,
            MakeAdmin,
            [change](Ref<GameApiClient> api, QString) { return Plainly(((*api->Admin()).*change)(ADMIN_AMOUNT)); },
            [balance, sign](StandIn& server, const StandIn::Json& before) {
                return sign * Gained(server, before, balance) / ADMIN_AMOUNT;
            },
            false,
            false};
}

/// Each request of the client's list, as the game sends it, by path.
const std::map<QString, RecordRequest>& Requests() {
    // The columns follow the fields of RecordRequest: path, preparation, sending, counting, then
    // the two flags where they differ from their defaults. A null preparation means that a fresh
    // reader will do. Rows that set a state instead of adding an amount count with a bool, which
    // reads as 1 or 0.
    static const std::vector<RecordRequest> REQUESTS = {
        {"progress/update", StartTheChapter,
         [](Ref<GameApiClient> api, QString) {
             // Step 7 has no meaning of its own. It only has to differ from the 0 that a missing
             // step reads as; the next row uses 8 for the same reason.
             return Plainly(api->Progress()->UpdateChapterProgress(BOOK, CHAPTER, 7, New<StoryState>(), {}));
         },
         [](StandIn& server, const StandIn::Json&) { return ChapterRecord(server).value("currentStep", 0) == 7; }},
        {"progress/stop", StartTheChapter,
         [](Ref<GameApiClient> api, QString) {
             return Plainly(api->Progress()->Stop(BOOK, 8, true, New<StoryState>(), {}));
         },
         [](StandIn& server, const StandIn::Json&) { return ChapterRecord(server).value("currentStep", 0) == 8; }},
        {"progress/finish", StartTheChapter,
         [](Ref<GameApiClient> api, QString) -> Task<Told> {
             // The answer may be null, so it is tested before its award is read. The count uses
             // the reader's level, which rises by one for a finished chapter.
             const auto answer = co_await api->Progress()->FinishChapter(BOOK, CHAPTER, false, New<StoryState>(), {});
             co_return answer && answer->Award == CHAPTER_AWARD ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "level"); }},
        {"progress/takeAward", FinishTheChapter,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             const auto answer = co_await api->Progress()->TakeChapterAward(BOOK, CHAPTER, false, 0, false, key);
             co_return answer && answer->Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / CHAPTER_AWARD;
         }},
        {"progress/rate", StartTheChapter,
         [](Ref<GameApiClient> api, QString key) {
             return Plainly(api->Progress()->RateChapter(BOOK, CHAPTER, 4, key));
         },
         [](StandIn& server, const StandIn::Json&) { return ChapterRecord(server).value("rating", 0) == 4; }},
        // The free spin, and then any other, paid for with coins, wins the same diamonds.
        {"fortuneWheel/spin", [](StandIn& server) { server.ScriptWheel({SPIN_SLOT, SPIN_SLOT}); },
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             // One spin wins 2 diamonds, and the count is 2 / 2 = 1. The wheel is scripted for two
             // spins so that a second one would win as well and show as 4 / 2 = 2, instead of
             // landing on some other prize.
             const FortuneWheelResult spin = co_await api->FortuneWheel()->Spin(FortuneWheelType::COINS, key);
             co_return spin.Status == FortuneWheelStatus::SUCCESS ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / SPIN_DIAMONDS;
         }},
        {"storyAward/takeSelectedAward",
         [](StandIn& server) {
             // The spin has to come first, because it is what leaves an award to be taken. The
             // count is the length of the server's list of awards taken.
             server.ScriptWheel({0});
             server.Call("fortuneWheel/spin", {{"fortuneWheelType", 1}});
         },
         [](Ref<GameApiClient> api, QString) { return Answered(api->StoryAward()->TakeSelectedAward(1)); },
         [](StandIn& server, const StandIn::Json&) { return int(server.Call("storyAward/getAwards").size()); }},
        // A wardrobe prize won on the wheel becomes the chapter's product once it is checked.
        {"storyAward/checkTakedWardrobeAwards",
         [](StandIn& server) {
             // The order matters: the spin wins the prize, taking it makes it the reader's, and
             // only the check, which is the request under test, turns it into a product.
             server.ScriptWheel({0});
             server.Call("fortuneWheel/spin", {{"fortuneWheelType", 1}});
             server.Call("storyAward/takeSelectedAward", {{"selectAwardId", 0}});
         },
         [](Ref<GameApiClient> api, QString) -> Task<Told> {
             const auto won =
                 co_await api->StoryAward()->CheckTakedWardrobeAwards({{"lh_starlight", "Starlight", 20}}, BOOK);
             co_return won.empty() ? Told::NOT_DONE : Told::DONE;
         },
         [](StandIn& server, const StandIn::Json&) {
             // Counts the products of that name instead of asking whether there is one, so that a
             // prize entered twice would show as 2.
             return int(std::ranges::count(server.Player().value("products", StandIn::Json::array()), "lh_starlight",
                                           [](const StandIn::Json& product) { return product.value("name", ""); }));
         }},
        {"dailyReward/takeDailyReward", nullptr,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             co_return (co_await api->DailyReward()->TakeDailyReward(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) {
             // The reward cannot be taken again on the same day, so "can no longer be taken"
             // stands for "was taken".
             return !server.Call("dailyReward/getDailyReward").at("canTake").get<bool>();
         }},
        {"dailyTask/takeAward", FinishTheChapter,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             // The finished chapter of the preparation completes this task and leaves its 50 coins
             // waiting. One award taken gives 50 / 50 = 1.
             const DailyTaskAwardResponse answer = co_await api->DailyTask()->TakeAward(false, "READ_EPISODE", key);
             co_return answer.Status == DailyTaskResponseStatus::SUCCESS ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "coinCount") / READ_TASK_COINS;
         }},
        {"dailyTask/takeMainAward", FinishTheDaysTasks,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             const DailyTaskAwardResponse answer = co_await api->DailyTask()->TakeMainAward(false, key);
             co_return answer.Status == DailyTaskResponseStatus::SUCCESS ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / MAIN_TASK_DIAMONDS;
         }},
        {"promo/apply", nullptr,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             const auto answer = co_await api->Promo()->ApplyPromo("WELCOME", key);
             co_return answer && answer->Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / WELCOME_DIAMONDS;
         }},
        {"coinConverter/exchange", [](StandIn& server) { server.SetCoins(1000); },
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             // The exchange is told by the coins having fallen below the 1000 set beforehand. The
             // reader needs coins at all for the exchange to be possible, so the preparation
             // cannot be left out.
             co_return (co_await api->CoinConverter()->Exchange(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) { return server.Coins() < 1000; }},
        {"vip/takeAward",
         [](StandIn& server) {
             HoldTheClock(server);
             // VIP lasts another day and its award was last taken at time 0, so exactly one is
             // due. The clock has to be stopped before Now() is read, or the finish would be
             // counted from a moving time.
             server.PatchPlayer({{"vip", {{"finishTime", server.Now() + DAY}, {"awardTime", 0}}}});
         },
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             co_return (co_await api->Vip()->TakeAward(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "diamondCount") > 0; }},
        {"facebook/takeAward",
         [](StandIn& server) {
             server.Call("auth/attach", {{"accountId", "reader-on-facebook"}, {"accountType", 4}, {"token", "t"}});
         },
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             co_return (co_await api->Facebook()->GetFacebookAward(key)).Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "diamondCount") > 0; }},
        {"player/addFreeKey",
         [](StandIn& server) {
             HoldTheClock(server);
             // The keys are set to none because both the answer and the count look only for more
             // than zero; a key left from before would pass for the free one. The last free key
             // lies a day back, so the next is due.
             server.PatchPlayer({{"keyCount", 0}, {"lastFreeKeyTime", server.Now() - DAY}});
         },
         [](Ref<GameApiClient> api, QString) -> Task<Told> {
             co_return (co_await api->Player()->AddFreeKey())->KeyCount > 0 ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) { return server.Keys() > 0; }},
        {"purchase/buy", nullptr,
         [](Ref<GameApiClient> api, QString) -> Task<Told> {
             // No key is passed on here: the fixed transaction id makes both tries one purchase.
             // That is why ALREADY_SUCCESS counts as done below. It is the verdict when an earlier
             // try was credited and its answer was lost.
             const BillingReceipt receipt{.StoreProductId = "com.corvana.taleon.diamonds1",
                                          .Receipt = "r",
                                          .TransactionId = "the-one-purchase",
                                          .StoreType = BillingStoreType::GOOGLE_PLAY};
             const PlayerBuyPackResult answer = co_await api->Purchase()->BuyPack(receipt, {});
             const ReceiptValidationStatus verdict = answer.ReceiptValidationStatus;
             const bool credited =
                 verdict == ReceiptValidationStatus::SUCCESS || verdict == ReceiptValidationStatus::ALREADY_SUCCESS;
             co_return credited ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "diamondCount") > 0; }},
        // The next chapter costs a key.
        {"progress/read", FinishTheChapter,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             // An answer without a next chapter is no success, though it came without an error.
             // Reading on costs one key, so the keys spent are the number of times carried out.
             const auto answer = co_await api->Progress()->Read(BOOK, false, key);
             co_return answer && answer->NextChapter ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Spent(server, before, "keyCount"); }},
        // The second chapter, read, costs a key again.
        {"progress/replay", [](StandIn& server) { server.FinishChapters(BOOK, 2); },
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             const auto answer = co_await api->Progress()->Replay(BOOK, false, key);
             co_return answer && answer->NextChapter ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Spent(server, before, "keyCount"); }},
        {"progress/replayBook", FinishTheChapter,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             // The finished chapter must have gone back to status 1. The default of -1 keeps a
             // missing chapter from being taken for any real status.
             const auto answer = co_await api->Progress()->ReplayBook(BOOK, false, key);
             co_return answer && answer->NextChapter ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) { return ChapterRecord(server).value("status", -1) == 1; }},
        {"progress/setCurrentChapter",
         [](StandIn& server) {
             // The request needs an administrator and a book already begun. It moves to chapter
             // 102 because the reader stands at 101, where a change to the same chapter could not
             // be seen.
             MakeAdmin(server);
             StartTheChapter(server);
         },
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Progress()->SetCurrentChapter(BOOK, 102, 2)); },
         [](StandIn& server, const StandIn::Json&) { return BookRecord(server).value("currentChapterId", 0) == 102; }},
        {"progress/updateStoryState", StartTheChapter,
         [](Ref<GameApiClient> api, QString) {
             const auto state = New<StoryState>();
             state->Variables.Set("mark", JsonValue(7));
             return Plainly(api->Progress()->UpdateStoryState(BOOK, state));
         },
         [](StandIn& server, const StandIn::Json&) {
             // Looks for the variable in the state's compact text, where no space follows the
             // colon, so the check does not depend on how deep in the state the variable is kept.
             return BookRecord(server).value("storyState", StandIn::Json::object()).dump().find("\"mark\":7") !=
                    std::string::npos;
         }},
        {"progress/updateGlobal", nullptr,
         [](Ref<GameApiClient> api, QString) {
             const auto state = New<GlobalVarsState>();
             state->Variables.Set("mark", JsonValue(7));
             return Plainly(api->Progress()->UpdateGlobalVariables(state));
         },
         [](StandIn& server, const StandIn::Json&) {
             return server.Player().value("globalVariables", StandIn::Json::object()).dump().find("\"mark\":7") !=
                    std::string::npos;
         }},
        {"products/buyChoiceV2", PutProductsOnSale,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             // Key and price go with the same answer on both tries. A purchase made twice would
             // cost 30 diamonds and count as 30 / 15 = 2.
             const auto answer =
                 co_await api->Product()->BuyChoice(BOOK, CHAPTER, AnswerOnSale(), PlacePurchaseType::OTHER, key);
             co_return answer && answer->Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Spent(server, before, "diamondCount") / PRODUCT_PRICE;
         }},
        {"products/buyItemV2", PutProductsOnSale,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             const InventoryItem item{.Key = "Ember", .Product = "ember", .Price = PRODUCT_PRICE};
             const auto answer =
                 co_await api->Product()->BuyItem(BOOK, CHAPTER, item, PlacePurchaseType::INVENTORY, key);
             co_return answer && answer->Success ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Spent(server, before, "diamondCount") / PRODUCT_PRICE;
         }},
        {"products/buyChoiceWithPass",
         [](StandIn& server) {
             PutProductsOnSale(server);
             // The pass is written straight into the reader's record with the id that the request
             // names. The count is the list of used passes, which grows by one for each pass
             // spent.
             server.PatchPlayer({{"choicePasses", {{{"id", PASS_ID}, {"type", 0}, {"bookId", 0}}}}});
         },
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             const auto answer = co_await api->Product()->BuyChoiceWithPass(BOOK, AnswerOnSale(), PASS_ID, key);
             co_return answer && answer->Status == ChoicePassResponseStatus::SUCCESS ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) {
             return int(server.Player().value("usedChoicePasses", StandIn::Json::array()).size());
         }},
        {"dailyTask/sendEvent", nullptr,
         [](Ref<GameApiClient> api, QString) {
             return Plainly(api->DailyTask()->SendEvent(DailyTaskType::NORMAL_CHOICE));
         },
         [](StandIn& server, const StandIn::Json&) { return TaskCounts(server); }, false, false},
        {"dailyPass/updateBookId",
         [](StandIn& server) {
             // A pass of book 0 is not yet bound to any book. It is made now and lasts a day, so
             // it is still valid when the request binds it to BOOK.
             server.PatchPlayer(
                 {{"dailyPasses", {{{"id", 5}, {"bookId", 0}, {"creationTime", server.Now()}, {"shelfLife", DAY}}}}});
         },
         [](Ref<GameApiClient> api, QString) -> Task<Told> {
             const auto pass = co_await api->DailyPass()->UpdateBookId(BOOK);
             co_return pass && pass->BookId == BOOK ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) {
             return server.Player().at("dailyPasses").at(0).at("bookId") == BOOK;
         }},
        {"adDiamond/takeAward", [](StandIn& server) { preparedId = server.Call("adDummy/get").get<int>(); },
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             // The id is read when the row is sent, not when the table is built, because the
             // server gives it out only in the preparation. Both tries of a test therefore name
             // the same advertisement.
             co_return (co_await api->AdDiamond()->TakeAward(preparedId, true, key)).Success ? Told::DONE
                                                                                             : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json& before) { return Gained(server, before, "diamondCount") > 0; }},
        {"adDummy/get", nullptr,
         [](Ref<GameApiClient> api, QString) { return Plainly(api->AdDummy()->GetRequestId()); },
         [](StandIn& server, const StandIn::Json&) {
             // Each request adds an entry to the server's list, so another try rightly adds
             // another. The flags at the end of the row keep it from being sent again.
             return int(server.Player().at("ads").value("dummyRequests", StandIn::Json::array()).size());
         },
         false, false},
        {"currencyAccrual/takeAccrual",
         [](StandIn& server) {
             server.AddAccrual({{"diamondsCount", ACCRUAL_DIAMONDS}, {"keysCount", 0}, {"accrualType", 0}});
             // The server chooses the id when the accrual is added, so it has to be asked for
             // afterwards. The list holds just the one added here, hence the first entry.
             preparedId = server.Call("currencyAccrual/accruals").at(0).at("id").get<int>();
         },
         [](Ref<GameApiClient> api, QString key) {
             return Answered(api->CurrencyAccrual()->TakeCurrencyAccrual(preparedId, key));
         },
         [](StandIn& server, const StandIn::Json& before) {
             return Gained(server, before, "diamondCount") / ACCRUAL_DIAMONDS;
         }},
        // The veteran registered first, so that the reader may enter their code.
        {"referral/code", nullptr,
         [](Ref<GameApiClient> api, QString key) -> Task<Told> {
             const ReferralCodeResponse answer =
                 co_await api->Referral()->ApplyCode("TALE" + QString::number(StandIn::VETERAN), LinkType::SIMPLE, key);
             co_return answer.Ok() ? Told::DONE : Told::NOT_DONE;
         },
         [](StandIn& server, const StandIn::Json&) {
             return server.Player().at("referral").value("friendId", 0) == StandIn::VETERAN;
         }},
        ReferralAward("referral/firstChapterAward", "installAward", &ReferralEndpoint::TakeFirstChapterAward),
        ReferralAward("referral/chaptersAward", "chaptersAward", &ReferralEndpoint::TakeChaptersAward),
        ReferralAward("referral/paymentAward", "paymentAward", &ReferralEndpoint::TakePaymentAward),
        {"profile/updateProfileContent", nullptr,
         [](Ref<GameApiClient> api, QString) {
             // The favourites are sent as a whole list that replaces the old one, and the count
             // compares the whole list, so a book entered twice would not pass.
             return Plainly(api->PlayerProfile()->UpdateProfileContent({.FavouriteBooks = {BOOK}}));
         },
         [](StandIn& server, const StandIn::Json&) {
             return server.Player().at("profileContent").value("favouriteBooks", StandIn::Json::array()) ==
                    StandIn::Json::array({BOOK});
         }},
        {"lang/updateLang", nullptr,
         [](Ref<GameApiClient> api, QString) { return Plainly(api->LangEndpoint()->UpdateLang(5)); },
         [](StandIn& server, const StandIn::Json&) { return server.Player().value("lang", 0) == 5; }, true},
        {"player/updateNotificationStatus", nullptr,
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Player()->UpdateNotificationStatus(false)); },
         [](StandIn& server, const StandIn::Json&) { return !server.Player().at("notificationEnabled").get<bool>(); }},
        {"player/updateSocialNetInvitation", nullptr,
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Player()->UpdateSocialNetInvitation()); },
         [](StandIn& server, const StandIn::Json&) { return server.Player().at("socialNet").get<bool>(); }, true},
        {"pushnotification/updateToken", nullptr,
         [](Ref<GameApiClient> api, QString) {
             return Plainly(api->PushNotification()->UpdateToken("the-token", "en"));
         },
         [](StandIn& server, const StandIn::Json&) { return server.Player().value("pushToken", "") == "the-token"; },
         true},
        AdminChange("admin/keys", "keyCount", 1, &AdminEndpoint::AddKeys),
        AdminChange("admin/diamonds", "diamondCount", 1, &AdminEndpoint::AddDiamonds),
        AdminChange("admin/coins", "coinCount", 1, &AdminEndpoint::AddCoins),
        AdminChange("admin/spendCoins", "coinCount", -1, &AdminEndpoint::SpendCoins),
        {"admin/donator", MakeAdmin,
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Admin()->UpdateDonator(true)); },
         [](StandIn& server, const StandIn::Json&) { return server.Player().at("donator").get<bool>(); }},
        {"admin/giveOffer", MakeAdmin,
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Admin()->GiveOffer("starter")); },
         [](StandIn& server, const StandIn::Json&) {
             // Offers are counted by the length of the list, so the same offer given twice would
             // show as 2.
             return int(server.Player().value("offers", StandIn::Json::array()).size());
         }},
        {"admin/removeOffer",
         [](StandIn& server) {
             MakeAdmin(server);
             // There must be an offer to take away, and no other, since an empty list is what
             // shows that the request was carried out.
             server.GiveOffer("starter");
         },
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Admin()->RemoveOffer("starter")); },
         [](StandIn& server, const StandIn::Json&) {
             return server.Player().value("offers", StandIn::Json::array()).empty();
         }},
        {"admin/resetAll",
         [](StandIn& server) {
             MakeAdmin(server);
             // Seven is only a mark: the reset shows by its being gone, so it must differ from
             // what a new reader starts with.
             server.SetDiamonds(7);
         },
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Admin()->ResetAll()); },
         [](StandIn& server, const StandIn::Json&) { return server.Diamonds() != 7; }},
        {"admin/resetBook",
         [](StandIn& server) {
             MakeAdmin(server);
             // Without a begun book the record would be empty from the outset, and the reset would
             // seem carried out when it was not.
             StartTheChapter(server);
         },
         [](Ref<GameApiClient> api, QString) { return Plainly(api->Admin()->ResetBook(BOOK)); },
         [](StandIn& server, const StandIn::Json&) { return BookRecord(server).empty(); }},
    };
    // Built once, after the rows above. Where two rows have the same path, emplace keeps the first
    // and drops the other without a word, so a path belongs in one row only.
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
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
    // must differ from the other fates' names.
    const char* Name;
    // Null where nothing goes wrong. The path is passed in because one fate serves every request;
    // a trouble of the whole server, such as a full disk, ignores it.
    std::function<void(StandIn&, const QString& path)> Befall;
    /// What the request's caller is to make of it.
    RequestFate Expected;
    /// The server carried it out, though its answer never came.
    bool ActedUnanswered = false;
};

const std::vector<Fate>& Fates() {
    using enum RequestFate;
    // Makes the server answer the path with one of its own error codes. The number is captured by
    // value, so the function returned stays valid after this call ends.
    static const auto code = [](int code) {
        return [code](StandIn& server, const QString& path) { server.Fail(path, code); };
    };
    // Fails with a bare HTTP status and no code of the server's, as a gateway would, so that the
    // client has to judge by the status alone.
    static const auto status = [](int status) {
        return [status](StandIn& server, const QString& path) { server.FailHttp(path, status); };
    };
    // The verdict turns on whether another try could go differently. Troubles of the server, the
    // network or the session pass, so they are NOT_YET. A request that is too large, not allowed
    // or not affordable would meet the same answer again, so it is REFUSED. A new error code needs
    // a row here with one of these verdicts.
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

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of Fate. Without it, a failing row would be described by the raw bytes of the struct.
void PrintTo(const Fate& fate, std::ostream* out) {
    *out << fate.Name;
}

/// A row for each request in the client's own list of those that change the record, and each fate.
class RecordRequests : public GameServicesTest, public testing::WithParamInterface<std::tuple<QString, Fate>> {
protected:
    const QString& Path() const { return std::get<0>(GetParam()); }
    // Throws for a path that has no row, so the test has to assert that there is one before it
    // calls this.
    const RecordRequest& Request() const { return Requests().at(Path()); }
    const Fate& Befalls() const { return std::get<1>(GetParam()); }
};

// GoogleTest allows no slash in a test's name, so "progress/read" with the fate Busy becomes
// "progress_read_Busy".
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
    // The troubles, and the endpoints that meet them, write these to the log. They are allowed for
    // every row alike, as which of them appear depends on the request and on its fate.
    for (const char* record : {"Api Request error", "Connection", "failed by a test", "Out of order", "error",
                               "ProgressEndpoint", "Try restore token"}) {
        Allow(record);
    }
    // Stops here with a message that names the cause; Request() would only throw.
    ASSERT_TRUE(Requests().contains(Path())) << "the client changes the record with a request that has no row here";
    StartServices();
    if (Request().Prepare) {
        // Preparation, snapshot and fate must keep this order. The snapshot has to hold what the
        // preparation granted, or that would count as the request's doing. The fate comes last, so
        // that neither the start of the services nor the preparation meets it.
        Request().Prepare(Server());
    }
    const StandIn::Json before = Server().Player();
    const auto api = Get<GameApiClient>();
    // Made once and used for both tries, since it is by the key that the server can know the
    // second for the first.
    const QString key = ApiRequest::NewRequestKey();
    if (Befalls().Befall) {
        Befalls().Befall(Server(), Path());
    }

    const Task<Told> sent = Request().Send(api, key);
    // The long limit leaves room for the resends that the client makes by itself before it gives
    // its caller an answer.
    WaitFor("the answer", [&] { return sent.IsCompleted(); }, 120);
    // Stays null when the request was answered, and FateOf takes a null failure as DONE. So the
    // one comparison further on serves for answers and errors alike.
    std::exception_ptr failure;
    Told told = Told::NOTHING;
    try {
        told = sent.GetResult();
    } catch (...) {
        failure = std::current_exception();
    }
    const RequestFate expected = Befalls().Expected;
    // The server must be sound before the record is read, because several rows count by calling
    // it. The disk is emptied by a call of its own, next to the healing of the failed paths.
    Server().FillDisk(false);
    Server().Heal();

    // A quiet endpoint keeps its failure to itself, so whatever the fate, no error may reach the
    // caller. What the server did is still checked against the fate below.
    if (Request().Quiet) {
        EXPECT_FALSE(failure) << DescribeException(failure).toStdString();
    } else {
        EXPECT_EQ(FateOf(failure), expected) << DescribeException(failure).toStdString();
    }
    if (failure) {
        // Compares two yes-or-no answers: the trouble that the reader is told of must be a refusal
        // exactly when the fate is one. Either one without the other fails.
        EXPECT_EQ(TroubleOf(failure) == ServerTrouble::REFUSING, expected == RequestFate::REFUSED)
            << "the words say otherwise";
    } else {
        // NOTHING is accepted as well, because many requests have an answer that does not say, and
        // a quiet one gives it even when it failed.
        EXPECT_NE(told, Told::NOT_DONE) << "carried out, and told as not";
    }
    const int acted = Request().Acted(Server(), before);
    // The conditional applies to the whole "or". With AnswerLostEveryTime the caller hears NOT_YET
    // and yet the count is 1, since the server acted on the first arrival. With ServerAway the
    // verdict is the same and the count is 0.
    EXPECT_EQ(acted, expected == RequestFate::DONE || Befalls().ActedUnanswered ? 1 : 0) << "the server's record";

    // A request done or refused is not sent again by its caller, and one without Resent would
    // count as a new one, so for these the test ends here.
    if (expected != RequestFate::NOT_YET || !Request().Resent) {
        return;
    }
    // Its caller keeps it, and sends it again with the key of its first try.
    const Task<Told> again = Request().Send(api, key);
    WaitFor("the answer to the resend", [&] { return again.IsCompleted(); }, 120);
    // GetResult throws if the second try failed, which fails the test too, as the server is sound
    // by now.
    EXPECT_NE(again.GetResult(), Told::NOT_DONE) << "carried out, and told as not";
    // Counted from the snapshot taken before the first try, so it covers both. After
    // AnswerLostEveryTime the count was already 1 and has to stay so; after ServerAway it rises
    // from 0 to 1.
    EXPECT_EQ(Request().Acted(Server(), before), 1) << "carried out twice, or never";
}

// The paths come from the client's list and not from the rows, so a path added there without a row
// still gets its tests, and they fail at the first assertion.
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

class RecordRequestCoverage : public GameServicesTest {};

// Each request that the client sends, and that the server shows may change the record, goes by the rule and has its
// rows above; no other does. So a request added to an endpoint cannot slip past them.
TEST_F(RecordRequestCoverage, HoldsEveryRequestOfTheClientThatTheServerShowsToChangeTheRecord) {
    const StandIn::Json routes = Server().GameRoutes();
    for (const QString& path : GameRequestPaths()) {
        const std::string name = path.toStdString();
        ASSERT_TRUE(routes.contains(name)) << name << " is sent to a path that the server does not have";
        // The server's own word on the route is the measure here. The client's list and the rows
        // are each compared with it, so leaving a path out of both of them is noticed too.
        const bool changes = routes.at(name).at("changesRecord").get<bool>();
        EXPECT_EQ(RecordRequestPaths().contains(path), changes)
            << name << (changes ? " changes the record and is sent without its key" : " changes nothing and has a key");
        EXPECT_EQ(Requests().contains(path), changes) << name << (changes ? " has no row" : " has a row");
    }
    // The other direction: a path in the client's list that no endpoint sends would go unseen by
    // the loop above, which starts from the requests sent.
    for (const QString& path : RecordRequestPaths()) {
        EXPECT_TRUE(GameRequestPaths().contains(path)) << path.toStdString() << " is among no endpoint's requests";
    }
}

// The hub sends no request that its list does not hold, none that changes the record without its key, and no other
// with one.
TEST_F(RecordRequestCoverage, TheHubSendsNoRequestAgainstItsLists) {
    Allow("a request built against the rule of the record");
    StartServices();
    const auto api = Get<GameApiClient>();
    // One request for each rule: a path on no list, a request that changes the record but was
    // built without a key, and one that only reads but was given a key by ActOnce.
    for (const Ref<ApiRequest>& request : {ApiRequest::Create("progress/unlisted").Build(),
                                           ApiRequest::Create("progress/replay").AddParam("bookId", BOOK).Build(),
                                           ApiRequest::Create("player/get").ActOnce().Build()}) {
        // Counted anew for each request, because starting the services may already have sent some
        // to the same path. An unchanged count shows that the error came before anything left the
        // client.
        const int sent = Server().Count(request->Path);
        EXPECT_THROW(Await(api->Request(request)), Exception) << request->Path.toStdString();
        EXPECT_EQ(Server().Count(request->Path), sent) << request->Path.toStdString();
    }
}

} // namespace Taleon
