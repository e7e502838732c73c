#include "game/catalog/ui/common/BookButton.h"
#include "game/catalog/ui/page/ChapterSelectDialog.h"
#include "game/store/dailypass/DailyPassRewardEffectDialog.h"
#include "game/story/screen/StoryScreen.h"
#include "game/support/StoryTest.h"

#include <ctime>

namespace Taleon {
namespace {

/// What an author saves and an administrator publishes in the editor, a reader plays: both programs speak to one
/// stand-in, the editor on its own API.
class EditorToGame : public StoryTest {
protected:
    static constexpr int DRAFT_BOOK = 20;
    static constexpr int FIRST_CHAPTER_OF_DRAFT = 2001;
    // The state sent to the server for the book, which the first test expects to see on the tile
    // as the translated updated tag.
    static constexpr int UPDATED = 2;

    // Posts to the editor's API and gives the parsed answer. The first call logs in and keeps the
    // token, and later calls reuse it. GoogleTest builds a new fixture for each test, so every
    // test that calls this logs in once for itself.
    StandIn::Json Editor(const QByteArray& path, const StandIn::Json& params) {
        if (_token.empty()) {
            _token = Server()
                         .Send("POST", "/editor-api/auth/login", {{"login", "admin"}, {"password", "admin"}})
                         .Parsed()["accessToken"];
        }
        // This is a whole header line, so it carries its own line ending.
        const QByteArray authorization = "Authorization: Bearer " + QByteArray::fromStdString(_token) + "\r\n";
        return Server().Send("POST", "/editor-api/" + path, params, authorization).Parsed();
    }

    /// The roads of the editor's save dialog with its publish switch on, of the book's chapter list and of its cast
    /// tab, in the order an administrator takes them.
    void SaveAndPublishInTheEditor(const QString& script) {
        // The id and index of the present snapshot go back with the save, so that the server can
        // tell whether the save builds on the latest text. Where the answer has no such fields,
        // both fall back to 0.
        const StandIn::Json current = Editor("scripts/currentSnapshot", {{"chapterId", FIRST_CHAPTER_OF_DRAFT}});
        const StandIn::Json saved = Editor("scripts/save", {{"chapterId", FIRST_CHAPTER_OF_DRAFT},
                                                            {"prevHistoryId", current.value("id", 0)},
                                                            {"prevIndex", current.value("index", 0)},
                                                            {"description", "The gardener answers"},
                                                            {"text", script.toStdString()}});
        ASSERT_FALSE(saved["conflicting"].get<bool>());
        // Publishing names the snapshot that the save has just returned, so it cannot come before
        // the save.
        ASSERT_TRUE(Editor("scripts/publish", {{"chapterId", FIRST_CHAPTER_OF_DRAFT},
                                               {"snapshotId", saved["current"]["id"]},
                                               {"engineVersion", 1}})
                        .is_object());
        const StandIn::Json chapter = {{"bookId", DRAFT_BOOK}, {"chapterId", FIRST_CHAPTER_OF_DRAFT}};
        // The answer has to be the JSON value true itself; an object that describes an error
        // compares unequal and ends the helper here.
        ASSERT_EQ(Editor("chapters/publish", chapter), true);
        ASSERT_EQ(Editor("books/publish", {{"id", DRAFT_BOOK}}), true);
        ASSERT_EQ(Editor("books/updateState", {{"bookId", DRAFT_BOOK}, {"state", UPDATED}}), true);
        ASSERT_EQ(Editor("characters/release", {{"bookId", DRAFT_BOOK}}), true);
    }

    // Polls the book tiles on the screen until one carries this id, and keeps the first match. The
    // result stays null as long as none matches, so a caller can test it as a condition.
    Ref<SceneObject> WaitForTile(int bookId) {
        Ref<SceneObject> found;
        WaitFor("the book's tile", [&] {
            for (const Ref<SceneObject>& tile : FindAll("pfCatalogBookPanel")) {
                if (!found && tile->GetComponent<BookButton>()->BookId() == bookId) {
                    found = tile;
                }
            }
            return bool(found);
        });
        return found;
    }

private:
    std::string _token;
};

TEST_F(EditorToGame, AChapterSavedAndPublishedInTheEditorIsListedUpdatedAndPlays) {
    SaveAndPublishInTheEditor("// The Glass Orchard, chapter 1: The Gate\n"
                              "*background name=bForest in=0 pan=50\n"
                              "@author Behind the greenhouse the apple trees have grown glass.\n"
                              "@gardener =| The wind plays them at night, like bells.\n"
                              "@hero =) Then let it play.\n");
    // A failed ASSERT in the helper returns from the helper only, so the test has to stop itself
    // before it plays a chapter that was not published.
    if (HasFatalFailure()) {
        return;
    }

    StartAtHome();
    const Ref<SceneObject> tile = WaitForTile(DRAFT_BOOK);
    Step(0.5);
    EXPECT_TRUE(VisibleTexts(tile).contains(Translate("#updatedTag"))) << VisibleTexts(tile).join('|').toStdString();
    Tap(tile);
    WaitForDialog<ChapterSelectDialog>();
    Shot("editor-published-book-page");
    Tap("pfStartBookButton");
    WaitFor("the chapter to open", [this] {
        if (!IsScreen<StoryScreen>()) {
            for (const Ref<SceneObject>& close : FindAll("CloseStandInAd")) {
                if (IsReachable(close)) {
                    TapAt(close->WorldRect().Center());
                }
            }
        }
        return IsScreen<StoryScreen>();
    });
    WaitForPrompt();
    // A fragment is enough to stop at the line; the check below then compares the full sentence,
    // without the speaker and mood marks of the script.
    ReadUntil("like bells");
    Shot("editor-published-chapter");
    EXPECT_TRUE(Shows("The wind plays them at night, like bells."));
}

/// A book offer made in the editor's list, with its times read on the editor's wall clock as UTC, heads the reader's
/// home with its own block once it runs.
TEST_F(EditorToGame, ABookOfferMadeInTheEditorHeadsTheHomeAsItsBlock) {
    // Gives the local wall-clock reading of a moment as if it were UTC, which shifts it by the
    // zone's offset. At three hours ahead of UTC, 1000000 becomes 1010800; on a machine set to UTC
    // it stays the same.
    const auto wallClock = [](qint64 moment) {
        const auto time = static_cast<std::time_t>(moment);
        std::tm local{};
        localtime_r(&time, &local);
        return static_cast<qint64>(timegm(&local));
    };
    constexpr int KEYS = 1;
    constexpr qint64 DAY = 86400;
    // Both ends of the offer are counted from the server's clock. The start lies a minute back, so
    // the offer is already running when the game opens.
    const qint64 now = Server().Now();
    const StandIn::Json offer = {{"id", 0},
                                 {"startDate", wallClock(now - 60)},
                                 {"endDate", wallClock(now + DAY)},
                                 {"status", 0},
                                 {"offerType", KEYS},
                                 {"choiceType", 0},
                                 {"percent", 50},
                                 {"showAsBlock", true},
                                 {"blockName", "Half the keys"},
                                 {"books", {LIGHTHOUSE}}};
    // The offer travels as JSON text inside the request's own JSON, hence the dump.
    ASSERT_EQ(Editor("bookOffer/insert", {{"bookOffer", offer.dump()}}), true);

    StartAtHome();
    WaitForText("Half the keys");
    EXPECT_TRUE(WaitForTile(LIGHTHOUSE));
    EXPECT_EQ(Server().Call("bookOffer/getKeysOffer", {{"bookId", LIGHTHOUSE}})["percent"], 50);
    Shot("editor-book-offer-block");
}

/// A daily pass that an administrator grants a player in the editor is presented at that player's next start, and
/// held once taken.
TEST_F(EditorToGame, ADailyPassGrantedInTheEditorIsPresentedAtTheReadersNextStart) {
    constexpr int DAILY_PASS = 2;
    // The reader must exist before the grant, which is addressed by this id, and the game starts
    // only after both.
    const int reader = RegisterReader();
    ASSERT_EQ(Editor("userManagement/accrualReward", {{"playerId", reader},
                                                      {"accrualType", DAILY_PASS},
                                                      {"accrualValue", R"({"bookId":1,"shelfLife":86400})"},
                                                      {"keysCount", 0},
                                                      {"diamondsCount", 0},
                                                      {"awardType", 0}}),
              true);

    StartAtHome();
    WaitForDialog<DailyPassRewardEffectDialog>();
    Shot("editor-granted-daily-pass");
    Tap("pfMiddleButtonNew");
    // A player record without the field yields a null value, which counts as empty, so the wait
    // goes on until a pass is there. The check below needs that, as it takes the last element.
    WaitFor("the pass to be held", [this] { return !Server().Player().value("dailyPasses", StandIn::Json()).empty(); });
    EXPECT_EQ(Server().Player()["dailyPasses"].back()["bookId"], LIGHTHOUSE);
}

} // namespace
} // namespace Taleon
