#include "editor/base/api/StoredTexts.h"
#include "core/ioc/AppContext.h"
#include "editor/admin/bookoffers/WebBookOfferService.h"
#include "editor/admin/promo/PromoService.h"
#include "editor/chapter/service/TestVariablesService.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/library/model/Book.h"
#include "editor/library/service/BookService.h"
#include "editor/library/service/ChapterService.h"
#include "editor/liveops/news/WebNewsService.h"
#include "editor/liveops/notifications/NotificationService.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/support/EditorTest.h"
#include "engine/characters/model/Character.h"
#include "game/story/model/StoryParams.h"

namespace Taleon::Editor {
namespace {

// Both must exist in the server's data: UpdateChapter looks for this chapter in this book's list
// and throws without it.
constexpr int DRAFT_BOOK = 20;
constexpr int DRAFT_CHAPTER = 2001;
/// What every save sends: a wave, an accented letter and Hebrew, which a server that mangles text would not keep.
const QString TEXT = QString::fromUtf8("\xF0\x9F\x8C\x8A e\xCC\x81 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");

// The static lives as long as the process, so the numbers go on rising across rows and tests. It
// is returned by reference so that callers can raise it in place.
int& Serial() {
    static int serial = 0;
    return serial;
}

// Raises the counter on each call: with it at 4 the text ends in " 5". A save that sent the stored
// text again would match even on a server that ignored it, so the difference is what gives the
// check its meaning.
QString Unique() {
    return TEXT + " " + QString::number(++Serial());
}

// Awaits a task of whatever result and drops that result, so that service calls with different
// answers fit Row::Make. The task is taken by value, which keeps it in the coroutine's own frame
// until the await ends.
template <class T>
Task<> Done(Task<T> task) {
    co_await task;
}

// The texts are taken by value because the coroutine can outlive its caller's temporaries, such as
// the Unique() passed in the table.
Task<> SaveScript(QString text, QString description) {
    const Ref<ChapterEditorService> service = AppContext::Resolve<ChapterEditorService>();
    const Ref<ScriptSnapshot> current = co_await service->GetCurrentSnapshot(DRAFT_CHAPTER);
    Ref<ScriptSnapshot> snapshot = New<ScriptSnapshot>();
    // The new snapshot takes over the id and index of the current one. A chapter without a
    // snapshot gives a null reference, and both are then 0.
    snapshot->Id = current ? current->Id : 0;
    snapshot->Index = current ? current->Index : 0;
    snapshot->Text = text;
    co_await service->SaveSnapshot(DRAFT_CHAPTER, description, snapshot);
}

Ref<Chapter> NewChapter() {
    Ref<Chapter> chapter = New<Chapter>();
    chapter->BookId = DRAFT_BOOK;
    chapter->Title = Unique();
    chapter->Summary = Unique();
    chapter->Season = 1;
    // Read after the two texts above have raised the counter, so every new chapter gets a number
    // of its own: from a counter at 0 the texts take 1 and 2, and this becomes 82.
    chapter->Serie = 80 + Serial();
    return chapter;
}

Ref<Book> NewBook() {
    Ref<Book> book = New<Book>();
    book->Title = Unique();
    book->Summary = Unique();
    book->Language = 1;
    return book;
}

/// The chapter is found in its book's list, so that the one "chapters/getById" is the read back.
Task<> UpdateChapter() {
    const Ref<ChapterService> chapters = AppContext::Resolve<ChapterService>();
    const QList<Ref<Chapter>> all = co_await chapters->GetByBook(DRAFT_BOOK);
    const auto found = std::ranges::find(all, DRAFT_CHAPTER, [](const Ref<Chapter>& c) { return c->Id; });
    // NotStored does not catch this exception, so missing data fails the test instead of passing
    // for a text that was not stored.
    if (found == all.end()) {
        throw Exception("no draft chapter");
    }
    const Ref<Chapter> chapter = *found;
    chapter->Title = Unique();
    chapter->Summary = Unique();
    co_await chapters->UpdateChapter(chapter);
}

// Only the title changes; the other fields go back as they were loaded.
Task<> UpdateBook() {
    const Ref<BookService> books = AppContext::Resolve<BookService>();
    const Ref<Book> book = co_await books->Get(DRAFT_BOOK);
    book->Title = Unique();
    co_await books->UpdateBook(book, std::nullopt);
}

// A false result means the server said no and is thrown. The table's canned answer is a yes, so it
// gets past this check and has to be caught by reading the tags back.
Task<> UpdateTags() {
    const Ref<BookService> books = AppContext::Resolve<BookService>();
    if (!co_await books->UpdateTags(DRAFT_BOOK, {Unique()})) {
        throw Exception("the tags were refused");
    }
}

// Starts from a clone of the book's hero, so the fields are already filled with values that the
// server holds. The ids are cleared and the hero flag dropped, or the result would go out as the
// hero itself.
Task<Ref<Character>> NewCharacter() {
    const Ref<EditorCharacterService> characters = AppContext::Resolve<EditorCharacterService>();
    const Ref<Character> character = (co_await characters->GetHeroByBook(DRAFT_BOOK))->Clone();
    character->Id = 0;
    character->CharacterId = 0;
    character->Hero = false;
    character->Name = Unique();
    co_return character;
}

Task<> CreateCharacter() {
    co_await AppContext::Resolve<EditorCharacterService>()->Create(co_await NewCharacter());
}

Task<> UpdateCharacter() {
    const Ref<EditorCharacterService> characters = AppContext::Resolve<EditorCharacterService>();
    const Ref<Character> hero = co_await characters->GetHeroByBook(DRAFT_BOOK);
    hero->Name = Unique();
    // The canned answer for this path says it succeeded but names the character "Other", so this
    // check passes and only the comparison of texts can find the difference.
    if (!(co_await characters->UpdateCharacter(hero)).Succeed) {
        throw Exception("the character was refused");
    }
}

GameNewsModel NewNews() {
    GameNewsModel news;
    news.Title = Unique();
    news.Text = Unique();
    news.BannerName = "banner";
    // The two texts above raise the counter first, so each item is dated later than the one made
    // before it.
    news.CreationTime = 1'700'000'000 + Serial();
    return news;
}

Task<> AddNews() {
    if (!co_await AppContext::Resolve<WebNewsService>()->AddNews(NewNews())) {
        throw Exception("the news were refused");
    }
}

Task<> EditNews() {
    const Ref<WebNewsService> news = AppContext::Resolve<WebNewsService>();
    co_await news->AddNews(NewNews());
    // The item added just before keeps the list from being empty, which back() needs. The table
    // replaces the answer of "news/edit" alone, so that insert is stored as usual in both runs.
    GameNewsModel item = (co_await news->GetAllNews()).back();
    item.Title = Unique();
    item.Text = Unique();
    if (!co_await news->EditNews(item)) {
        throw Exception("the news were refused");
    }
}

PromoCode NewPromo() {
    constexpr int DIAMONDS = 5;
    // The values are given by position and have to follow the order of PromoCode's own fields.
    PromoCode promo{"", 1, 0, DIAMONDS, 0, 0, 0, 2'000'000'000};
    promo.Promo = "PROBE" + QString::number(++Serial());
    return promo;
}

Task<> CreatePromo() {
    if (!(co_await AppContext::Resolve<PromoService>()->CreatePromo(NewPromo(), 1)).Success) {
        throw Exception("the code was refused");
    }
}

Task<> EditPromo() {
    const Ref<PromoService> promos = AppContext::Resolve<PromoService>();
    // The code to edit is taken from the answer to its creation, so the edit concerns one that the
    // server has just made.
    PromoCode made = (co_await promos->CreatePromo(NewPromo(), 1)).PromoCodes.at(0);
    made.Limit = 2;
    if (!co_await promos->SavePromo(made)) {
        throw Exception("the code was refused");
    }
}

Task<> ScheduleNotification() {
    MassNotification notification;
    notification.Locale = "en";
    notification.Title = Unique();
    notification.Message = Unique();
    co_await AppContext::Resolve<MassNotificationService>()->Schedule(notification);
}

Task<> AddOffer() {
    BookOffer offer;
    offer.StartDate = 1;
    // Each offer ends earlier than the one before it. The counter rises here and again for the
    // block's name: from 10, this gives 1999999989 and a name ending in 12.
    offer.EndDate = 2'000'000'000 - ++Serial();
    offer.Percent = 10;
    offer.ShowAsBlock = true;
    offer.BlockName = Unique();
    offer.Books = {DRAFT_BOOK};
    if (!co_await AppContext::Resolve<WebBookOfferService>()->AddOffer(offer)) {
        throw Exception("the offer was refused");
    }
}

Task<> SaveTestVariables() {
    TestVariables values;
    values.ChapterId = DRAFT_CHAPTER;
    values.Variables.Set("gold", Unique());
    co_await AppContext::Resolve<TestVariablesService>()->Save(values);
}

Task<> Publish() {
    const Ref<ChapterEditorService> service = AppContext::Resolve<ChapterEditorService>();
    const Ref<ScriptSnapshot> current = co_await service->GetCurrentSnapshot(DRAFT_CHAPTER);
    // Needs a current snapshot, as its id is read without a null check. The script row stands
    // before this one in the table and saves a snapshot for the same chapter.
    co_await service->SaveRevision(DRAFT_CHAPTER, current->Id, Unique(), 1);
}

using Json = StandIn::Json;

/// One save path, and an answer that differs from what was sent: given in place of the answer of `Path`, without the
/// server acting. Where the API answers the save with a bare yes or nothing, that answer is the save's own, and what
/// the editor reads back holds the texts as they were before.
struct Row {
    const char* Name;
    // A function rather than a task, because the test runs it twice and each run has to send fresh
    // texts.
    std::function<Task<>()> Make;
    // Given without the "editor-api/" prefix, which the test puts in front.
    const char* Path;
    Json Answer;
};

// Built on the first call. The services are resolved only when a row's Make runs, by which time
// the test has started the editor. UpdateChapter has two rows: one replaces the answer to the
// update, the other the chapter read back after it.
const std::vector<Row>& Rows() {
    static const std::vector<Row> ROWS{
        {"a new chapter",
         [] { return Done(AppContext::Resolve<ChapterService>()->CreateChapter(NewChapter())); },
         "chapters/create",
         {{"id", 100999}, {"bookId", DRAFT_BOOK}, {"title", "Other"}, {"summary", "Other"}}},
        {"a chapter's title and summary", &UpdateChapter, "chapters/update", nullptr},
        {"a chapter read back otherwise",
         &UpdateChapter,
         "chapters/getById",
         {{"id", DRAFT_CHAPTER}, {"title", "Other"}, {"summary", "Other"}}},
        {"a new book",
         [] { return Done(AppContext::Resolve<BookService>()->Create(NewBook(), QList<int>{})); },
         "books/create",
         {{"id", 1999}, {"title", "Other"}, {"summary", "Other"}}},
        {"a book", &UpdateBook, "books/update", {{"id", DRAFT_BOOK}, {"title", "Other"}}},
        {"a book's tags", &UpdateTags, "books/updateTags", true},
        {"a new character", &CreateCharacter, "characters/create", {{"id", 99999}, {"name", "Other"}}},
        {"a character",
         &UpdateCharacter,
         "characters/update",
         {{"succeed", true}, {"result", {{"id", 1}, {"name", "Other"}}}}},
        {"new news", &AddNews, "news/insert", true},
        {"news", &EditNews, "news/edit", true},
        {"a new promo code", &CreatePromo, "promo/create", {{"success", true}, {"promoCodes", {{{"promo", "OTHER"}}}}}},
        {"a promo code", &EditPromo, "promo/edit", {{"promo", "OTHER"}}},
        {"a mass notification",
         &ScheduleNotification,
         "massnotification/schedule",
         {{"locale", "en"}, {"title", "Other"}, {"message", "Other"}}},
        {"a book offer", &AddOffer, "bookOffer/insert", true},
        {"play-test values", &SaveTestVariables, "testVariables/save", nullptr},
        {"a chapter's script",
         [] { return SaveScript(Unique(), "probe"); },
         "scripts/save",
         {{"conflicting", false}, {"current", {{"id", 1}, {"text", "Other"}, {"description", "probe"}}}}},
        {"a published revision", &Publish, "scripts/publish", {{"id", 1}, {"description", "Other"}}},
    };
    return ROWS;
}

class StoredTexts : public EditorTest {
protected:
    // The failures provoked here leave records in the log, and these are the texts they may hold.
    StoredTexts() {
        for (const char* record : {"EditorApiClient request error", "did not store", "not saved"}) {
            Allow(record);
        }
    }

    /// Whether the save ended in the failure that says the text was not stored.
    bool NotStored(const Task<>& save) {
        WaitFor("the save", [&] { return save.IsCompleted(); }, 60);
        // GetResult throws what the save ended in. Exceptions other than the two caught below
        // leave this function and fail the test.
        try {
            save.GetResult();
        } catch (const TextNotStored&) {
            return true;
        } catch (const ScriptNotSaved& notSaved) {
            // A script can fail to save for other reasons, so the key decides; with another key
            // the answer is false.
            return notSaved.Key == "#chapterNotStored";
        }
        return false;
    }
};

} // namespace

// Each save counts as done against a server that answers as the API gives it, with no field of its own, and as not
// stored when the answer, or what is read back, holds other texts than those sent.
TEST_F(StoredTexts, EverySaveCountsOnlyWhenTheServerHoldsWhatWasSent) {
    StartAs(UserRole::ADMIN);
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.Name);
        EXPECT_FALSE(NotStored(row.Make())) << "answered as the API gives it";
        // Set only after the ordinary save has passed, so that the first run meets a server that
        // acts on what it gets.
        Server().Answer(QString("editor-api/") + row.Path, row.Answer, 1);
        EXPECT_TRUE(NotStored(row.Make())) << "answered otherwise";
        // The next row's first save has to meet ordinary answers again.
        Server().Heal();
    }
}

// A script's save may answer the snapshot without its text: the snapshot is then read back by its id.
TEST_F(StoredTexts, AScriptSavedWithoutItsTextInTheAnswerIsReadBack) {
    StartAs(UserRole::ADMIN);
    const QString text = Unique();
    EXPECT_FALSE(NotStored(SaveScript(text, "probe")));
    const int stored = Await(AppContext::Resolve<ChapterEditorService>()->GetCurrentSnapshot(DRAFT_CHAPTER))->Id;
    // Names the snapshot stored above and leaves out its text, so the save can judge only by
    // reading it back.
    const Json bare{{"conflicting", false}, {"current", {{"id", stored}}}};
    // The canned answer keeps the server from acting, so it still holds the first text. Sending
    // that text again matches it and counts as stored; sending a new one does not.
    for (const auto& [sent, held] : {std::pair{text, true}, std::pair{Unique(), false}}) {
        Server().Answer("editor-api/scripts/save", bare, 1);
        Server().ClearRequests();
        EXPECT_EQ(NotStored(SaveScript(sent, "probe")), !held);
        // One read back in each pass, counted from the ClearRequests above. Without it the save
        // would have been accepted or refused with nothing to compare.
        EXPECT_EQ(Server().Count("editor-api/scripts/snapshot"), 1);
    }
}

} // namespace Taleon::Editor
