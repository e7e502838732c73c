#include "editor/admin/bookoffers/WebBookOfferService.h"
#include "editor/admin/promo/PromoService.h"
#include "editor/admin/ratings/BookRatingService.h"
#include "editor/admin/usermanagement/UserManagementEndpoint.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/users/UserEndpoint.h"
#include "editor/chapter/api/TestVariablesEndpoint.h"
#include "editor/characters/api/CharacterEndpoint.h"
#include "editor/library/api/BookEndpoint.h"
#include "editor/library/api/ChapterEndpoint.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/liveops/news/GameNewsModel.h"
#include "editor/liveops/news/WebNewsEndpoint.h"
#include "editor/liveops/notifications/MassNotification.h"
#include "editor/liveops/notifications/NotificationService.h"
#include "editor/liveops/wheel/FortuneWardrobeEndpoint.h"
#include "editor/script/api/ScriptEndpoint.h"
#include "editor/support/EditorTest.h"
#include "editor/translation/suggest/SuggestEndpoint.h"
#include "engine/characters/model/Character.h"

namespace Taleon::Editor {
namespace {

/// What goes wrong with one request. A wrong shape is JSON that no record, list or value of the editor's reads.
enum class Fault { FAILS, HANGS, ANSWER_LOST, GARBAGE, WRONG_SHAPE };
// A new fault needs a case in both switches, the one that arms it in CallUnderFault() and the one
// that judges it in the test. Neither has a default, so without them the call would run
// undisturbed and nothing would be expected of it.
ENUM_TABLE(Fault, FAILS, HANGS, ANSWER_LOST, GARBAGE, WRONG_SHAPE)

constexpr int DRAFT_BOOK = 20;
constexpr int DRAFT_CHAPTER = 2001;
/// Seconds of the frame clock before the editor gives up on an answer and sends again.
constexpr int TIMEOUT_SECONDS = 2;

// Probe takes the fixture by reference and Row holds a Probe, so the name is needed before the
// class, whose methods in turn take a Row.
class RequestFaults;

/// Starts the editor's call of one path, through the endpoint that the editor's features use.
using Call = std::function<Task<>(Ref<EditorApiClient> api)>;
/// How many records the server has of what a call makes, read past the editor.
using Probe = std::function<int(RequestFaults& test)>;

// One path and how to judge it. A row without a probe counts as 0 before and after, so it is
// judged by failure or success alone, and its Made has to stay 0.
struct Row {
    const char* Path;
    // Runs twice in a test, once sound and once under the fault, so it must be repeatable: it
    // makes its own records or sends something the server accepts again.
    Call Make;
    // Left empty for calls that add or remove nothing the test could count; the test checks for
    // that before it calls the probe.
    Probe Count = nullptr;
    /// What the call adds to the count before it sends the path: a record that it then deletes.
    int Made = 0;
};

constexpr int EDITOR_USER = 4;
/// The Russian translation's hero, which may be linked to any other hero.
constexpr int TRANSLATION_HERO = 2101;
constexpr int PAGE = 50;

// Drops the result of a task so that calls with different answers all fit Call. The task is taken
// by value, which keeps it alive in this coroutine until it ends, and its exception passes through
// co_await to whoever reads the outer task.
template <class T>
Task<> Done(Task<T> task) {
    co_await task;
}

/// Makes the names and numbers of new records differ.
int& Serial() {
    // Static, so the numbers run on through the rows and the parameters that share a process.
    // Callers increase it before use: the first one gets 1.
    static int serial = 0;
    return serial;
}

Ref<Book> NewBook(const QString& title) {
    Ref<Book> book = New<Book>();
    book->Title = title;
    book->Language = 1;
    return book;
}

// Book, season and title are the same each time, so the serie alone tells new chapters apart. Both
// callers derive it from Serial(): with the counter at 3, the create row's 10 + ++Serial() gives
// 14, where the delete row would get 94.
Ref<Chapter> NewChapter(int serie) {
    Ref<Chapter> chapter = New<Chapter>();
    chapter->BookId = DRAFT_BOOK;
    chapter->Title = "Probe";
    chapter->Season = 1;
    chapter->Serie = serie;
    return chapter;
}

/// The records of an answer: its length, or that of its first list.
int CountOf(const StandIn::Json& answer) {
    if (answer.is_array()) {
        return static_cast<int>(answer.size());
    }
    // For an object such as {"total": 7, "books": [{}, {}]} the number is passed over and the list
    // gives 2. An object with several lists is counted by the first one met, so a probe should ask
    // a path whose records are in that one.
    for (const auto& [name, value] : answer.items()) {
        if (value.is_array()) {
            return static_cast<int>(value.size());
        }
    }
    // Differs from the 0 of an empty list. Two such answers still have a difference of 0, so a
    // probe must ask a path that answers with a list.
    return -1;
}

const std::vector<Row>& Rows();

/// Each of the editor's requests in turn goes wrong in one way, in an editor logged in as an administrator.
class RequestFaults : public EditorTest, public testing::WithParamInterface<Fault> {
public:
    /// The count of the answer to a plain request of the administrator's.
    int Count(const QString& path, const StandIn::Json& params = StandIn::Json::object()) {
        // Fetched by the first probe and kept for the rest of the test. GoogleTest builds a new
        // fixture for each parameter, so each starts without a token.
        if (_token.isEmpty()) {
            _token = EditorToken(UserRole::ADMIN);
        }
        // Posted with the fixture's own token and not through EditorApiClient, so the client's
        // time-out and resend play no part in the counting.
        const StandIn::Reply reply = PostEditorApi(path, _token, params);
        // An EXPECT, because GoogleTest's ASSERT macros work only in functions that return void.
        // After a bad status the count is still worked out, and the start of the body is printed
        // to explain it.
        EXPECT_EQ(reply.Status, 200) << path.toStdString() << ": " << reply.Body.left(200).toStdString();
        return CountOf(reply.Parsed());
    }
    using EditorTest::Server;

protected:
    // The faults bring these log records about on purpose. They are allowed here, for all rows at
    // once, before the test body starts the editor.
    RequestFaults() {
        for (const char* record : {"EditorApiClient request error", "Api Request error", "Connection error",
                                   "Request timeout", "not JSON", "failed by a test", "Unknown ApiClient Exception"}) {
            Allow(record);
        }
    }

    bool CallUnderFault(const Row& row);

private:
    QString _token;
};

// Reads the book first so that the update sends back what the server holds. The fault is armed on
// the row's path alone, so a preparing request like this read goes through and only the last one
// goes wrong. The other calls with several steps rely on the same thing.
Task<> UpdateBook(Ref<EditorApiClient> api) {
    const Ref<Book> book = co_await api->Book()->Get(DRAFT_BOOK);
    co_await api->Book()->UpdateBook(book, std::nullopt);
}

// Makes the book that it deletes, so it can run again and again and leaves the fixed draft alone.
// This is why the row has Made = 1: a sound run adds one and removes one, a change of 0, while a
// refused delete leaves the new book behind, a change of 1.
Task<> DeleteBook(Ref<EditorApiClient> api) {
    const Ref<Book> book = co_await api->Book()->Create(NewBook("Doomed"), {});
    co_await api->Book()->Delete(book->Id);
}

Task<> UpdateChapter(Ref<EditorApiClient> api) {
    const Ref<Chapter> chapter = co_await api->Chapter()->GetById(DRAFT_CHAPTER);
    co_await api->Chapter()->UpdateChapter(chapter);
}

// Follows the same pattern as DeleteBook(), within the draft book. The id comes from the server's
// answer to the creation.
Task<> DeleteChapter(Ref<EditorApiClient> api) {
    const Ref<Chapter> chapter = co_await api->Chapter()->Create(NewChapter(90 + ++Serial()));
    co_await api->Chapter()->Delete(DRAFT_BOOK, chapter->Id);
}

// Serves as the call of its own row and as the first step of the character calls below, which
// learn the hero's id or copy its data from it.
Task<Ref<Character>> Hero(Ref<EditorApiClient> api) {
    co_return co_await api->Character()->GetHeroByBook(DRAFT_BOOK);
}

// Starts from a clone of the hero, which brings valid values for the fields not set here and
// leaves the object that Hero() returned unchanged.
Task<> CreateCharacter(Ref<EditorApiClient> api) {
    const Ref<Character> character = (co_await Hero(api))->Clone();
    // Zero ids and a cleared Hero flag turn the copy into a new, ordinary character; with the
    // hero's own ids it would not go out as a new record.
    character->Id = 0;
    character->CharacterId = 0;
    character->Hero = false;
    character->Name = "Probe " + QString::number(++Serial());
    co_await api->Character()->Create(character);
}

// Sends the hero back just as it was read, so repeating it changes nothing and the row needs no
// probe.
Task<> UpdateCharacter(Ref<EditorApiClient> api) {
    co_await api->Character()->UpdateCharacter(co_await Hero(api));
}

Task<> DeleteCharacter(Ref<EditorApiClient> api) {
    const Ref<Character> character = (co_await Hero(api))->Clone();
    character->Id = 0;
    character->CharacterId = 0;
    character->Hero = false;
    character->Name = "Doomed " + QString::number(++Serial());
    // The id has to be taken from the stored character: the one built above still has the 0 that
    // was set for the creation.
    const Ref<Character> stored = co_await api->Character()->Create(character);
    co_await api->Character()->Delete(stored->Id);
}

// Links the same two heroes on each run, so the server has to accept a link that is already there.
// Otherwise the second run would fail under the faults that expect success.
Task<> LinkCharacter(Ref<EditorApiClient> api) {
    co_await api->Character()->CreateCharacterLink(TRANSLATION_HERO, (co_await Hero(api))->Id);
}

// One coroutine for the reads that need the hero's id first; path is the last part of the row's
// path, without "characters/". Both parameters are taken by value because the coroutine goes on
// after the lambda that started it has returned, when a reference to its temporary string would
// dangle.
Task<> ReadLinks(Ref<EditorApiClient> api, QString path) {
    const int hero = (co_await Hero(api))->Id;
    const Ref<CharacterEndpoint> characters = api->Character();
    if (path == "isCharacterLink") {
        co_await characters->IsCharacterLink(hero);
    } else if (path == "hasCharacterLink") {
        co_await characters->HasCharacterLink(hero);
    } else if (path == "getCharactersByParent") {
        co_await characters->GetCharactersByParent(hero);
    } else if (path == "getParentCharacter") {
        co_await characters->GetParentCharacter(hero);
    } else {
        // Any other name ends up here, "byId" among them. A misspelt one would too, but its row
        // would then fail, since CallUnderFault() expects a request on the path that the row
        // names.
        co_await characters->GetById(hero);
    }
}

// The server gives out the ids of revisions and snapshots, so the chapter's current one is read to
// get an id that exists. That read uses a different path from the one by id and is not hit by the
// fault.
Task<> ReadScriptById(Ref<EditorApiClient> api, bool revision) {
    if (revision) {
        const Ref<ScriptRevision> current = co_await api->Script()->GetCurrentRevision(DRAFT_CHAPTER);
        co_await api->Script()->GetRevisionById(current->Id);
    } else {
        const Ref<ScriptSnapshot> current = co_await api->Script()->GetCurrentSnapshot(DRAFT_CHAPTER);
        co_await api->Script()->GetSnapshotById(current->Id);
    }
}

// Reads the current snapshot on each run, because the id changes once something has been saved.
// The row counts revisions: if the sound run adds one, a run with a resend must add one as well,
// not two.
Task<> PublishLatest(Ref<EditorApiClient> api) {
    const Ref<ScriptSnapshot> current = co_await api->Script()->GetCurrentSnapshot(DRAFT_CHAPTER);
    co_await api->Script()->Publish(DRAFT_CHAPTER, current->Id, "probe", 1);
}

// The number in the text sets entries apart; title and banner stay the same.
GameNewsModel NewNews() {
    GameNewsModel news;
    news.Title = "Probe";
    news.Text = "Probe " + QString::number(++Serial());
    news.BannerName = "banner";
    return news;
}

// Adds an entry first so that the list cannot be empty when back() is called. The list is a
// temporary that lives until the whole statement, outer co_await included, is done, so the
// reference from back() stays valid while the edit is sent.
Task<> EditNews(Ref<EditorApiClient> api) {
    co_await api->WebNews()->AddNews(NewNews());
    co_await api->WebNews()->EditNews((co_await api->WebNews()->GetAllNews()).back());
}

// Takes the id from the list read after the insertion. With the entry it has just added, the
// number of news is the same after a sound run and one higher after a refused delete, hence Made =
// 1 in the row.
Task<> DeleteNews(Ref<EditorApiClient> api) {
    co_await api->WebNews()->AddNews(NewNews());
    co_await api->WebNews()->DeleteNews((co_await api->WebNews()->GetAllNews()).back().Id);
}

// The offers are identical, with no serial number, so the rows can only tell them by how many
// there are.
BookOffer NewOffer() {
    BookOffer offer;
    offer.StartDate = 1;
    offer.EndDate = 2'000'000'000;
    offer.Percent = 10;
    offer.Books = {DRAFT_BOOK};
    return offer;
}

// The offer added first guarantees that back() has an element, and it makes up for the one that is
// deleted.
Task<> DeleteOffer(Ref<EditorApiClient> api) {
    co_await api->WebBookOffer()->AddOffer(NewOffer());
    co_await api->WebBookOffer()->Delete((co_await api->WebBookOffer()->GetAll()).back().Id);
}

// The values go by position. A change to the order that PromoCode expects would still compile
// where the types fit, and send something else.
PromoCode NewPromo() {
    constexpr int DIAMONDS = 5;
    return {"", 1, 0, DIAMONDS, 0, 0, 0, 2'000'000'000};
}

// Saves the code as the server returned it, not the one that was sent. The answer must hold at
// least one code for at(0).
Task<> EditPromo(Ref<EditorApiClient> api) {
    const PromoResponse made = co_await api->Promo()->CreatePromo(NewPromo(), 1);
    co_await api->Promo()->SavePromo(made.PromoCodes.at(0));
}

MassNotification NewNotification() {
    MassNotification notification;
    notification.Locale = "en";
    notification.Title = "Probe";
    notification.Message = "Probe " + QString::number(++Serial());
    return notification;
}

TestVariables NewTestVariables() {
    TestVariables values;
    values.ChapterId = DRAFT_CHAPTER;
    values.Variables.Set("gold", QString::number(++Serial()));
    return values;
}

// The player must be the same one whose accruals the row's probe counts. With another, the count
// would not move in either run and a reward given twice would go unnoticed.
EditorCurrencyAccrual NewAccrual() {
    return {StandIn::VETERAN, 1, 1, AccrualType::KEYS_AND_DIAMONDS, "", AwardType::CONTEST};
}

// Writes the same values at the same place each time, so a repeated run leaves the wheel as it was
// and needs no probe.
Task<> UpdateWheel(Ref<EditorApiClient> api) {
    constexpr int COINS = 50;
    co_await api->FortuneWardrobe()->UpdateWheelSlotByLang(0, 0, 0, "COINS", 1, COINS, "", 0, 0);
}

/// Every path that the editor sends, with the call that sends it.
const std::vector<Row>& Rows() {
    using Api = Ref<EditorApiClient>;
    // Builds a probe that asks a listing path for its length. The inner lambda copies path and
    // params because it is stored in the static table and outlives this call; path itself is a
    // string literal and stays valid.
    const auto count = [](const char* path, StandIn::Json params = StandIn::Json::object()) {
        return [path, params](RequestFaults& test) { return test.Count(path, params); };
    };
    const StandIn::Json ofBook{{"bookId", DRAFT_BOOK}};
    // The limit has to stay above the number of records that the chapter ever gets. At 1000
    // revisions the answer would stop growing, and one more would show as a difference of 0.
    const StandIn::Json ofChapter{{"chapterId", DRAFT_CHAPTER}, {"limit", 1000}};
    // Built once and shared by all parameters. The test walks the rows from top to bottom without
    // resetting the server, so a row meets whatever the rows above it have left, such as published
    // or unpublished chapters.
    static const std::vector<Row> ROWS{
        {"auth/login", [](Api api) { return api->Login("admin", "admin"); }},
        {"bookOffer/delete", &DeleteOffer, count("bookOffer/getAllOffers"), 1},
        {"bookOffer/getAllOffers", [](Api api) { return Done(api->WebBookOffer()->GetAll()); }},
        {"bookOffer/insert", [](Api api) { return Done(api->WebBookOffer()->AddOffer(NewOffer())); },
         count("bookOffer/getAllOffers")},
        {"bookRating/clear", [](Api api) { return api->BookRating()->Clear(); }},
        {"bookRating/getRatings", [](Api api) { return Done(api->BookRating()->GetRatings()); }},
        {"bookRating/updatePrevious", [](Api api) { return Done(api->BookRating()->UpdatePrevious(1, 0, 40, 10)); }},
        {"books/create", [](Api api) { return Done(api->Book()->Create(NewBook("Probe"), {})); },
         count("books/getAll")},
        {"books/delete", &DeleteBook, count("books/getAll"), 1},
        {"books/get", [](Api api) { return Done(api->Book()->Get(DRAFT_BOOK)); }},
        {"books/getAll", [](Api api) { return Done(api->Book()->GetAll()); }},
        {"books/getEditorsBooks", [](Api api) { return Done(api->Book()->GetEditorsBooks(EDITOR_USER)); }},
        {"books/getLimitedEditorBooks", [](Api api) { return Done(api->Book()->GetLimitedEditorBooks(EDITOR_USER)); }},
        {"books/publish", [](Api api) { return Done(api->Book()->Publish(DRAFT_BOOK)); }},
        {"books/unpublish", [](Api api) { return api->Book()->Unpublish(DRAFT_BOOK); }},
        {"books/update", &UpdateBook},
        {"books/updateState", [](Api api) { return Done(api->Book()->UpdateState(DRAFT_BOOK, 0)); }},
        {"books/updateTags", [](Api api) { return Done(api->Book()->UpdateTags(DRAFT_BOOK, {"sea"})); }},
        {"chapters/canPublish", [](Api api) { return Done(api->Chapter()->CanPublish(DRAFT_BOOK, DRAFT_CHAPTER)); }},
        {"chapters/canUnpublish",
         [](Api api) { return Done(api->Chapter()->CanUnpublish(DRAFT_BOOK, DRAFT_CHAPTER)); }},
        {"chapters/create", [](Api api) { return Done(api->Chapter()->Create(NewChapter(10 + ++Serial()))); },
         count("chapters/getByBook", ofBook)},
        {"chapters/delete", &DeleteChapter, count("chapters/getByBook", ofBook), 1},
        {"chapters/getByBook", [](Api api) { return Done(api->Chapter()->GetByBook(DRAFT_BOOK)); }},
        {"chapters/getById", [](Api api) { return Done(api->Chapter()->GetById(DRAFT_CHAPTER)); }},
        {"chapters/publish", [](Api api) { return Done(api->Chapter()->Publish(DRAFT_BOOK, DRAFT_CHAPTER)); }},
        {"chapters/unpublish", [](Api api) { return Done(api->Chapter()->Unpublish(DRAFT_BOOK, DRAFT_CHAPTER)); }},
        {"chapters/update", &UpdateChapter},
        {"characters/byBook", [](Api api) { return Done(api->Character()->GetByBook(DRAFT_BOOK)); }},
        {"characters/byId", [](Api api) { return ReadLinks(api, "byId"); }},
        {"characters/cleanCharactersByBook",
         [](Api api) { return Done(api->Character()->CleanCharactersByBook(DRAFT_BOOK)); }},
        {"characters/create", &CreateCharacter, count("characters/byBook", ofBook)},
        {"characters/createCharacterLink", &LinkCharacter},
        {"characters/delete", &DeleteCharacter, count("characters/byBook", ofBook), 1},
        {"characters/getActorNames", [](Api api) { return Done(api->Character()->GetActorNames(DRAFT_BOOK)); }},
        {"characters/getCharactersByParent", [](Api api) { return ReadLinks(api, "getCharactersByParent"); }},
        {"characters/getParentCharacter", [](Api api) { return ReadLinks(api, "getParentCharacter"); }},
        {"characters/hasCharacterLink", [](Api api) { return ReadLinks(api, "hasCharacterLink"); }},
        {"characters/heroByBook", [](Api api) { return Done(Hero(api)); }},
        {"characters/isCharacterLink", [](Api api) { return ReadLinks(api, "isCharacterLink"); }},
        {"characters/release", [](Api api) { return Done(api->Character()->Release(DRAFT_BOOK)); }},
        {"characters/releasedByBook", [](Api api) { return Done(api->Character()->GetReleasedByBook(DRAFT_BOOK)); }},
        {"characters/update", &UpdateCharacter},
        {"fortuneWheel/getWheelDescriptorByLang",
         [](Api api) { return Done(api->FortuneWardrobe()->GetSlotsByLang(0)); }},
        {"fortuneWheel/updateWheelSlotByLang", &UpdateWheel},
        {"massnotification/last", [](Api api) { return Done(api->Notification()->GetLast(10)); }},
        {"massnotification/schedule", [](Api api) { return Done(api->Notification()->Schedule(NewNotification())); },
         count("massnotification/last", {{"count", 1000}})},
        {"news/allNews", [](Api api) { return Done(api->WebNews()->GetAllNews()); }},
        {"news/delete", &DeleteNews, count("news/allNews"), 1},
        {"news/edit", &EditNews},
        {"news/insert", [](Api api) { return Done(api->WebNews()->AddNews(NewNews())); }, count("news/allNews")},
        {"promo/create", [](Api api) { return Done(api->Promo()->CreatePromo(NewPromo(), 2)); }, count("promo/list")},
        {"promo/edit", &EditPromo},
        {"promo/list", [](Api api) { return Done(api->Promo()->GetPromoList()); }},
        {"scripts/currentRevision", [](Api api) { return Done(api->Script()->GetCurrentRevision(DRAFT_CHAPTER)); }},
        {"scripts/currentSnapshot", [](Api api) { return Done(api->Script()->GetCurrentSnapshot(DRAFT_CHAPTER)); }},
        {"scripts/getScriptsByBook", [](Api api) { return Done(api->Script()->GetScriptsByBook(DRAFT_BOOK)); }},
        {"scripts/publish", &PublishLatest, count("scripts/revisions", ofChapter)},
        {"scripts/revision", [](Api api) { return ReadScriptById(api, true); }},
        {"scripts/revisions", [](Api api) { return Done(api->Script()->GetRevisions(DRAFT_CHAPTER, 10)); }},
        {"scripts/save",
         [](Api api) {
             // The text is the same on each run, so the probe goes by the number of snapshots and
             // not by their content.
             return Done(api->Script()->Save(DRAFT_CHAPTER, 0, 0, "@hero Hi.\n", "probe", nullptr, nullptr));
         },
         count("scripts/snapshots", ofChapter)},
        {"scripts/snapshot", [](Api api) { return ReadScriptById(api, false); }},
        {"scripts/snapshots", [](Api api) { return Done(api->Script()->GetSnapshots(DRAFT_CHAPTER, 10)); }},
        {"suggestTranslation/getAll", [](Api api) { return Done(api->Suggest()->GetAll(1, PAGE)); }},
        {"suggestTranslation/getBy", [](Api api) { return Done(api->Suggest()->GetBy(0, 1, 1, 1, PAGE)); }},
        {"suggestTranslation/getByBook", [](Api api) { return Done(api->Suggest()->GetByBook(1, 1, PAGE)); }},
        {"suggestTranslation/getByBookAndChapter",
         [](Api api) { return Done(api->Suggest()->GetByBookAndChapter(1, 1, 1, PAGE)); }},
        {"suggestTranslation/getByLang", [](Api api) { return Done(api->Suggest()->GetByLang(0, 1, PAGE)); }},
        {"suggestTranslation/getByStatus", [](Api api) { return Done(api->Suggest()->GetByStatus(0, 1, PAGE)); }},
        {"suggestTranslation/getByStatusAndBook",
         [](Api api) { return Done(api->Suggest()->GetByStatusAndBook(0, 1, 1, PAGE)); }},
        {"suggestTranslation/getByStatusAndLang",
         [](Api api) { return Done(api->Suggest()->GetByStatusAndLang(0, 0, 1, PAGE)); }},
        {"suggestTranslation/getExistsBooks", [](Api api) { return Done(api->Suggest()->GetExistsBooks()); }},
        {"suggestTranslation/updateStatus", [](Api api) { return Done(api->Suggest()->UpdateStatus(1, 1)); }},
        {"testVariables/get", [](Api api) { return Done(api->TestVariables()->GetTestVariables(DRAFT_CHAPTER)); }},
        {"testVariables/save", [](Api api) { return api->TestVariables()->Save(NewTestVariables()); }},
        {"user/allowed", [](Api api) { return Done(api->User()->GetAllowedByBook(DRAFT_BOOK)); }},
        {"user/byRole", [](Api api) { return Done(api->User()->GetByRole(UserRole::EDITOR)); }},
        {"user/byRoleEqualOrLess", [](Api api) { return Done(api->User()->GetByRoleEqualOrLess(UserRole::EDITOR)); }},
        {"user/current", [](Api api) { return Done(api->User()->Current()); }},
        {"user/getByIds", [](Api api) { return Done(api->User()->GetByIds({1, 2})); }},
        {"userManagement/accrualReward",
         [](Api api) { return Done(api->UserManagement()->AccrualReward(NewAccrual())); },
         [](RequestFaults& test) {
             return static_cast<int>(test.Server().Player(StandIn::VETERAN).at("accruals").size());
         }},
        {"userManagement/getPlayer", [](Api api) { return Done(api->UserManagement()->GetPlayer(StandIn::VETERAN)); }},
        {"userManagement/updateGdprStatus",
         [](Api api) { return Done(api->UserManagement()->UpdateGdprStatus(StandIn::VETERAN, 1)); }},
    };
    return ROWS;
}

/// The paths whose answer the editor does not read.
const std::set<QString>& Unread() {
    // Matters for WRONG_SHAPE alone: its answer is valid JSON, so a call that ignores the content
    // may succeed. GARBAGE makes no exception for these paths, as an answer that is not JSON must
    // fail there too.
    static const std::set<QString> UNREAD{"bookOffer/delete", "bookRating/clear",  "books/delete",
                                          "books/unpublish",  "chapters/update",   "characters/createCharacterLink",
                                          "news/delete",      "testVariables/save"};
    return UNREAD;
}

/// The paths that have no row, and why.
const std::map<QString, const char*>& Unlisted() {
    // The test looks up the key alone; the reason is for whoever reads the table.
    static const std::map<QString, const char*> UNLISTED{
        {"auth/refresh", "sent by the client itself when a token is due; a renewal revokes nothing"},
    };
    return UNLISTED;
}

/// The row's call under the fault: whether it failed.
bool RequestFaults::CallUnderFault(const Row& row) {
    // The server names the editor's requests by their URL.
    const QString path = QString("editor-api/") + row.Path;
    // The last argument limits the fault to one request. For HANGS and ANSWER_LOST this lets the
    // resend through. For the other three it means that a client which quietly tried again would
    // succeed, and so break the test's expectation of a failure.
    switch (GetParam()) {
    case Fault::FAILS: Server().Fail(path, 501, 1); break;
    case Fault::HANGS: Server().Hang(path, 1); break;
    case Fault::ANSWER_LOST: Server().Drop(path, 1); break;
    case Fault::GARBAGE: Server().Garbage(path, 1); break;
    case Fault::WRONG_SHAPE: Server().Answer(path, StandIn::Json::array({StandIn::Json::array({"?"})}), 1); break;
    }
    // The server's count includes the sound call, so it is read before the new call can send
    // anything. If it is 1 here, the held request makes it 2 and the resend 3, which is the first
    // value above sentBefore + 1.
    const int sentBefore = Server().Count(path);
    if (GetParam() == Fault::HANGS) {
        // The clock runs on while the request is held, so that the editor's time-out comes.
        SetPatience(0.05);
    }
    // The task is kept because its outcome is read only after the wait: WaitFor() merely polls
    // whether it has completed.
    const Task<> call = row.Make(Get<EditorApiClient>());
    bool failed = false;
    bool resent = false;
    WaitFor(
        QString("the call of ") + row.Path,
        [&] {
            // Only the held request is given up on at once: the clock waits for its resend as for any request, so
            // that an answer slower than a few frames does not time out again and again.
            if (GetParam() == Fault::HANGS && !resent && Server().Count(path) > sentBefore + 1) {
                resent = true;
                SetPatience(15);
            }
            return call.IsCompleted();
        },
        60);
    // Repeated for the case in which the call ended before the poll saw a resend, so that the
    // short patience never carries over to the probes and the next row.
    SetPatience(15);
    // Only an ApiException counts as the failure that a caller is meant to see. Any other
    // exception leaves this function and fails the test.
    try {
        call.GetResult();
    } catch (const ApiException&) {
        failed = true;
    }
    // A held request is served late, once the editor has sent it again.
    Server().Heal(path);
    // A status of 0 marks a request that is not answered yet. Without this wait the held one could
    // be carried out after the count was taken, and its effect would be charged to the next row.
    WaitFor("the server to answer every " + path, [&] {
        const auto requests = Server().Requests(path);
        return std::ranges::all_of(requests, [](const StandIn::LoggedRequest& r) { return r.Status != 0; });
    });
    // Proves that the call really used the row's path. More than one request is fine, since a
    // resend adds another.
    EXPECT_GE(Server().Count(path), sentBefore + 1);
    return failed;
}

} // namespace

// Take a row that inserts news, with 3 entries at first: before is 3 and once is 4. After a
// refused call the count must still be 4, and after a lost answer with its resend it must be 5.
TEST_P(RequestFaults, EndInAFailureTheCallerSeesOrAnUnnoticedResendThatActsOnce) {
    StartAs(UserRole::ADMIN);
    // Set once the editor is up, so that the start and the login run with the client's own
    // time-out.
    Get<EditorApiClient>()->SetRequestTimeout(TIMEOUT_SECONDS);
    const QStringList routes = [&] {
        QStringList paths;
        // Kept in a variable because items() only refers to the JSON object, and a temporary would
        // be gone before the loop ran.
        const StandIn::Json table = Server().EditorRoutes();
        for (const auto& [path, needs] : table.items()) {
            paths << QString::fromStdString(path);
        }
        return paths;
    }();
    QStringList walked;
    for (const Row& row : Rows()) {
        // The assertions are the same for all rows, so the trace is what names the path in a
        // failure message.
        SCOPED_TRACE(row.Path);
        // Ends the whole walk, as a fault armed on a path that the server lacks would prove
        // nothing.
        ASSERT_TRUE(routes.contains(row.Path)) << "no such path";
        walked << row.Path;
        // A sound call first, to learn what one call changes.
        const int before = row.Count ? row.Count(*this) : 0;
        const Task<> sound = row.Make(Get<EditorApiClient>());
        WaitFor("the sound call", [&] { return sound.IsCompleted(); });
        // A call that fails without any fault says nothing about what one call changes, so the
        // comparison below would be worthless.
        ASSERT_NO_THROW(sound.GetResult());
        const int once = row.Count ? row.Count(*this) : 0;

        const bool failed = CallUnderFault(row);
        const int after = row.Count ? row.Count(*this) : 0;
        switch (GetParam()) {
        // The fault answers in place of the work, so the only change allowed is the record that
        // the call made beforehand on another path.
        case Fault::FAILS:
        case Fault::GARBAGE:
            EXPECT_TRUE(failed) << "a failure passed for an answer";
            EXPECT_EQ(after - once, row.Made) << "a refused call changed the server";
            break;
        case Fault::WRONG_SHAPE:
            // Where nothing is read from the answer, any JSON will do.
            EXPECT_TRUE(failed || Unread().contains(row.Path)) << "an answer of the wrong shape passed";
            EXPECT_EQ(after - once, row.Made) << "a refused call changed the server";
            break;
        // The server gets the same request twice here and must act on it once, so the change has
        // to equal that of the sound call. For a row without a probe this compares 0 with 0, and
        // the absence of a failure is what counts.
        case Fault::HANGS:
        case Fault::ANSWER_LOST:
            EXPECT_FALSE(failed) << "the resend did not make up for it";
            EXPECT_EQ(after - once, once - before) << "not done exactly once";
            break;
        }
    }
    // A new path of the editor's API gets a row here.
    for (const QString& path : routes) {
        // An EXPECT, so that a single run names all the paths that lack a row.
        EXPECT_TRUE(walked.contains(path) || Unlisted().contains(path)) << path.toStdString() << " has no row";
    }
}

// Each fault becomes a test of its own, with a new fixture and named after the fault. GoogleTest
// allows only letters, digits and underscores in such names, which the enum's names satisfy.
INSTANTIATE_TEST_SUITE_P(, RequestFaults, testing::ValuesIn(EnumValues<Fault>()),
                         [](const auto& test) { return EnumName(test.param).toStdString(); });

} // namespace Taleon::Editor
